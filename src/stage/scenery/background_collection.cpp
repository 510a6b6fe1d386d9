/*
 * Builds one look of the scenery from the "Backgrounds" property list. Load finds the set by the
 * number of its type, then the layout that the set names under "layers", and ReadLayer joins the
 * two: the layout gives counts, scale and ranges, the set gives the pictures. Optional switches
 * and counts are applied by ReadOptions, and those left out keep the defaults of the struct.
 */
#include "stage/scenery/background_collection.h"

#include <charconv>
#include <iterator>
#include <sstream>

#include "core/data/plist.h"
#include "stage/scenery/scenery_layout.h"

namespace ww {
namespace {

// Indexed like propLayers, so both must have the same length and run from nearest to farthest.
constexpr SortingLayer kLayerNames[] = {SortingLayer::kPropLayer1, SortingLayer::kPropLayer2, SortingLayer::kPropLayer3,
                                        SortingLayer::kPropLayer4};
constexpr float kDetailOpacity = 0.55f;
/// Ornaments fade with distance, as their props are drawn through haze.
constexpr float kMidOpacity = 0.8f;
constexpr float kFarOpacity = 0.55f;

// Splits on any run of white space, so an empty text gives an empty list.
std::vector<std::string> Words(const std::string& text) {
  std::istringstream list(text);
  return {std::istream_iterator<std::string>(list), {}};
}

/// The pictures of a sheet that a list of words names.
std::vector<Picture> ReadPictures(std::string_view sheet, const std::string& words) {
  std::vector<Picture> pictures;
  for (const std::string& word : Words(words)) pictures.emplace_back(Format("{}/{}", sheet, word));
  return pictures;
}

// A missing key means white, which leaves a tint without effect. Parsing skips the first character
// and must reach the end of the text, so a stray letter fails: "#12g456" stops at the g. "#ff8000"
// gives 0xff8000.
Color ReadColor(const PList& set, std::string_view key) {
  if (!set.Has(key)) return kWhite;
  const std::string& text = set.Text(key);
  const char* end = text.data() + text.size();
  std::uint32_t rgb = 0;
  if (text.size() != 7 || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) set.Fail(key, "is not #rrggbb");
  return Color::Hex(rgb);
}

// Looked up by the bare name of the prop, without the haze suffix, so one entry serves that prop
// at every distance and only the opacity differs.
std::optional<Ornament> ReadOrnament(const PList& set, const std::string& prop, float opacity) {
  const PList* ornaments = set.FindDict("ornaments");
  const PList* entry = ornaments ? ornaments->FindDict(prop) : nullptr;
  if (!entry) return {};
  return Ornament{
      entry->Text("is"), {entry->Float("x"), entry->Float("y")}, ReadColor(*entry, "color").WithAlpha(opacity)};
}

// The distance picks both the list and the variant of each picture. "mid" turns a prop "rock" into
// "rock-mid" with ornaments at 0.8; "skyline" reads its own list, with no suffix and full opacity.
std::vector<PropTemplate> ReadProps(const PList& set, const std::string& distance) {
  const bool isHazy = distance == "mid" || distance == "far";
  const std::string suffix = isHazy ? "-" + distance : "";
  const float opacity = distance == "far" ? kFarOpacity : isHazy ? kMidOpacity : 1;
  std::vector<PropTemplate> props;
  for (const std::string& name : Words(set.Text(distance == "skyline" ? "skyline" : "props"))) {
    props.push_back({Picture(Format("{}/{}{}", set.Text("sheet"), name, suffix)), ReadOrnament(set, name, opacity)});
  }
  return props;
}

// The band is centred on x = 0 and stands on the water line. The designated initialisers must stay
// in the order in which PropLayer declares its fields.
PropLayer ReadLayer(const PList& layer, const PList& set, SortingLayer sortingLayer) {
  return {.templates = ReadProps(set, layer.Text("pictures")),
          .sortingLayer = sortingLayer,
          .numberOfProps = layer.Int("numberOfProps"),
          .scale = layer.Float("scale"),
          .xMin = -layer.Float("halfWidth"),
          .xMax = layer.Float("halfWidth"),
          .yPos = scenery::kWaterTopY,
          .zMin = layer.Float("zMin"),
          .zMax = layer.Float("zMax")};
}

void ReadOptions(const PList& set, BackgroundCollectionRevamped& look) {
  const std::pair<const char*, bool*> switches[] = {
      {"allowRain", &look.allowRain},
      {"allowOverlay", &look.allowOverlay},
      {"allowTopCloud", &look.allowTopCloud},
      {"allowBg", &look.allowBg},
      {"allowFireParticle", &look.allowFireParticle},
      {"allowSmoke", &look.allowSmoke},
      {"allowGodRays", &look.allowGodRays},
      {"allowPropCloud", &look.allowPropCloud},
      {"allowTopWaterShader", &look.allowTopWaterShader},
      {"allowSnow", &look.allowSnow},
      {"hasWater", &look.hasWater},
  };
  for (const auto& [key, field] : switches) {
    if (set.Has(key)) *field = set.Bool(key);
  }
  if (set.Has("numberOfStars")) look.numberOfStars = set.Int("numberOfStars");
  if (set.Has("lightningOccurance")) look.lightningOccurance = set.Int("lightningOccurance");
  // Checked even if the key is absent. ScheduleLightning multiplies this number into its delay, so
  // with 0 each bolt would call the next without a pause.
  if (look.lightningOccurance <= 0) set.Fail("lightningOccurance", "must be above 0");
}

}  // namespace

BackgroundCollectionRevamped BackgroundCollectionRevamped::Load(BackgroundType type) {
  const PList file("Backgrounds");
  const PList& set = file[Numbered("Background", static_cast<int>(type))];
  const std::string& sheet = set.Text("sheet");

  BackgroundCollectionRevamped look;
  const PList& layers = file["Layers"][set.Text("layers")];
  for (int i = 0; i < std::ssize(look.propLayers); ++i) {
    // Keys count from 1, the array from 0. A layout may leave a layer out; its templates then stay
    // empty and CreateProps passes over it.
    if (const PList* layer = layers.FindDict(Numbered("Layer", i + 1))) {
      look.propLayers[i] = ReadLayer(*layer, set, kLayerNames[i]);
    }
  }
  look.waterTopSprite = sheet + "/sea";
  look.bgTemplate = sheet + "/sky";
  look.surfaceDetail = "sky/" + set.Text("surfaceDetail");
  look.surfaceDetailColor = ReadColor(set, "surfaceDetailColor").WithAlpha(kDetailOpacity);
  // The presence of sunX alone decides whether the look has a sun; without it the picture stays
  // empty.
  if (set.Has("sunX")) {
    look.sun = sheet + "/sun";
    look.sunPosition = {set.Float("sunX"), set.Float("sunY")};
  }
  look.clouds = ReadPictures("sky", set.Text("clouds"));
  look.numberOfNearClouds = set.Int("numberOfNearClouds");
  look.numberOfFarClouds = set.Int("numberOfFarClouds");
  look.cloudColor = ReadColor(set, "cloudColor");
  look.propColor = ReadColor(set, "propColor");
  look.horizonColor = ReadColor(set, "horizonColor");
  ReadOptions(set, look);
  return look;
}

}  // namespace ww
