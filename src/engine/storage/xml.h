#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ww {

/// An element with its text, entities resolved, and its child elements. Attributes and comments are left out.
struct XmlElement {
  std::string name;
  std::string text;
  std::vector<XmlElement> children;
  int line = 0;
};

/// Gives the root element. Throws a `DataError` that names `fileName` and the line.
XmlElement ParseXml(std::string_view document, std::string_view fileName);

}  // namespace ww
