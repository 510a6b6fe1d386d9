/*
 * Builds a hidden star with its rays and a small pool of blasts, then lets events drive them. The
 * end of the tutorial leads to Rise, which starts a slow drift and only then listens for the cues
 * of CloseIn and Charge; events in the star's own animation set off the blasts, the shake and the
 * white-out. `moves` holds the star's travel, so that CloseIn can replace it, while `effects`
 * holds the delayed steps of rays and blasts.
 */
#include "stage/scenery/kat_star.h"

#include "core/audio_manager.h"
#include "core/events.h"
#include "core/mission/game_manager.h"
#include "core/observer.h"
#include "player/player_controller.h"
#include "stage/cosmetic.h"
#include "stage/scenery/prop_object.h"
#include "stage/scenery/scenery_layout.h"

namespace ww {
namespace {

// Rise and CloseIn both end at this scale, height and depth, so cutting the drift short changes
// the pace and, but for x, not the goal.
constexpr float kFullScale = 8;
constexpr float kFinalHeight = 2000_pt;
constexpr float kFinalDepth = 2500_pt;
constexpr float kDriftSeconds = 80;
constexpr float kCloseInSeconds = 1.5f;
constexpr float kBlastHeight = -8.4f;
constexpr int kFinalOrder = -1000;
constexpr int kOverTheInterface = 1000;

}  // namespace

KatStar& KatStar::Create(ObjectRef parent, const Clouds& clouds, const Clouds& topClouds) {
  Assembly assembly;
  KatStar& scene = NewObject("KatStarScene", parent).Add<KatStar>(clouds, topClouds);
  scene.star = &scene.object.AddChild<Skeleton>("Star", "kat_star");
  scene.star->SetSorting(SortingLayer::kPropLayer4, 1);
  scene.star->SetActive(false);
  for (Sprite*& ray : scene.chargeRadial) {
    // As children of the star the rays move and grow with it. They are sorted for the layer that
    // the star itself joins in Arrive, one order in front of it.
    ray = &scene.star->object.AddChild<Sprite>("ChargeRay", "kat_star/ray");
    ray->SetSorting(SortingLayer::kPlayer, kFinalOrder + 1);
    ray->SetActive(false);
  }
  for (Skeleton*& explosion : scene.explosions) {
    explosion = &scene.object.AddChild<Skeleton>("Blast", "burst");
    explosion->SetSorting(SortingLayer::kBackground, scenery::kFarBlast);
    explosion->timeScale = 0.5f;
    explosion->SetActive(false);
  }
  Observer::RegisterCustomEvent(scene, events::kTutorialComplete, [&scene] { scene.Rise(); });
  return scene;
}

// Fades and the growth of a blast are played without either id, so they run on.
void KatStar::StopTimers() {
  moves.Kill();
  effects.Kill();
}

void KatStar::Rise() {
  // A second cue would restart the climb and bind the events twice.
  if (star->IsActive()) return;
  const float planeX = Plane().Position().x;
  star->SetPosition({planeX + 300_pt, 800_pt, 4500_pt});
  star->object.SetScale(2);
  star->SetActive(true);
  star->timeScale = 0.2f;
  star->SetMix("animation2", "animation4", 0.1f);
  star->Play("animation2", kLoop);
  star->Play("Distance", kOnce, {.track = 1});
  // The steps follow one another: the star grows from 2 to 8 for 80 seconds, and only then travels
  // for another 80, unless CloseIn cuts in.
  Sequence(moves)
      .Then(ScaleTo(star, kFullScale, kDriftSeconds))
      .Then(MoveTo(star, {planeX + 900_pt, kFinalHeight, kFinalDepth}, kDriftSeconds));

  star->OnEvent(*this, "explosion", [this] { ShellTheSea(); });
  star->OnEvent(*this, "ShakeScreen", [this] { ShakeScreen(); });
  star->OnEvent(*this, "Transition", [this] { WhiteOut(); });
  star->OnEvent(*this, "WhiteScreen", [] { Observer::DispatchCustomEvent(events::kWhiteScreen); });
  Observer::RegisterCustomEvent(*this, events::kDeathControlsInit, [this] { CloseIn(); });
  Observer::RegisterCustomEvent(*this, events::kKatStarFocus, [this] { Charge(); });
}

void KatStar::CloseIn() {
  // The drift must end first, or two tweens would pull at the same scale and position.
  moves.Kill();
  Sequence(moves)
      .Then(ScaleTo(star, kFullScale, kCloseInSeconds))
      .With(MoveTo(star, {star->Position().x, kFinalHeight, kFinalDepth}, kCloseInSeconds))
      .Call([this] { Arrive(); });
  FadeTo(Director().backgroundFadeLayer, 0, kCloseInSeconds).Play();
}

void KatStar::Arrive() {
  globals.bossPosition = star->Position().xy();
  globals.starHasClearedTheClouds = true;
  for (PropObject* strip : topClouds) strip->SetColor(kClear);
  star->SetSorting(SortingLayer::kPlayer, kFinalOrder);
}

void KatStar::Charge() {
  Observer::DispatchCustomEvent(events::kHideCursor);
  Director().timeManager->SetTimescale(0.5f);
  star->timeScale = 0.9f;
  star->Play("animation4");

  float delay = 0;
  for (Sprite* ray : chargeRadial) {
    ray->object.SetScale(static_cast<float>(Cosmetic().Int(3, 8)));
    ray->object.SetLocalPosition({0, -50_pt});
    ray->object.SetRotation(static_cast<float>(Cosmetic().Int(0, 360)));
    After(effects, delay, [ray] { ray->SetActive(true); }).Then(RotateBy(ray, 50, 1).Ease(kInQuad));
    delay += 0.005f;
  }

  globals.bossPosition = star->Position().xy();
  globals.zoomToBossForSec = 2.5f;
  globals.zoomValueOnBoss = 600_pt;
  FadeTo(Director().backgroundFadeLayer, 0, 0.1f).Play();
  for (PropObject* cloud : clouds) FadeTo(cloud->spriteRenderer, 0, 0.02f).Play();
}

void KatStar::ShellTheSea() {
  // A blast counts as free while inactive. When all four are busy the explosion is dropped, sound
  // included.
  const auto free = std::ranges::find(explosions, false, &Skeleton::IsActive);
  if (free == explosions.end()) return;
  Skeleton* blast = *free;
  const Vec3 impact = star->FindBone("explosion").WorldPosition();
  const Vec2 scale = star->object.Scale();
  blast->SetPosition({impact.x, kBlastHeight, impact.z});
  blast->object.SetScale(scale * 1.5f);
  blast->SetActive(true);
  // It is active but unseen for 0.15 s while its animation already runs, so the search above
  // cannot hand it out again. It is released 3 seconds later.
  blast->visible = false;
  blast->Play("explosion3");
  ScaleBy(blast, scale * 2, 1).Play();
  After(effects, 0.15f, [blast] { blast->visible = true; }).Wait(3).Call([blast] { blast->SetActive(false); });
  PlaySound(AudioType::Menu, "SFX - Explosion 10 Distant Underwater", 0.225f * scale.x);
}

void KatStar::ShakeScreen() {
  Director().ShakeCamera(150_pt, 15);
  Sprite& fade = *Director().backgroundFadeLayer;
  // Cleared first, so that each shake fades in from nothing to 70/255, about 0.27.
  fade.color.a = 0;
  fade.SetSorting(SortingLayer::kDefault);
  FadeTo(&fade, 70 / 255.0f, 0.04f).Play();
}

void KatStar::WhiteOut() {
  Box white = Box("White").In(Canvas::Create("WhiteOut", kOverTheInterface)).Stretch().Fill(kClear);
  FadeTo(&white.Get<Image>(), 1, 0.15f).Play();
  PlaySound(AudioType::Menu, "SFX - Explosion 25");
  Director().backgroundFadeLayer->color.a = 0;
}

}  // namespace ww
