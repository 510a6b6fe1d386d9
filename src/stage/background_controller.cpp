/*
 * Assembles a mission's scenery once, then keeps it round the camera on two clocks. Create makes
 * the sea and the dimmer, and Init loads the set that its later steps read. From then on Update
 * moves the followers, sky, shadow, spray and sea each frame, while a slower timer sends stray
 * props and tiles to the far side. Update does nothing without both a camera and a player, and the
 * timer's work needs the camera.
 */
#include "stage/background_controller.h"

#include "core/events.h"
#include "core/extention_methods.h"
#include "core/mission/game_manager.h"
#include "core/observer.h"
#include "engine/render/foresight.h"
#include "player/player_controller.h"
#include "stage/cosmetic.h"
#include "stage/scenery/kat_star.h"
#include "stage/scenery/prop_object.h"
#include "stage/scenery/scenery_layout.h"
#include "stage/water.h"

namespace ww {
namespace {

using scenery::kWaterTopY;

constexpr float kRecycleInterval = 0.2f;
constexpr float kRecycleMargin = 15;
constexpr Vec2 kMoonOffset{1300_pt, 1300_pt};
constexpr float kSprayHeight = 300_pt;

// Shares of the remaining way, a second.
constexpr float kSkyRate = 15;
constexpr float kWaterRate = 5;
// So fast that at 60 frames a second or fewer the share reaches 1 and the spray sits exactly under
// the plane.
constexpr float kSprayRate = 60;

// Covers a share of the gap that grows with frame time. The clamp stops a slow frame from
// overshooting: rate 15 over 0.1 s would be 1.5 gaps, and becomes 1.
void EaseX(Object& object, float x, float rate) {
  SetWorldPositionX(object, Lerp(object.Position().x, x, Clamp01(rate * DeltaTime())));
}

}  // namespace

BackgroundController& BackgroundController::Create(Camera& camera) {
  Assembly assembly;
  Object& root = NewObject("Background");
  root.layer = ObjectLayer::kBackgroundLayer;
  BackgroundController& controller = root.Add<BackgroundController>();
  controller.camera = &camera;
  // Both sheets hang from one parent, so Update shifts the whole sea with a single move.
  controller.waterParent = &NewObject("Sea", root);
  controller.waterBG = &Water::Create(controller.waterParent, Water::Side::kBack);
  controller.water = &Water::Create(controller.waterParent, Water::Side::kFront);

  PropObject& dimmer = controller.AddPlate(Picture::Solid(), {}, {scenery::kSeaWidth, scenery::kSeaWidth}, 0);
  controller.darkEffect = dimmer.spriteRenderer;
  controller.darkEffect->SetSorting(SortingLayer::kDefault, -1);
  controller.darkEffect->color = Color::Hex(0x100828, 0.4f);
  controller.ToggleDarkEffect(false);
  return controller;
}

void BackgroundController::Init(int backgroundNumber) {
  // Must come first: it fills the type, the player and the set, and the choice between water and
  // ground below depends on that set.
  SetVariables(backgroundNumber);
  // A storm, with its lightning, may break in any mission.
  ForeseeRig("lightning");
  CreatePropsExtras();
  CreateBg();
  CreateWaterTop();
  CreateRain();
  CreateSmoke();
  CreateFire();
  CreateProps();
  currentCollection.hasWater ? CreateWater() : CreateGround();
  CreateClouds();
  CreateGodRays();
  CreateOverlay();
  Every(schedulerId, kRecycleInterval, kRecycleInterval, [this] { RelocateBackground(); });
  Observer::RegisterCustomEvent(*this, events::kStartBackgroundRain, [this] { StartRain(); });
}

void BackgroundController::SetVariables(int backgroundNumber) {
  // Zero is refused too, since it is None. With 14 types, both 0 and 15 give the day.
  const bool isKnown = backgroundNumber >= 1 && backgroundNumber <= kBackgroundCount;
  bgType = isKnown ? static_cast<BackgroundType>(backgroundNumber) : BackgroundType::Day;
  player = Director().player;
  globals.GROUND_ENABLED = bgType == BackgroundType::AtlantisUnderwater;

  currentCollection = BackgroundCollectionRevamped::Load(bgType);
  // These changes go on top of the loaded set, so they must follow the load, which would overwrite
  // them.
  if (globals.rainHasCome[static_cast<size_t>(bgType)]) currentCollection.allowRain = true;
  if (bgType == BackgroundType::FTUE && globals.starHasClearedTheClouds) currentCollection.cloudColor = kClear;
}

void BackgroundController::DisableBackground() {
  schedulerId.Kill();
  if (katStar) katStar->StopTimers();
  // Only this camera stops drawing the layer. The objects stay alive, and Update goes on moving
  // them.
  if (camera) camera->SetLayerShown(ObjectLayer::kBackgroundLayer, false);
}

void BackgroundController::ToggleDarkEffect(bool on) { darkEffect->SetActive(on); }

void BackgroundController::SpawnBg(const BackgroundCollectionRevamped& collection) {
  // Also decides from now on whether Update moves the sea, though only the props are built anew.
  currentCollection = collection;
  CreateProps();
}

float BackgroundController::GetScreenMaxPoint(float targetZ) const { return camera->ViewAt(targetZ).Size().x / 2; }

bool BackgroundController::IsVectorInsideFieldOfView(const Camera& viewer, Vec3 point) {
  return Rect{{0, 0}, {1, 1}}.Contains(viewer.WorldToViewport(point));
}

void BackgroundController::Update() {
  if (!camera || !player) return;
  for (PropObject* follower : followObjList) SetWorldPositionX(follower, camera->Position().x);
  MoveSky();
  if (playerShadow) MoveShadow();
  if (waterSplashEffect) MoveSpray();
  if (currentCollection.hasWater) EaseX(*waterParent, player->Position().x, kWaterRate);
}

void BackgroundController::MoveSky() {
  const Vec3 eye = camera->Position();
  // The sun is eased sideways only, while the moon closes in on both axes on a point up and to the
  // right of the eye.
  if (sun) EaseX(*sun, eye.x, kSkyRate);
  if (moon) moon->Translate((eye.xy() + kMoonOffset - moon->Position().xy()) * (kSkyRate * DeltaTime()));
}

/// The higher the plane, the larger and fainter.
void BackgroundController::MoveShadow() {
  const Vec3 plane = player->Position();
  // Two units above the water give size 8 and an alpha of 0.83. From eight units up the size stays
  // at 14 and the alpha at 0.48.
  const float size = std::clamp(plane.y - kWaterTopY + 6, 6.0f, 14.0f);
  playerShadow->SetPosition({plane.x, kWaterTopY + 0.2f});
  playerShadow->object.SetScale({size, size / 4});
  playerShadow->spriteRenderer->color.a = Clamp01(1 / (0.15f * size));
}

/// The faster and lower the plane, the more water it throws up.
void BackgroundController::MoveSpray() {
  constexpr float kFullSpeed = 0.12f;
  constexpr float kSmallest = 0.25f;
  constexpr float kLargest = 0.75f;
  Object& spray = waterSplashEffect->object;
  // Done even while the spray is hidden, so that it is already under the plane when it shows
  // again.
  EaseX(spray, player->Position().x, kSprayRate);

  const float height = player->Position().y - Globals::LOWERBOUNDARY;
  // Leaving at zero height also keeps the division below from dividing by zero.
  if (!player->IsFlying() || height <= 0 || height > kSprayHeight) return spray.SetActive(false);
  const Vec2 motion = player->Acceleration();
  // At a speed of 0.12 and a height of 200 pt the size is 0.5. At 100 pt it would be 1 and is cut
  // to 0.75. Half that speed at 300 pt gives 0.17, too small to show.
  const float size = std::min(Length(motion) / kFullSpeed / (height / 100_pt), kLargest);
  spray.SetScale({motion.x > 0 ? -size : size, size});
  spray.SetActive(size >= kSmallest);
}

void BackgroundController::RelocateBackground() {
  if (!camera) return;
  for (PropObject* prop : relocatePropList) CheckPropsDistanceFromGameView(*prop);
  RepeatBackground(topCloudsList);
  RepeatBackground(repeatableBgObjList);
}

void BackgroundController::CheckPropsDistanceFromGameView(PropObject& prop) {
  // Nothing in view may jump or flip.
  if (prop.IsInView()) return;
  const Vec3 position = prop.Position();
  const float halfView = GetScreenMaxPoint(position.z);
  const float eye = camera->Position().x;
  // The prop itself may be out of view while its ornament still reaches into it.
  if (prop.OrnamentReach() > 0 && std::abs(eye - position.x) < halfView + prop.OrnamentReach()) return;
  const float reach = halfView + globals.zoomValueWhileGame + kRecycleMargin;
  // With a reach of 35 and the camera at 100, a prop at 60 is 40 behind and goes to 135, ahead and
  // out of sight. It works the same in the other direction.
  if (std::abs(eye - position.x) > reach) SetWorldPositionX(prop, eye + std::copysign(reach, eye - position.x));
  // A chance mirroring makes the same few props look less alike. It can also strike one that was
  // near enough to stay where it is.
  if (Cosmetic().Int(0, 2) == 0) prop.object.SetScaleX(-prop.object.Scale().x);
}

/// Two tiles leapfrog: the one left behind goes to the far side of the other.
void BackgroundController::RepeatBackground(const Props& pair) {
  if (pair.size() < 2) return;
  for (const int index : {0, 1}) {
    PropObject& tile = *pair[index];
    const float width = tile.GetObjectWidth();
    const float behind = camera->Position().x - tile.Position().x;
    // With tiles 50 wide at 0 and 50, a camera at 51 sends the first to 100. The sign of the
    // distance picks the side, so flying back works too.
    if (std::abs(behind) > width) SetWorldPositionX(tile, pair[1 - index]->Position().x + std::copysign(width, behind));
  }
}

}  // namespace ww
