/*
 * Makes one bake job for each rig or picture file found. A table pairs each file suffix with its
 * output folder and its baking function, so the rest of the code treats both kinds alike.
 */
#include "art/art_jobs.h"

#include <fmt/format.h>

#include "art/art_source.h"
#include "art/rig_baker.h"
#include "art/sheet_baker.h"
#include "engine/assets/baked_format.h"
#include "files.h"

namespace ww::bake {
namespace {

struct Kind {
  std::string_view suffix;
  std::string_view folder;
  Outputs (*bake)(ArtSource& source, const std::string& stem);
};

constexpr Kind kKinds[] = {{".rig.json", baked::kRigFolder, BakeRig}, {".pics.json", baked::kSheetFolder, BakeSheet}};

Job MakeJob(const Kind& kind, const std::filesystem::path& path) {
  const std::string name = AssetName(path, kind.suffix);
  const std::string stem = fmt::format("{}/{}", kind.folder, name);
  // Joins what the result depends on, so a change to the recipe version, the source or its drawing
  // changes the text. The source is parsed because it may name its drawing. Both lambdas capture
  // copies, as they outlive this call.
  const auto ingredients = [=] {
    const std::string text = ReadFile(path);
    return RECIPE_VERSION + text + ReadFile(DrawingPath(Node::Parse(text), path, name));
  };
  const auto bake = [=] {
    ArtSource source(path, name);
    return kind.bake(source, stem);
  };
  return {stem, path, ingredients, bake};
}

}  // namespace

void AddArtJobs(const std::filesystem::path& assets, Jobs& jobs) {
  for (const Kind& kind : kKinds) {
    for (const auto& path : FindFiles(assets, kind.suffix)) jobs.push_back(MakeJob(kind, path));
  }
}

}  // namespace ww::bake
