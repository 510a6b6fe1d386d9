// Rain, lightning, smoke, fire and shafts of light.
#include "core/audio_manager.h"
#include "core/globals.h"
#include "core/mission/game_manager.h"
#include "stage/background_controller.h"
#include "stage/cosmetic.h"
#include "stage/scenery/prop_object.h"

namespace ww {
namespace {

// The real life of a glow. With two sheets made each second, about six are alive at a time.
constexpr float kEmberFadeSeconds = 3;
constexpr float kGodRayPlaces[] = {0, 2000_pt, -800_pt};

/// Lengths are for a curtain one unit before the lens.
ParticleSettings Raindrops() {
  return {.picture = "sky/drop",
          .perSecond = 800,
          .lifetime = {0.2f, 0.35f},
          .size = {0.004f, 0.008f},
          .speed = {2, 2.8f},
          .heading = {256},
          .rotation = {-14},
          .area = {1.7f, 0.9f},
          .startColor = Color::Hex(0xd8f0ff, 0.65f),
          .endColor = Color::Hex(0xd8f0ff, 0.2f),
          .attached = true};
}

}  // namespace

void BackgroundController::CreateRain() {
  // The test of rainEffect makes a second call harmless to the first curtain: there is at most
  // one.
  if (!configuration.ALLOWPARTICLES || !currentCollection.allowRain || rainEffect || !camera) return;
  Particles& rain = camera->object.AddChild<Particles>("Rain", Raindrops());
  rain.SetSorting(SortingLayer::kForeground, 200);
  rainEffect = &rain.object;
  rainEffect->layer = ObjectLayer::kBackgroundLayer;
  // The curtain hangs on the camera, one unit ahead, which is the distance that the sizes and
  // speeds in Raindrops are meant for.
  rainEffect->SetLocalPosition({0, 0, 1});
}

void BackgroundController::StartRain() {
  // allowRain must be set before the delayed CreateRain, which returns early without it. The same
  // value is noted for this type of background in the globals.
  globals.rainHasCome[static_cast<size_t>(bgType)] = currentCollection.allowRain = true;
  GenerateLightning();
  // A flash covers the change: the first bolt comes at once, the rain after 0.25 seconds and a
  // second bolt at 0.64, as the inner delay counts from the outer one.
  After(schedulerId, 0.25f, [this] {
    CreateRain();
    for (PropObject* ray : godRayList) ray->SetActive(false);
    if (bgOverlay) FadeTo(bgOverlay, 0, 0.14f).Play();
    After(schedulerId, 0.39f, [this] { GenerateLightning(); });
  });
}

void BackgroundController::ScheduleLightning() {
  // An occurrence of 5 gives a wait of 10 to 20 seconds. It is read anew for each bolt, so a
  // change takes effect with the next one.
  const float least = 2.0f * currentCollection.lightningOccurance;
  After(schedulerId, Cosmetic().Range(least, 2 * least), [this] { GenerateLightning(); });
}

void BackgroundController::GenerateLightning() {
  // Returning here also ends the chain, because the next bolt is only scheduled on the last line.
  if (globals.isMissionComplete || !configuration.ALLOWPARTICLES || !camera) return;
  // One skeleton serves all bolts; it is moved and played again each time.
  if (!lightningParticle) {
    lightningParticle = &object.AddChild<Skeleton>("Lightning", "lightning");
    lightningParticle->SetSorting(SortingLayer::kPropLayer1, 1);
  }
  Random& random = Cosmetic();
  const float offset = GetScreenMaxPoint(0) * random.Range(-1, 1);
  lightningParticle->SetPosition({camera->Position().x + offset, -random.Range(4, 5)});
  // The bolt leans by 0 to 44 degrees, and the sign of the offset decides to which side, so bolts
  // left and right of the camera lean opposite ways.
  lightningParticle->object.SetRotation(std::copysign(static_cast<float>(random.Int(0, 45)), offset));
  lightningParticle->Play("bgBolt1");
  PlaySound(AudioType::Menu, "lightning");
  if (globals.canGenerateLightening) Director().ShakeCamera(0.07f, 10);
  ScheduleLightning();
}

void BackgroundController::CreateSmoke() {
  if (!configuration.ALLOWPARTICLES || !currentCollection.allowSmoke) return;
  Random& random = Cosmetic();
  // Two nearer columns have fixed places, so there is some smoke at known spots; the three farther
  // ones below are scattered and move more slowly.
  for (const float x : {-2000_pt, 4000_pt}) {
    const Vec3 place{x, -450_pt, 1800_pt + random.Range(0, 10)};
    CreateSmokeColumn(place, 5, random.Range(0.03f, 0.05f), SortingLayer::kPropLayer2);
  }
  for (int i = 0; i < 3; ++i) {
    const Vec3 place{random.Range(-5000_pt, 5000_pt), -500_pt, 2300_pt + random.Range(0, 10)};
    CreateSmokeColumn(place, 6, random.Range(0.01f, 0.02f), SortingLayer::kPropLayer3);
  }
}

void BackgroundController::CreateSmokeColumn(Vec3 position, float scale, float speed, SortingLayer layer) {
  PropObject& smoke = PropObject::CreateAnimated(object, "smoke_column");
  smoke.object.SetLocalPosition(position);
  smoke.object.SetScale(scale);
  smoke.SetSortingLayer(layer);
  // A very small time scale: at 0.04 one second of the animation lasts 25 seconds. The random
  // progress below keeps the columns from looking alike.
  smoke.skeletonAnimation->timeScale = speed;
  smoke.skeletonAnimation->Play("animation", kLoop, {.progress = Cosmetic().Value()});
  relocatePropList.push_back(&smoke);
}

void BackgroundController::CreateFire() {
  if (!configuration.ALLOWPARTICLES || !currentCollection.allowFireParticle) return;
  CreateParticle();
  Every(*this, 0, 1, [this] { CreateParticle(); });
  CreateFireGlow(2500_pt, {100, 12});
}

/// Two sheets of heat rise from the horizon; the far one recedes as it does.
void BackgroundController::CreateParticle() {
  struct Ember {
    float depth;
    Vec2 scale;
    Vec3 rise;
  };
  static constexpr Ember kEmbers[] = {{1200_pt, {200, 12}, {0, 900_pt}}, {2500_pt, {300, 20}, {0, 2000_pt, 2500_pt}}};
  // Tested on each tick and not in CreateFire, so the sheets pause during the tutorial while the
  // timer keeps running.
  if (globals.isTutorial) return;
  for (const Ember& kind : kEmbers) {
    Sprite& ember = CreateFireGlow(kind.depth, kind.scale);
    const float lifetime = Cosmetic().Range(4, 6);
    MoveBy(ember, kind.rise + Vec2{Cosmetic().Range(-300_pt, 300_pt), 0}, lifetime).Play();
    ScaleTo(ember, 0, lifetime).Play();
    // A slower second fade takes over at half its life; the first one still ends it at three seconds.
    Sequence(ember).Wait(lifetime / 2).Then(FadeTo(&ember, 0, lifetime / 2));
  }
}

/// It fades, and then goes with whatever tweens it still has.
Sprite& BackgroundController::CreateFireGlow(float depth, Vec2 scale) {
  Sprite& glow = *AddProp("sky/ember", {0, -1000_pt, depth}, scale).spriteRenderer;
  glow.SetSorting(SortingLayer::kPropLayer3);
  glow.color = kRed;
  glow.blend = Blend::kAdd;
  // The glow destroys its own object after three seconds, so callers may add tweens to the
  // returned reference but must not keep it longer.
  FadeTo(&glow, 0, kEmberFadeSeconds).Play().Call([&glow] { glow.object.Destroy(); });
  return glow;
}

void BackgroundController::CreateGodRays() {
  if (!currentCollection.allowGodRays) return;
  for (const float x : kGodRayPlaces) {
    PropObject& ray = AddProp("sky/ray", {x, 0, 500_pt}, {Cosmetic().Range(1, 2), 30});
    ray.object.SetRotation(45);
    // Starts fully transparent, as the loop begins by fading in.
    ray.SetColor(Color::Hex(0xfff8e0, 0));
    ray.SetSortingLayer(SortingLayer::kPropLayer1);
    // The list's size is read before this ray is added, so the three rays get 0, 1 and 2.
    GodRayAnim(ray, static_cast<float>(godRayList.size()));
    relocatePropList.push_back(&ray);
    godRayList.push_back(&ray);
  }
}

void BackgroundController::GodRayAnim(PropObject& ray, float interval) {
  Sprite* shaft = ray.spriteRenderer;
  // The pause grows with the interval: 1, 3 and 5 seconds. Whole cycles last 8, 10 and 12 seconds,
  // so the rays drift out of step after a common start.
  Sequence(ray).Then(FadeTo(shaft, 1, 1)).Wait(5).Then(FadeTo(shaft, 0, 1)).Wait(2 * interval + 1).Loop();
}

}  // namespace ww
