#pragma once

#include <map>
#include <string>
#include <vector>

#include "art/source_node.h"
#include "sound/workbench.h"

namespace ww::bake {

/// How to make one effect, with every name in it resolved. Its sound comes from its layers, or else from its score, or
/// else from nothing, and then passes through `effects`.
struct Recipe {
  std::vector<Recipe> layers;
  std::string score;
  Words effects;
  float start = 0;  ///< Seconds into the recipe of which it is a layer.
  float gain = 0;   ///< Of its peak, in decibels, among the other layers.

  /// Differs whenever the sound would.
  std::string Describe() const;
};

/// Reads the recipes of one table. Each may use the shapes, and the recipes read before it.
class RecipeBook {
 public:
  void AddShape(const Node& shape);
  const Recipe& AddRecipe(const std::string& name, const Node& layers);

 private:
  std::string ExpandShapes(const Node& text) const;
  Recipe ReadLayer(const Node& layer) const;

  std::map<std::string, std::string> shapes;
  std::map<std::string, Recipe> recipes;
};

/// The WAV file of an effect whose loudest moment is at `level` decibels.
std::string BakeEffect(const Recipe& recipe, float level);

}  // namespace ww::bake
