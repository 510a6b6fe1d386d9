/*
 * Turns XML text into a tree of XmlElement values that own their strings, so pugixml's own tree
 * can go once ParseXml returns. The whole text is loaded first, then one Converter walks the
 * elements depth first. Its running line count serves both the elements and the error messages.
 */
#include "engine/storage/xml.h"

#include <algorithm>

#include <pugixml.hpp>

#include "engine/base/log.h"

namespace ww {
namespace {

/// Deeper nesting than any real file has would overflow the stack of whoever walks the result.
constexpr int kMaxDepth = 100;

class Converter {
 public:
  Converter(std::string_view document, std::string_view fileName) : document(document), fileName(fileName) {}

  XmlElement Convert(pugi::xml_node node, int depth) {
    // The root has depth 0, so 101 levels pass and the next one throws before the recursion goes
    // deeper.
    if (depth > kMaxDepth) Fail(node.offset_debug(), "elements are nested too deeply");
    XmlElement element{.name = node.name(), .line = LineAt(node.offset_debug())};
    for (pugi::xml_node child : node.children()) {
      if (child.type() == pugi::node_element) {
        element.children.push_back(Convert(child, depth + 1));
      } else {
        element.text += child.value();
      }
    }
    return element;
  }

  [[noreturn]] void Fail(std::ptrdiff_t offset, std::string_view cause) {
    throw DataError(Format("{}:{}: {}", fileName, LineAt(offset), cause));
  }

 private:
  /// Offsets come in rising order, so counting goes on from the last one.
  int LineAt(std::ptrdiff_t offset) {
    // The lower bound keeps a smaller offset from running the count backwards; it gives the last
    // line counted instead.
    offset = std::clamp(offset, counted, std::ssize(document));
    line += static_cast<int>(std::count(document.begin() + counted, document.begin() + offset, '\n'));
    counted = offset;
    return line;
  }

  std::string_view document;
  std::string_view fileName;
  std::ptrdiff_t counted = 0;
  int line = 1;
};

}  // namespace

XmlElement ParseXml(std::string_view document, std::string_view fileName) {
  Converter converter(document, fileName);
  pugi::xml_document parsed;
  // Naming the encoding avoids a conversion, so the offsets count bytes of `document`, as LineAt
  // needs.
  const pugi::xml_parse_result result = parsed.load_buffer(
      document.data(), document.size(), pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
  if (!result) converter.Fail(result.offset, result.description());
  return converter.Convert(parsed.document_element(), 0);
}

}  // namespace ww
