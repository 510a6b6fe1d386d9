// The portal's blades, lightning, fireballs and beams.

#include "bosses/blade_rack.h"
#include "bosses/bots/portal.h"
#include "enemies/attacks/enemy_fire.h"
#include "enemies/attacks/fireball.h"
#include "enemies/attacks/laser.h"
#include "enemies/attacks/lightning_attack.h"
#include "enemies/steering.h"

namespace ww {
namespace {
constexpr int kBladesPerThrow = 3;
// With a step of 85 the three blades leave at 5, 90 and 175 degrees, fanned over the upper half.
constexpr float kFirstBladeHeading = 5;
constexpr float kBladeSpacing = 85;
constexpr float kBladeDamagePerFrame = 15;
/// The share of its health below which the beams come with blades.
constexpr float kDesperateBelow = 0.1f;

constexpr int kFanFireballs = 7;
constexpr float kFanSpacing = 30;
constexpr float kFireballScale = 0.75f;
/// Makes the flames about as wide as what they burn.
constexpr float kFlameScale = 2;

// Used for beam and strobe alike, so the warning is stretched by the same factor as the shot.
constexpr float kBeamScaleX = Portal::kBeamLength / Laser::kLengthPerScale;
constexpr float kBeamDamagePerFrame = 20;
constexpr float kWarningSeconds = 2;
constexpr float kFullBeamSeconds = 1.5f;
constexpr float kBeamFadeSeconds = 1;

// Takes the shot by value, so setting its scale leaves the caller's untouched. Without a bullet
// nothing is fired; without a fireball to dress it, the bullet still flies. The impact kind is
// written last, so it stands whatever the dressing did.
void FireBlueFireball(EnemyShot shot) {
  shot.scale = kFireballScale;
  Bullet* bullet = FireEnemyBullet(shot);
  if (!bullet) return;
  if (Fireball* fireball = DressAsFireball(bullet, FireColor::kBlue)) fireball->object.SetScale(kFlameScale);
  bullet->bulletType = shot.impact;
}
}  // namespace

// Builds the whole stock once; attacks later borrow from it and create no beams, strobes or
// strikers of their own. It has to run before SetUp, which detaches the containers and initialises
// the lasers.
void Portal::BuildWeapons() {
  blades = &BladeRack::Create(object);
  lasersContainer = &NewObject("Lasers", object);
  lightningContainer = &NewObject("Lightning", object);
  for (LightningAttack*& striker : lightning) striker = &LightningAttack::Create(lightningContainer);
  for (Beam& beam : lasers) beam.laser = &Laser::Create(lasersContainer);
  // As children of the lasers' container, the strobes are detached and hidden together with the
  // beams.
  for (Sprite*& strobe : strobes) {
    strobe = &lasersContainer->AddChild<Sprite>("Strobe", "portal_parts/strobe");
    strobe->SetSorting(SortingLayer::kEnemies);
    strobe->object.SetScaleX(kBeamScaleX);
    strobe->SetActive(false);
  }
}

void Portal::InitLasers() {
  // One hum for each volley: of several at once, only the last could be stopped.
  for (size_t index = 0; index < lasers.size(); ++index) {
    // Of the 20 beams, numbers 0 and 10 hum. A beam is taken for 4.5 seconds (2 + 1.5 + 1) and
    // volleys are 3.5 seconds apart, so they use beams 0 to 9 and 10 to 19 by turns, with one hum
    // in each.
    lasers[index].laser->Init({.damage = kBeamDamagePerFrame, .hums = index % kBeamsPerVolley == 0});
  }
}

void Portal::CreateBlades() {
  blades->Throw({.from = PortalMid,
                 .firstHeading = kFirstBladeHeading,
                 .step = kBladeSpacing,
                 .most = kBladesPerThrow,
                 .range = 3000_pt,
                 .seconds = 4});
}

void Portal::CheckPlayerCollisions() const {
  if (scheduleUpdate) blades->CutPlayer(kBladeDamagePerFrame);
}

// Takes the strikers in a circle: after number 6 comes 0 again. A full volley of seven calls thus
// uses each striker once and leaves the index where it began.
void Portal::CreateLightning() {
  lightning[lightningCount]->PlayLightningAnim();
  lightningCount = (lightningCount + 1) % lightning.size();
}

// Seven balls leave at 180, 150 and so on down to 0 degrees. Two more start 30 points lower at 190
// and -10 degrees, just under the horizontal.
void Portal::ShootFireballAllDirections() const {
  const auto fire = [](Vec2 from, float heading) {
    FireBlueFireball({.from = from,
                      .heading = heading,
                      .range = 5000_pt,
                      .seconds = 6.5f,
                      .damage = 200,
                      .radius = 170_pt,
                      .picture = {},
                      .impact = BulletType::EnemyBulletFireballRed});
  };
  const Vec2 mouth = BonePosition("fire");
  for (int ball = 0; ball < kFanFireballs; ++ball) fire(mouth, 180 - kFanSpacing * static_cast<float>(ball));
  for (float skimming : {190.0f, -10.0f}) fire(mouth - Vec2{0, 30_pt}, skimming);
}

void Portal::ShootFireballUp() const {
  FireBlueFireball({.from = BonePosition("fire"),
                    .heading = 90,
                    .range = 2500_pt,
                    .seconds = 1.5f,
                    .damage = 100,
                    .radius = 150_pt,
                    .picture = "portal_parts/halo",
                    .impact = BulletType::EnemyBulletFireballRed});
}

// Aims around the player's position at the moment each ball is made, so a long rain follows the
// plane.
void Portal::CreateSkyFireballs() {
  FireBlueFireball({.from = {PlayerPosition().x + RandomRange(-1000_pt, 1000_pt), 1850_pt},
                    .heading = -90,
                    .range = 6500_pt,
                    .seconds = 4,
                    .damage = 175,
                    .radius = 150_pt,
                    .picture = {},
                    .impact = BulletType::EnemyBulletFireballBlue});
}

// Health is tested when the delay is over, not when the volley begins, so blades can join a volley
// already under way. Both delays end before the next volley, 3.5 seconds after this one.
void Portal::CreateLaser() {
  for (float delay : {1.5f, 2.5f}) {
    After(tweenId, delay, [this] {
      if (HealthFraction() < kDesperateBelow) CreateBlades();
    });
  }
  const Vec2 mouth = BonePosition("fire");
  for (int beam = 0; beam < kBeamsPerVolley; ++beam) {
    const float heading = RandomRange(0, 360);
    WarnOfBeam(mouth, heading);
    FireBeam(mouth, heading);
  }
}

// The fade lasts as long as FireBeam's wait, so the strobe goes out as its beam lights. Nothing
// interrupts the laser phase but death, which hides the container, so the call that frees the
// strobe is otherwise reached.
void Portal::WarnOfBeam(Vec2 from, float heading) {
  const auto free = std::ranges::find(strobes, false, &Sprite::IsActive);
  if (free == strobes.end()) return;
  Sprite* strobe = *free;
  strobe->SetActive(true);
  strobe->SetPosition(from);
  strobe->object.SetRotation(heading);
  strobe->color = kRed.WithAlpha(0);
  ColorTo(strobe, kRed, kWarningSeconds).Play(tweenId).Call([strobe] { strobe->SetActive(false); });
}

void Portal::FireBeam(Vec2 from, float heading) {
  const auto beam = std::ranges::find(lasers, false, &Beam::isInUse);
  if (beam == lasers.end()) return;
  // Taken now, although the beam lights 2 seconds later; otherwise the rest of the volley would
  // find this same beam free.
  beam->isInUse = true;
  Laser* laser = beam->laser;
  laser->SetPosition(from);
  laser->object.SetRotation(heading);
  // The last use narrowed the beam to width 0, so full width must be restored here.
  laser->SetLaserScale(kBeamScaleX, 1);

  const auto narrow = [laser](float width) { laser->SetLaserScale(kBeamScaleX, width); };
  Sequence(tweenId)
      .Wait(kWarningSeconds)
      .Call([laser] { laser->SetIsActive(true); })
      .Wait(kFullBeamSeconds)
      .Then(Interpolate(1, 0, kBeamFadeSeconds, narrow).Ease(kLinear))
      .Call([beam] {
        // The iterator held since the start is still valid, because the beams live in a fixed
        // array.
        beam->isInUse = false;
        beam->laser->SetIsActive(false);
      });
}

}  // namespace ww
