// What single backgrounds add: glows, the moon, statues and the waterfall.
#include "core/data/game_data.h"
#include "core/extention_methods.h"
#include "player/player_controller.h"
#include "stage/background_controller.h"
#include "stage/scenery/kat_star.h"
#include "stage/scenery/prop_object.h"
#include "stage/scenery/scenery_layout.h"
#include "stage/scenery/waterfall.h"

namespace ww {

using namespace scenery;

// Runs once bgType is known and adds what only that type has. Rain waits for its first bolt, while
// Darkness asks for one at once; GenerateLightning schedules the following ones itself.
void BackgroundController::CreatePropsExtras() {
  using enum BackgroundType;
  switch (bgType) {
    case Rain:
      ScheduleLightning();
      CreateMoon();
      break;
    case Night: CreateMoon(); break;
    case Dusk: AddSkyGlow("sky/pink-glow", 0, 150_pt); break;
    case Twilight: AddSkyGlow("sky/twilight-glow", 0, 150_pt); break;
    case Volcano: AddSkyGlow("sky/lava-glow", 0, 50_pt); break;
    // Kept in bgOverlay because StartRain fades this glow out when the rain comes.
    case DarkClouds: bgOverlay = &AddSkyGlow("sky/storm-glow", 800_pt, 150_pt); break;
    case Darkness:
      GenerateLightning();
      AddSkyGlow("sky/gloom", 0, 150_pt);
      break;
    case Waterfall:
      for (const int index : {0, 1}) repeatableBgObjList.push_back(&CreateWaterfallTile(object, index));
      break;
    case AtlantisDay: CreateStatue("cat_head/risen", 350_pt); break;
    case AtlantisUnderwater: CreateSunkenAtlantis(); break;
    case FTUE:
      AddSkyGlow("sky/dawn-glow", 0, 150_pt, {350, 79});
      if (IsFirstFlight()) katStar = &KatStar::Create(object, cloudList, topCloudsList);
      break;
    default: break;
  }
}

Sprite& BackgroundController::AddSkyGlow(Picture picture, float height, float depthMargin, Vec2 scale) {
  // The margin is added to the ceiling's share before the factor of 10, so a margin of 150_pt
  // moves the glow ten times that far back.
  Sprite& glow = *AddPlate(picture, {0, height, 10 * (CeilingShare() + depthMargin)}, scale, kSkyGlow).spriteRenderer;
  SetOpacity(glow, 150);
  return glow;
}

void BackgroundController::CreateMoon() {
  // Placed from where the player is at this moment; the offset is not worked out again here.
  PropObject& disc = AddProp("sky/moon", player->Position() + Vec3(1300_pt, 1400_pt, 2500_pt), {3, 3});
  disc.spriteRenderer->SetSorting(SortingLayer::kBackground, kMoon);
  // Tests the look as it is when the moon is made; StartRain turns rain on later without dimming
  // the moon.
  if (currentCollection.allowRain) disc.SetColor(kWhite.WithAlpha(0.5f));
  moon = &disc.object;
}

void BackgroundController::CreateStatue(Picture picture, float depthInWater) {
  // A larger depthInWater sinks the picture further below the water line.
  AddProp(picture, {1000_pt, kWaterTopY - depthInWater, 2000_pt}, {2.5f, 2.5f})
      .SetSortingLayer(SortingLayer::kPropLayer2);
}

void BackgroundController::CreateSunkenAtlantis() {
  CreateStatue("cat_head/drowned", 300_pt);
  const Vec2 middle{0, globals.UPPERBOUNDARY + Globals::LOWERBOUNDARY / 2};
  // The same picture lies behind and in front of the scene, so that everything between seems to be
  // in the water. Only the layer is replaced; the order of 100 given to AddPlate stays.
  for (const SortingLayer layer : {SortingLayer::kBackground, SortingLayer::kForeground}) {
    AddPlate("sky/under-water", middle, {100, 100}, 100).spriteRenderer->sortingLayer = layer;
  }
  PropObject& glow = AddPlate("sky/floor-glow", {0, Globals::LOWERBOUNDARY - 0.3f}, {3, 3}, kFloorGlow);
  glow.object.SetTilt({94, 0});
  glow.SetSpriteMaterial(Blend::kAdd);
}

}  // namespace ww
