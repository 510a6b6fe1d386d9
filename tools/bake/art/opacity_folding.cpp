#include "art/opacity_folding.h"

#include <algorithm>
#include <map>
#include <string>
#include <string_view>

namespace ww::bake {
namespace {

/// Ends the search in a drawing whose <use> elements go round in a circle.
constexpr int kDeepestReuse = 8;

class Inheritance {
 public:
  explicit Inheritance(const pugi::xml_document& document) {
    for (const auto& match : document.select_nodes("//use/@href | //use/@xlink:href")) {
      uses.emplace(match.attribute().value(), match.parent());
    }
  }

  /// Whether the property may be other than "none" for `node`, where it stands or wherever it is used.
  bool MayHave(pugi::xml_node node, const char* property, bool atFirst, int depth = 0) const {
    if (!node) return atFirst;
    if (const auto own = node.attribute(property)) return std::string_view(own.value()) != "none";
    const auto [first, last] = uses.equal_range(std::string("#") + node.attribute("id").value());
    const auto throughUse = [&](const auto& use) {
      return depth == kDeepestReuse || MayHave(use.second, property, atFirst, depth + 1);
    };
    return MayHave(node.parent(), property, atFirst, depth) || std::any_of(first, last, throughUse);
  }

 private:
  std::multimap<std::string, pugi::xml_node> uses;
};

}  // namespace

void FoldOpacity(pugi::xml_document& document) {
  if (document.select_node("//style | //@style | //marker")) return;  // Attributes would not tell the whole story.
  const Inheritance inheritance(document);
  for (const auto& match : document.select_nodes(
           "(//path | //rect | //circle | //ellipse | //line | //polygon | //polyline)[@opacity and not(@filter)]")) {
    const pugi::xml_node shape = match.node();
    const bool stroked = inheritance.MayHave(shape, "stroke", false);
    if (stroked && inheritance.MayHave(shape, "fill", true)) continue;
    const char* folded = stroked ? "stroke-opacity" : "fill-opacity";
    if (!inheritance.MayHave(shape, folded, false)) shape.attribute("opacity").set_name(folded);
  }
}

}  // namespace ww::bake
