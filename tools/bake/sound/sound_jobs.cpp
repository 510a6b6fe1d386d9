/*
 * Turns scores and effect tables into jobs. A score is read only when its job runs, but a table is
 * parsed at once, because its effects decide which jobs there are. Each job holds copies of all it
 * needs, so it outlives the table and the RecipeBook it was read with.
 */
#include "sound/sound_jobs.h"

#include <fmt/format.h>

#include "files.h"
#include "sound/recipe.h"
#include "sound/score.h"

namespace ww::bake {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kScoreSuffix = ".abc";
constexpr std::string_view kTableSuffix = ".sounds.json";

Job MusicJob(const fs::path& path) {
  const std::string stem = "music/" + AssetName(path, kScoreSuffix);
  // The whole text of the score counts, so even a changed comment bakes it again.
  return {stem, path, [=] { return RECIPE_VERSION + ReadFile(path); },
          [=] {
            return Outputs{{stem + ".ogg", BakeMusic(ReadFile(path))}};
          }};
}

Job EffectJob(const fs::path& table, const Node& effect, RecipeBook& book) {
  // The name becomes part of the output's path, where a slash would lead into another folder.
  if (effect.Key().find('/') != std::string::npos) effect.Fail("a name cannot hold a slash");
  effect.Allow({"level", "layers"});
  const std::string stem = "sounds/" + effect.Key();
  const float level = effect["level"].Number();
  // A copy, since the book is gone by the time the job runs.
  const Recipe recipe = book.AddRecipe(effect.Key(), effect["layers"]);
  const auto ingredients = [=] { return fmt::format("{} {} {}", RECIPE_VERSION, level, recipe.Describe()); };
  const auto bake = [=] {
    // Some mistakes, such as a silent layer or a word that sox refuses, show only in baking. They
    // are passed to the effect's node, like those found in reading.
    try {
      return Outputs{{stem + ".wav", BakeEffect(recipe, level)}};
    } catch (const SourceError& error) {
      effect.Fail(error.what());
    }
  };
  return {stem, table, ingredients, bake};
}

// Shapes come first because recipes use them, then parts because sounds may refer to them with
// "@". Parts enter the book but get no job. Effects already added stay in `jobs` if a later
// mistake throws.
void AddEffectJobs(const fs::path& path, Jobs& jobs) try {
  const Node table = Node::Parse(ReadFile(path));
  table.Allow({"shapes", "parts", "sounds"});
  RecipeBook book;
  Mistakes mistakes;
  mistakes.TryEach(table["shapes"], [&](const Node& shape) { book.AddShape(shape); });
  mistakes.TryEach(table["parts"], [&](const Node& part) { book.AddRecipe(part.Key(), part); });
  mistakes.TryEach(table["sounds"], [&](const Node& effect) { jobs.push_back(EffectJob(path, effect, book)); });
  mistakes.ThrowIfAny();
} catch (const SourceError& error) {
  // Reported as a job that fails, so that it stops no other.
  jobs.push_back({"tables/" + AssetName(path, kTableSuffix), path, [error]() -> std::string { throw error; }, {}});
}

}  // namespace

void AddSoundJobs(const fs::path& assets, Jobs& jobs) {
  for (const fs::path& path : FindFiles(assets, kScoreSuffix)) jobs.push_back(MusicJob(path));
  for (const fs::path& path : FindFiles(assets, kTableSuffix)) AddEffectJobs(path, jobs);
}

}  // namespace ww::bake
