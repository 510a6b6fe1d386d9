/*
 * Builds the looks that projectiles wear and lends them out again and again. Create dresses an
 * effect by kind and leaves it switched off in its container. SetChildOf moves it onto a
 * projectile and shows it, and RemoveEffect hides it and sends it home a moment later.
 */
#include "stage/bullet_child_effect.h"

#include "enemies/attacks/fireball.h"

namespace ww {
namespace {

using Kind = BulletChildEffect::Kind;

constexpr float kReturnDelay = 0.1f;
// Also the colour that RemoveEffect restores, so a new ribbon and a used one look the same.
constexpr Color kRibbonColor = Color::Hex(0x6ff0ff, 0.8f);

// The rig sits on the effect object itself, whereas a wake is a child and can therefore be shifted
// along the projectile.
void AddBody(Object& effect, std::string_view rig) {
  effect.Add<Skeleton>(rig, "Main").SetSorting(SortingLayer::kPlayer, -100);
}

/// Puffs left behind in the air, from a point `offset` along the projectile.
void AddWake(Object& effect, float offset, float size, Color from, Color to) {
  Particles& wake = effect.AddChild<Particles>("Wake", ParticleSettings{.picture = "sparks/puff",
                                                                        .perSecond = 50,
                                                                        .lifetime = {0.25f, 0.4f},
                                                                        .size = {0.7f * size, size},
                                                                        .growth = 1.6f,
                                                                        .speed = {0, 0.5f},
                                                                        .startColor = from,
                                                                        .endColor = to.WithAlpha(0)});
  // A local shift, so it turns with the projectile: positive offsets lie ahead of its origin along
  // x, negative ones behind.
  wake.object.SetLocalX(offset);
  wake.SetSorting(SortingLayer::kDefault, 30);
}

void AddExhaust(Object& effect, float offset) { AddWake(effect, offset, 0.3f, Color::Hex(0xffe8b0, 0.9f), kWhite); }

void AddRibbon(Object& effect) {
  Trail& ribbon = effect.Add<Trail>(TrailSettings{.seconds = 0.25f, .headWidth = 0.45f});
  ribbon.SetSorting(SortingLayer::kDefault, 30);
  ribbon.color = kRibbonColor;
}

// There is no default case, so a new kind needs its own line here or it stays bare.
void Dress(Object& effect, Kind kind) {
  switch (kind) {
    case Kind::kRearBullet: return AddBody(effect, "rear_shot");
    case Kind::kTrail: return AddRibbon(effect);
    case Kind::kLightning:
    case Kind::kLightningBall: return AddBody(effect, "lightning_ball");
    case Kind::kElectricBall: return AddBody(effect, "electric_ball");
    case Kind::kSonicBullet: return AddBody(effect, "sonic_shot");
    case Kind::kTinyBot: return AddBody(effect, "tiny_bot");
    case Kind::kPlasmaBullet: return AddBody(effect, "plasma_shot");
    case Kind::kPlayerRocketTrail: return AddExhaust(effect, 0.4f);
    case Kind::kFireball: Fireball::Create(effect); return;
    case Kind::kFlame:
      AddBody(effect, "flame_shot");
      return AddWake(effect, 0, 0.55f, Color::Hex(0xff9d2e), Color::Hex(0xf0482f));
    case Kind::kMissile: AddBody(effect, "missile_shot"); return AddExhaust(effect, -0.7f);
  }
}

}  // namespace

BulletChildEffect& BulletChildEffect::Create(ObjectRef container, Kind kind) {
  Assembly assembly;
  BulletChildEffect& effect = NewObject("BulletChildEffect", container).Add<BulletChildEffect>();
  // Remembered as the home to which the return timer brings the effect back.
  effect.worldParent = container.Get();
  Dress(effect.object, kind);
  effect.SetActive(false);
  return effect;
}

void BulletChildEffect::SetChildOf(ObjectRef parent) {
  AttachTo(parent);
  // It may have been freed only a moment ago, and must not be called home from its new projectile.
  returnTimer.Kill();
  isInUse = true;
  SetActive(true);
}

void BulletChildEffect::RemoveEffect() {
  // Free from this moment, although the effect hangs on its old projectile until the timer fires.
  isInUse = false;
  SetActive(false);
  // Otherwise the next projectile would inherit a tint given to this one.
  SetTrailColor(kRibbonColor);
  // Not at once: this also runs while the projectile is switching its children off.
  returnTimer.Kill();
  // Unscaled, so the effect also gets home while game time is stopped.
  After(returnTimer, kReturnDelay, [this] { AttachTo(worldParent); }).Unscaled();
}

void BulletChildEffect::SetTrailColor(Color color) {
  // Kinds without a ribbon ignore the colour, so RemoveEffect can call this for every kind.
  if (Trail* ribbon = object.Get<Trail>()) ribbon->color = color;
}

// Serves both ways, onto a projectile and back home. The cleared pose is relative to the new
// parent, so nothing is left of the previous one's offset, turn or scale.
void BulletChildEffect::AttachTo(ObjectRef parent) {
  object.SetParent(parent, Keep::kLocal);
  object.SetLocalPosition({});
  object.SetLocalRotation(0);
  object.SetScale(1);
}

}  // namespace ww
