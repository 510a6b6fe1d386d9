/*
 * Builds one tile of the falls as a cliff picture with everything else as its children: scrolling
 * streaks, a lip, ledges from a table, and bands of shade, fog and foam. The cliff's scale applies
 * to them all, so their places and sizes are given in the tile's units. They share one sorting
 * layer, where the order decides what covers what.
 */
#include "stage/scenery/waterfall.h"

#include "stage/cosmetic.h"
#include "stage/scenery/prop_object.h"
#include "stage/scenery/scenery_layout.h"
#include "stage/scenery/scrolling_sprite.h"

namespace ww {
namespace {

constexpr SortingLayer kLayer = SortingLayer::kPropLayer2;
constexpr float kTileScale = 1.75f;

// In the tile's own units.
constexpr float kTileWidth = 40;
constexpr float kLipHeight = 1200_pt;
constexpr float kFallSpacing = 10;
constexpr float kFallSpeed = 3.5f;

/// The ledges lie between the lip and the foam.
enum Order { kCliff = -3, kStreaks, kLip, kShade = 20, kFog, kFoam };

struct Ledge {
  int tile;
  Vec2 scale;
  Vec2 position;
  const char* skin;
  bool isFoggy;
  float streamLength;  ///< 0 for none.
};
constexpr Vec2 kLarge{0.75f, 0.75f};
constexpr Vec2 kSmall{0.45f, 0.35f};
constexpr Ledge kLedges[] = {
    {0, kLarge, {0, 1000_pt}, "1", true, 2.5f},     {0, kLarge, {-800_pt, 600_pt}, "4", false, 0},
    {0, kLarge, {-100_pt, 841_pt}, "5", false, 0},  {0, kLarge, {500_pt, 1200_pt}, "2", true, 0},
    {0, kLarge, {800_pt, 700_pt}, "3", true, 1.9f}, {1, kLarge, {-500_pt, 100_pt}, "5", false, 0},
    {1, kLarge, {-1300_pt, 600_pt}, "4", false, 0}, {1, kLarge, {-100_pt, 400_pt}, "1", true, 1.4f},
    {1, kSmall, {500_pt, 1200_pt}, "2", true, 0},   {1, kSmall, {800_pt, 700_pt}, "3", true, 0},
};

/// A strip as wide as the tile.
Sprite& AddBand(Object& tile, Picture picture, float height, int order) {
  Sprite& band = tile.AddChild<Sprite>(picture.Name(), picture);
  band.tiledWidth = kTileWidth;
  band.object.SetLocalY(height);
  band.SetSorting(kLayer, order);
  return band;
}

/// `height` is in the world's units.
void Bob(Sprite& band, float height, float seconds) {
  // The tile's scale multiplies a local move, so it is divided out: a height of 0.05 becomes about
  // 0.029 here and 0.05 again in the world.
  MoveLocalBy(band, {0, height / kTileScale}, seconds).Ease(kInOutSine).Play().Yoyo();
}

/// Streaks run down the water between the buttresses of the cliff.
void AddStreaks(Object& tile) {
  // With a width of 40 and a spacing of 10 the streaks stand at -20, -10, 0 and 10. The far edge
  // is left out, as the next tile begins there.
  for (float x = -kTileWidth / 2; x < kTileWidth / 2; x += kFallSpacing) {
    auto& streaks =
        tile.AddChild<ScrollingSprite>("Streaks", "waterfall/streaks", kLipHeight, kFallSpeed, Cosmetic().Value());
    streaks.object.SetLocalPosition({x, kLipHeight / 2});
    // Turned this way, the picture's x points down, and the drift along it becomes a fall.
    streaks.object.SetLocalRotation(-90);
    streaks.SetSorting(kLayer, kStreaks);
  }
}

void AddLedge(Object& tile, const Ledge& ledge, int order) {
  Skeleton& rock = tile.AddChild<Skeleton>("Ledge", "falls_ledge");
  rock.object.SetLocalPosition(ledge.position);
  rock.object.SetScale(ledge.scale);
  rock.SetSorting(kLayer, order);
  rock.SetSkin(ledge.skin);
  if (ledge.isFoggy) rock.Play("fog", kLoop);
  if (ledge.streamLength == 0) return;
  // A track of its own lets the water run beside the fog.
  rock.Play("water", kLoop, {.track = 1});
  for (const char* stream : {"water", "water2"}) rock.FindBone(stream).SetScaleY(ledge.streamLength);
}

void InitWaterFallProps(Object& tile, int index) {
  for (int i = 0; i < std::ssize(kLedges); ++i) {
    // The place in the whole table gives the order, 1 to 10, between kLip at -1 and kShade at 20.
    // A twentieth ledge would reach the shade.
    if (kLedges[i].tile == index) AddLedge(tile, kLedges[i], i + 1);
  }
}

}  // namespace

PropObject& CreateWaterfallTile(ObjectRef parent, int index) {
  PropObject& cliff = PropObject::Create(parent, "waterfall/cliff");
  cliff.spriteRenderer->tiledWidth = kTileWidth;
  cliff.spriteRenderer->SetSorting(kLayer, kCliff);
  Object& tile = cliff.object;
  tile.SetScale(kTileScale);
  // Width and scale must be set by now, since GetObjectWidth measures in the world: under an
  // unscaled parent it gives 40 * 1.75 = 70, so tile 1 starts where tile 0 ends.
  tile.SetPosition({index * cliff.GetObjectWidth(), scenery::kWaterTopY, scenery::kCliffDepth});

  AddStreaks(tile);
  Bob(AddBand(tile, "waterfall/shine", kLipHeight, kLip), 10_pt, 0.1f);
  AddBand(tile, "waterfall/shade", 0, kShade).object.SetScaleY(2);
  AddBand(tile, "waterfall/fog", -0.5f, kFog);
  Sprite& foam = AddBand(tile, "waterfall/foam", -0.5f, kFoam);
  if (index == 1) foam.object.SetScaleX(-1);
  Bob(foam, 0.05f, 2);
  InitWaterFallProps(tile, index);
  return cliff;
}

}  // namespace ww
