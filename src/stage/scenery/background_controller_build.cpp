// The scenery that every background has: sky, sea or floor, props and clouds.
#include "core/extention_methods.h"
#include "enemies/ground.h"
#include "player/player_controller.h"
#include "stage/background_controller.h"
#include "stage/bubble_creator.h"
#include "stage/cosmetic.h"
#include "stage/scenery/prop_object.h"
#include "stage/scenery/scenery_layout.h"
#include "stage/scenery/scrolling_sprite.h"
#include "stage/water.h"

namespace ww {
namespace {

using namespace scenery;

constexpr float kSunDepth = 60;
/// The sea reaches this far towards the camera, so that nothing shows beneath a trough or a floor.
constexpr float kSeaApron = 3;
constexpr float kGlintDrift = 0.4f;
// Must ascend, because AddSurfaceRows stops at the first row that is too deep. The gaps widen from
// 1.5 to 6, so that the rows are densest near the camera.
constexpr float kDetailDepths[] = {0.9f, 2.4f, 4.2f, 6.4f, 9.2f, 12.8f, 17.4f, 23, 29};

// The first pair colours the water in front, the second the water behind it; CreateWater hands
// them out.
struct SeaColors {
  Color top;
  Color bottom;
  Color backTop;
  Color backBottom;
};

SeaColors SeaColorsOf(BackgroundType type) {
  using enum BackgroundType;
  // Alpha is given in bytes and turned into a fraction: 200 becomes about 0.78.
  constexpr auto rgb = [](std::uint32_t value, float alpha = 255) { return Color::Hex(value, alpha / 255); };
  switch (type) {
    case Day: return {rgb(0x46ebdd, 200), rgb(0x0e4b86), rgb(0xa5ffff), rgb(0x0e4b86)};
    case Rain:
    case Night: return {rgb(0x013f56, 200), rgb(0x001427), rgb(0x011f2b), rgb(0x00202c)};
    case Dusk:
    case Volcano: return {rgb(0xf6211d, 200), rgb(0x460002), rgb(0x5b1011), rgb(0xb5221b)};
    case Snow: return {rgb(0x5a96c7, 200), rgb(0x256193), rgb(0x6dabd7), rgb(0x6dabd7)};
    case Twilight: return {rgb(0xc556c3, 200), rgb(0x922591), rgb(0xd06dd5), rgb(0xd06dd5)};
    case Darkness: return {rgb(0x013f56, 250), rgb(0x001427), rgb(0x013f56), rgb(0x00202c)};
    case DarkClouds: return {rgb(0x5f6d5e, 200), rgb(0x506f6f), rgb(0xd69b63), rgb(0xd69b63)};
    case Waterfall: return {rgb(0x0187b9, 200), rgb(0x46c5f8), rgb(0x328e98), rgb(0x46c5f8)};
    case AtlantisDay: return {rgb(0x42d2ff, 200), rgb(0x09abe5), rgb(0x84f3ff), rgb(0x42d2ff)};
    case FTUE: return {rgb(0x5b57ac, 200), rgb(0x343455), rgb(0x5b57ac), rgb(0x343355)};
    // Types without a case, such as UnderWater, get a front that starts fully transparent and is
    // black otherwise.
    default: return {kBlack.WithAlpha(0), kBlack, kBlack, kBlack};
  }
}

// The list must not be empty; CreateCloud tests that before it calls. The upper bound of Int is
// excluded, so the size itself is never drawn as an index.
Picture PickFrom(const std::vector<Picture>& pictures) {
  return pictures[Cosmetic().Int(0, static_cast<int>(pictures.size()))];
}

// A negative x scale flips the picture left to right; y stays positive, so nothing stands on its
// head.
Vec2 MaybeMirrored(float scale) { return {Cosmetic().Value() < 0.5f ? -scale : scale, scale}; }

// The ornament is a child of the prop, so its position counts from the prop's foot and it shares
// the prop's size and mirroring. Random speed and starting point keep equal ornaments from moving
// in step.
void Adorn(PropObject& prop, const Ornament& ornament) {
  Skeleton& life = prop.object.AddChild<Skeleton>("Ornament", "ornament");
  life.object.SetLocalPosition(ornament.position);
  life.color = ornament.color;
  life.Play(ornament.animation, kLoop, {.speed = Cosmetic().Range(0.8f, 1.2f), .progress = Cosmetic().Value()});
  prop.skeletonAnimation = &life;
}

void AddStar(Object& sky) {
  Random& random = Cosmetic();
  Sprite& star = sky.AddChild<Sprite>("Star", "sky/star");
  star.object.SetLocalPosition({random.Range(-100, 100), random.Range(8, 54)});
  // Squaring favours small stars: the scale runs from 1 to 3.5, but the middle draw of 0.5 gives
  // only 1.625.
  star.object.SetScale(1 + 2.5f * Square(random.Value()));
  star.SetSorting(SortingLayer::kBackground, kStars);
  // Stars dim towards the horizon: one at height 15 has half its opacity, and from 30 upwards they
  // are full. This reads the world position, so the star must be placed first.
  star.color.a = Clamp01(star.Position().y / 30);
  FadeTintTo(&star, 0.35f, random.Range(0.8f, 2.5f)).Ease(kInOutSine).Play().Yoyo();
}

/// Rows of a pattern that stand on the sea or floor, one behind another, and give it depth and speed.
void AddSurfaceRows(Object& surface, Picture pattern, Color color, float drift, Blend blend,
                    float farthest = kHorizonDepth) {
  Random& random = Cosmetic();
  for (const float depth : kDetailDepths) {
    // Rows beyond the limit would show behind whatever closes off the view, such as the
    // waterfall's cliff.
    if (depth > farthest) break;
    const float scale = 1 + depth / 40;
    auto& row =
        surface.AddChild<ScrollingSprite>("Row", pattern, 60 + 2 * depth, drift * random.Range(-1, 1), random.Value());
    row.object.SetLocalPosition({0, 0, depth});
    row.object.SetScale(scale);
    row.SetSorting(SortingLayer::kBackground, kSeaDetail);
    // Rows thin out with depth: at 29 a row keeps 0.42 of its alpha. The factor reaches 0 at 50,
    // so depths have to stay below that.
    row.color = color.WithAlpha(color.a * (1 - depth / 50));
    row.blend = blend;
    // A drift of 0 means a solid floor, which neither slides nor shimmers.
    if (drift != 0) FadeTintTo(&row, 0.45f, random.Range(1, 2.2f)).Ease(kInOutSine).Play().Yoyo();
  }
}

}  // namespace

PropObject& BackgroundController::AddProp(Picture picture, Vec3 position, Vec2 scale) {
  PropObject& prop = PropObject::Create(object, picture);
  prop.SetPosition(position);
  prop.object.SetScale(scale);
  return prop;
}

/// Something far and wide, which stays under the camera.
PropObject& BackgroundController::AddPlate(Picture picture, Vec3 position, Vec2 scale, int order) {
  PropObject& plate = AddProp(picture, position, scale);
  plate.spriteRenderer->SetSorting(SortingLayer::kBackground, order);
  followObjList.push_back(&plate);
  return plate;
}

// CreateBg and CreateOverlay both take their plate from here, so the overlay has the same place
// and size as the sky it covers.
PropObject& BackgroundController::AddSkyPlate() {
  return AddPlate(currentCollection.bgTemplate, Position() + Vec3(0, 10 * CeilingShare(), 10), {350, 95}, kSky);
}

void BackgroundController::CreateBg() {
  // Without a background there is also no sun and there are no stars, since they hang under the
  // object made below.
  if (!currentCollection.allowBg) return;
  // The sky is painted edge to edge and lies under everything, so nothing beneath it need be blended.
  AddSkyPlate().spriteRenderer->blend = Blend::kOpaque;
  sun = &NewObject("Heavens", object);
  sun->SetPosition({camera->Position().x, 0, kSunDepth});
  Sprite& disc = sun->AddChild<Sprite>("Sun", currentCollection.sun);
  disc.object.SetLocalPosition(currentCollection.sunPosition);
  disc.object.SetScale(10);
  disc.SetSorting(SortingLayer::kBackground, kSun);
  for (int i = 0; i < currentCollection.numberOfStars; ++i) AddStar(*sun);
}

void BackgroundController::CreateWaterTop() {
  const BackgroundCollectionRevamped& look = currentCollection;
  // The plate has no picture of its own. It carries the surface, the haze and the rows, which
  // therefore all follow the camera together.
  Object& waterTop = AddPlate({}, {0, kWaterTopY}, {1, 1}, kSea).object;

  Sprite& surface = waterTop.AddChild<Sprite>("Surface", look.waterTopSprite);
  const Vec2 drawn = surface.picture.Size();
  // Centres the sheet so that it reaches from the apron to the horizon: its length is
  // kHorizonDepth + 3 and its middle (kHorizonDepth - 3) / 2, which puts the ends at -3 and
  // kHorizonDepth.
  surface.object.SetLocalPosition({0, 0, (kHorizonDepth - kSeaApron) / 2});
  // Lays the upright picture flat, so its height becomes the depth of the sea; that is why the y
  // scale below is worked out from the horizon's distance.
  surface.object.SetTilt({90, 0});
  surface.object.SetScale({Fraction(kSeaWidth, drawn.x), Fraction(kHorizonDepth + kSeaApron, drawn.y)});
  surface.SetSorting(SortingLayer::kBackground, kSea);

  // The cliff closes off the view here, so the rows end at its depth and the haze on the horizon
  // is left out.
  if (bgType == BackgroundType::Waterfall) {
    return AddSurfaceRows(waterTop, look.surfaceDetail, look.surfaceDetailColor, kGlintDrift, Blend::kNormal,
                          kCliffDepth);
  }

  Sprite& haze = waterTop.AddChild<Sprite>("Horizon", "sky/horizon");
  haze.object.SetLocalPosition({0, 0, kHorizonDepth});
  haze.object.SetScale({2 * kSeaWidth, 12});
  haze.SetSorting(SortingLayer::kPropLayer4);
  haze.color = look.horizonColor;

  const bool isSubmerged = bgType == BackgroundType::UnderWater || bgType == BackgroundType::AtlantisUnderwater;
  // Under water this surface is the sea floor, so its pattern must lie still; only the caustics
  // added below move over it.
  AddSurfaceRows(waterTop, look.surfaceDetail, look.surfaceDetailColor, isSubmerged ? 0 : kGlintDrift, Blend::kNormal);
  if (isSubmerged && look.allowTopWaterShader) {
    AddSurfaceRows(waterTop, "sky/caustics", Color::Hex(0xa0fff0, 0.2f), 0.6f, Blend::kAdd);
  }
}

void BackgroundController::CreateProps() {
  for (const PropLayer& layer : currentCollection.propLayers) {
    // This also keeps the remainder below from dividing by zero.
    if (layer.templates.empty()) continue;
    // Compares addresses, so the loop has to go over the layers by reference; a copy would never
    // match.
    const bool isNearest = &layer == &currentCollection.propLayers.front();
    const int kinds = static_cast<int>(layer.templates.size());
    // A random start varies which kind comes first, and the turn order then spreads them evenly:
    // with three kinds and a start of 2 the props take 2, 0, 1, 2 and so on.
    const int first = Cosmetic().Int(0, kinds);
    for (int i = 0; i < layer.numberOfProps; ++i) {
      SetPropInLayer(layer, layer.templates[(first + i) % kinds], i, isNearest);
      if (isNearest && bgType == BackgroundType::AtlantisUnderwater) CreateFern();
    }
  }
}

/// Each prop has its own share of the layer's width: pure chance would heap them up and leave long empty stretches.
void BackgroundController::SetPropInLayer(const PropLayer& layer, const PropTemplate& kind, int slot, bool newScale) {
  Random& random = Cosmetic();
  // With 8 props from -40 to 40 each slot is 10 wide, and slot 3 lands between -8.5 and -1.5. The
  // margins of 0.15 keep neighbours at least 3 apart.
  const float x = Lerp(layer.xMin, layer.xMax, (slot + random.Range(0.15f, 0.85f)) / layer.numberOfProps);
  const Vec3 position{x, layer.yPos, random.Range(layer.zMin, layer.zMax)};
  // In the nearest layer the spread grows with the layer's scale, elsewhere it is a fixed 2: a
  // scale of 1.5 gives 1.5 to 4.5 there and 1.5 to 3.5 behind.
  const float size = layer.scale + 2 * random.Value() * (newScale ? layer.scale : 1);
  PropObject& prop = AddProp(kind.picture, position, MaybeMirrored(size));
  if (kind.ornament) Adorn(prop, *kind.ornament);
  prop.SetColor(currentCollection.propColor);
  prop.SetSortingLayer(layer.sortingLayer);
  relocatePropList.push_back(&prop);
}

// CreateProps calls this once for each prop of the nearest layer, so numberOfProps there also sets
// the number of ferns and of the bubbles asked for below.
void BackgroundController::CreateFern() {
  Random& random = Cosmetic();
  const PropLayer& layer = currentCollection.propLayers.front();
  PropObject& fern = PropObject::CreateAnimated(object, "fern");
  fern.SetPosition({random.Range(-5000_pt, 5000_pt), layer.yPos, random.Range(349_pt, 1149_pt)});
  fern.object.SetScale(MaybeMirrored(layer.scale * random.Range(1, 5)));
  // Sorting follows the drawn depth, so that a far fern goes behind the props of the nearest
  // layer.
  fern.SetSortingLayer(fern.Position().z > 10 ? SortingLayer::kPropLayer2 : SortingLayer::kPropLayer1);
  fern.SetAnimation(0, "animation", kLoop);
  fern.skeletonAnimation->timeScale = random.Range(0.4f, 0.8f);
  relocatePropList.push_back(&fern);
  Bubbles().SpawnBubble();
}

// Made on first use and then shared by the ferns and the ground. Go through this method, as the
// pointer may still be null.
BubbleCreator& BackgroundController::Bubbles() {
  if (!bubbleCreator) bubbleCreator = &BubbleCreator::Create(object);
  return *bubbleCreator;
}

void BackgroundController::CreateWater() {
  const SeaColors colors = SeaColorsOf(bgType);
  water->color1 = colors.top;
  water->color2 = colors.bottom;
  waterBG->color1 = colors.backTop;
  waterBG->color2 = colors.backBottom;
  // CreateGround also hides the water and sets this flag, so the water ends up hidden whichever of
  // the two runs first.
  waterParent->SetActive(!globals.GROUND_ENABLED);

  waterSplashEffect = &PropObject::CreateAnimated(object, "spray");
  waterSplashEffect->SetPosition({player->Position().x, kWaterTopY + 0.05f});
  waterSplashEffect->SetAnimation(0, "Main", kLoop);
  waterSplashEffect->skeletonAnimation->SetSorting(SortingLayer::kForeground, -1);
  waterSplashEffect->skeletonAnimation->color = colors.top;
  // Built ahead and left hidden, tinted like the top of the sea; showing it later needs no set-up.
  waterSplashEffect->SetActive(false);
}

void BackgroundController::CreateGround() {
  // Shifts the whole scenery: a child at local height kWaterTopY ends up 50_pt below
  // LOWERBOUNDARY, as long as the object is not scaled.
  SetWorldPositionY(object, Globals::LOWERBOUNDARY - kWaterTopY - 50_pt);
  waterParent->SetActive(false);
  globals.GROUND_ENABLED = true;
  Ground::Create(object).Init();

  playerShadow = &AddProp("sky/shadow", {});
  playerShadow->spriteRenderer->SetSorting(SortingLayer::kPropLayer1);
  Bubbles().SpawnBubble();
  // The call to Bubbles above guarantees that the creator exists. Keeping the local offset places
  // it relative to the player instead of leaving it where it was in the world.
  bubbleCreator->object.SetParent(player, Keep::kLocal);
}

void BackgroundController::CreateClouds() {
  const BackgroundCollectionRevamped& look = currentCollection;
  // With particles off this drops every kind of cloud, the ceiling and the mist included.
  if (!configuration.ALLOWPARTICLES) return;
  Random& random = Cosmetic();
  // Whole-number division: a count of 7 makes 3 clouds, and a count of 1 makes none.
  for (int i = 0; i < look.numberOfNearClouds / 2; ++i) {
    const Vec3 place{random.Range(-4000_pt, 4000_pt), random.Range(700_pt, 1300_pt), random.Range(0, 500_pt)};
    CreateCloud(place, random.Range(2, 4));
  }
  for (int i = 0; i < look.numberOfFarClouds / 2; ++i) {
    const Vec3 place{random.Range(-5000_pt, 5000_pt), random.Range(900_pt, 1500_pt), random.Range(1000_pt, 1500_pt)};
    CreateCloud(place, random.Range(4, 7));
  }
  if (look.allowTopCloud) CreateTopClouds();
  if (look.allowPropCloud) {
    Sprite& bank = *AddPlate("sky/mist", {0, -13, 10}, {15, 10}, 0).spriteRenderer;
    // Replaces the background sorting that AddPlate gave it, so that the mist lies among the
    // props.
    bank.SetSorting(SortingLayer::kPropLayer2);
    TintLikeCloud(bank);
  }
}

/// `position` is from the plane's x.
void BackgroundController::CreateCloud(Vec3 position, float scale) {
  if (currentCollection.clouds.empty()) return;
  PropObject& cloud =
      AddProp(PickFrom(currentCollection.clouds), position + Vec2{player->Position().x, 0}, MaybeMirrored(scale));
  TintLikeCloud(*cloud.spriteRenderer);
  cloud.SetSortingLayer(SortingLayer::kPropLayer1);
  cloudList.push_back(&cloud);
  relocatePropList.push_back(&cloud);
}

void BackgroundController::CreateTopClouds() {
  constexpr int kRepeats = 4;
  for (const int index : {0, 1}) {
    PropObject& strip = AddProp("sky/ceiling", {0, globals.UPPERBOUNDARY + 9, 300_pt}, {9, 5});
    strip.spriteRenderer->tiledWidth = kRepeats * strip.spriteRenderer->picture.Size().x;
    // The second strip starts one full width along, where the first ends, so the pair forms an
    // unbroken ceiling. The tiling is set first, so that the width covers all four repeats.
    strip.object.SetLocalX(index * strip.GetObjectWidth());
    TintLikeCloud(*strip.spriteRenderer);
    strip.SetSortingLayer(SortingLayer::kPropLayer1);
    topCloudsList.push_back(&strip);
  }
}

/// Storm clouds cover the sky; all others only lighten it.
void BackgroundController::TintLikeCloud(Sprite& sprite) const {
  const bool isStormy = bgType == BackgroundType::Rain || bgType == BackgroundType::DarkClouds;
  sprite.color = currentCollection.cloudColor;
  sprite.blend = isStormy ? Blend::kNormal : Blend::kScreen;
}

void BackgroundController::CreateOverlay() {
  if (!currentCollection.allowOverlay) return;
  Sprite& overlay = *AddSkyPlate().spriteRenderer;
  // A second sky, drawn in front: the high order puts it over the props of its layer, and the low
  // opacity lets them show through.
  overlay.SetSorting(SortingLayer::kPropLayer3, 1000);
  SetOpacity(overlay, 80);
}

}  // namespace ww
