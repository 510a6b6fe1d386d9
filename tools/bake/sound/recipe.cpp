/*
 * Reads effects from the nodes of a table and turns them into WAV files. A RecipeBook expands
 * shapes and "@" references while reading, so a finished Recipe is a tree that needs the book no
 * more. BakeEffect renders that tree from the leaves up, mixing layers and passing them through
 * sox, then trims the ends, sets the level and encodes. Shapes and recipes must be added before
 * whatever uses them.
 */
#include "sound/recipe.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <regex>
#include <sstream>

#include <fmt/format.h>

#include "job.h"
#include "sound/samples.h"
#include "sound/score.h"

namespace ww::bake {
namespace {

/// Sox works in whole numbers, so what it is given leaves room for effects that amplify.
constexpr float kWorkingPeak = 0.125f;
/// About the time over which the ear judges loudness.
constexpr double kMomentSeconds = 0.1;
/// Of the peak.
constexpr float kInaudible = 0.002f;
constexpr double kEdgeSeconds = 0.002;

Words Split(const std::string& text) {
  std::istringstream stream(text);
  return {std::istream_iterator<std::string>(stream), {}};
}

/// The shape with "$1", "$2"... replaced. Nothing if it does not take just so many values.
std::optional<std::string> FillIn(const std::string& shape, const Words& values) {
  std::string filled;
  size_t highest = 0;
  for (size_t index = 0; index < shape.size(); ++index) {
    if (shape[index] != '$') {
      filled += shape[index];
      continue;
    }
    // One digit is read, so a shape takes at most nine values. A "$" at the very end meets the
    // string's closing null, which wraps round to a huge number and is refused below.
    const size_t number = shape[++index] - '0';
    if (number < 1 || number > values.size()) return std::nullopt;
    filled += values[number - 1];
    highest = std::max(highest, number);
  }
  // With "$2 $1", the values {a, b} give "b a", while {a} or {a, b, c} give nothing.
  return highest == values.size() ? std::optional(filled) : std::nullopt;
}

/// Free of bar lines, in semiquavers of a tenth of a second.
std::string ScoreOf(int program, const std::string& notes) {
  return fmt::format("X:1\nM:none\nL:1/16\nQ:1/4=150\nK:C\n%%MIDI program {}\n%%MIDI beat 110 110 110 1\n{} z4|\n",
                     program, notes);
}

// Adds the two sides without halving them, since Render normalizes the result anyway.
Samples ToMono(const Samples& stereo) {
  Samples mono(stereo.size() / 2);
  for (size_t index = 0; index < mono.size(); ++index) mono[index] = stereo[2 * index] + stereo[2 * index + 1];
  return mono;
}

// Brings the peak to kWorkingPeak. Empty or silent samples throw, as there is no peak to divide
// by.
void Normalize(Samples& samples) {
  const float peak = Peak(samples);
  if (peak == 0) throw SourceError("a layer makes no sound");
  Amplify(samples, kWorkingPeak / peak);
}

// Grows the mix when the layer ends later, so layers may come in any order and leave silent gaps
// between them.
void MixIn(Samples& mix, const Samples& layer, size_t start, float gain) {
  mix.resize(std::max(mix.size(), start + layer.size()));
  for (size_t index = 0; index < layer.size(); ++index) mix[start + index] += gain * layer[index];
}

// Calls itself for each layer. A recipe's own start and gain are not applied here but by the
// caller that mixes it in. Since every result has the same peak, a layer's gain alone sets its
// share: -20 dB makes it a tenth as high as a layer at 0 dB.
Samples Render(const Recipe& recipe) {
  Samples samples;
  if (!recipe.score.empty()) samples = ToMono(Perform(recipe.score).stereo);
  for (const Recipe& layer : recipe.layers) {
    MixIn(samples, Render(layer), FrameCount(layer.start), FromDecibels(layer.gain));
  }
  if (!recipe.effects.empty()) {
    // Effects that depend on level thus get the same peak whatever the layers add up to. Empty
    // samples are left for ApplyEffects, which then starts from silence.
    if (!samples.empty()) Normalize(samples);
    samples = ApplyEffects(samples, recipe.effects);
  }
  Normalize(samples);
  return samples;
}

/// Drops the silence at the end, and brings both ends to zero so that neither clicks.
void TidyEnds(Samples& samples) {
  // The loop below stops at the peak sample at the latest, since that is never under the floor.
  // The samples must not be empty, which Render ensures by throwing on silence.
  const float floor = kInaudible * Peak(samples);
  while (std::abs(samples.back()) < floor) samples.pop_back();
  // 0.002 seconds are 88 frames; a shorter sound is faded over its whole length.
  const size_t edge = std::min(samples.size(), FrameCount(kEdgeSeconds));
  for (size_t index = 0; index < edge; ++index) samples[index] *= static_cast<float>(index) / edge;
  FadeOut(std::span(samples).last(edge));
}

// The highest root mean square of any window tried. Windows overlap by three quarters, so a short
// burst is not split between two of them. The padding, made on a copy, gives even a sound shorter
// than one window a full window to be measured in.
float LoudestMoment(Samples samples) {
  const size_t moment = FrameCount(kMomentSeconds);
  samples.resize(samples.size() + moment);
  float loudest = 0;
  for (size_t start = 0; start + moment <= samples.size(); start += moment / 4) {
    loudest = std::max(loudest, RootMeanSquare(std::span(samples).subspan(start, moment)));
  }
  return loudest;
}

}  // namespace

// Goes down through all layers, with brackets to keep their nesting apart. The text is part of a
// job's ingredients, so a new field that alters the sound must be added here too, or stale files
// would be kept.
std::string Recipe::Describe() const {
  std::string text = fmt::format("({} {} {} {}", start, gain, score, fmt::join(effects, " "));
  for (const Recipe& layer : layers) text += layer.Describe();
  return text + ')';
}

// Expanded on the way in, so stored shapes hold no uses of other shapes. A "$1" passed on to an
// inner shape survives as a plain word and is filled in later.
void RecipeBook::AddShape(const Node& shape) { shapes[shape.Key()] = ExpandShapes(shape); }

const Recipe& RecipeBook::AddRecipe(const std::string& name, const Node& layers) {
  Recipe recipe;
  for (const Node& layer : layers.Elements()) recipe.layers.push_back(ReadLayer(layer));
  if (recipe.layers.empty()) layers.Fail("needs a layer");
  // Stored only once every layer has been read, so a recipe with a mistake cannot be referred to.
  return recipes[name] = std::move(recipe);
}

// If "tone" is "synth $2 sine $1", then "tone(440 0.5) reverb" becomes "synth 0.5 sine 440
// reverb". What is filled in is not searched again.
std::string RecipeBook::ExpandShapes(const Node& text) const {
  static const std::regex kUse(R"((\w+)\(([^()]*)\))");
  std::string expanded;
  std::string rest = text.Text();
  for (std::smatch use; std::regex_search(rest, use, kUse); rest = use.suffix()) {
    const auto shape = shapes.find(use[1]);
    if (shape == shapes.end()) text.Fail(fmt::format("there is no shape \"{}\"", use.str(1)));
    const auto filled = FillIn(shape->second, Split(use[2]));
    if (!filled) text.Fail(fmt::format("the wrong number of values in \"{}\"", use.str()));
    expanded += use.prefix().str() + *filled;
  }
  return expanded + rest;
}

Recipe RecipeBook::ReadLayer(const Node& layer) const {
  const std::vector<Node> fields = layer.Elements();
  if (fields.size() != 3 && fields.size() != 4) {
    layer.Fail("a layer is [start, gain, effects] or [start, gain, instrument, notes]");
  }
  Recipe recipe;
  recipe.start = fields[0].Number();
  recipe.gain = fields[1].Number();
  // FrameCount would turn a negative time into a huge unsigned offset.
  if (recipe.start < 0) fields[0].Fail("must not be negative");
  if (fields.size() == 4) {
    recipe.score = ScoreOf(static_cast<int>(fields[2].Number()), fields[3].Text());
    return recipe;
  }
  recipe.effects = Split(ExpandShapes(fields[2]));
  if (!recipe.effects.empty() && recipe.effects.front().starts_with('@')) {
    const std::string name = recipe.effects.front().substr(1);
    if (!recipes.contains(name)) fields[2].Fail(fmt::format("no recipe \"{}\" comes before this one", name));
    // Copying the layers is enough, because AddRecipe sets no other field. The "@" word is then
    // dropped, as sox would not know it.
    recipe.layers = recipes.at(name).layers;
    recipe.effects.erase(recipe.effects.begin());
  }
  return recipe;
}

// The order matters: the silent end goes first, the gain is worked out from what remains, and
// peaks are softened last because the gain may have raised them beyond full scale.
std::string BakeEffect(const Recipe& recipe, float level) {
  Samples samples = Render(recipe);
  TidyEnds(samples);
  Amplify(samples, FromDecibels(level) / LoudestMoment(samples));
  SoftenPeaks(samples);
  return EncodeMonoWav(samples);
}

}  // namespace ww::bake
