/*
 * Dresses the plane's skeleton with its guns and makes the effects that go with them. Fitting is
 * driven by two part tables, which name the slots of each gun. Muzzle effects are children of the
 * plane, hung at a bone; MuzzleFlashes reuses a small pool of flashes, and FlameJet pairs a burst
 * on the plane with a jet that lives outside it. CannonFan and CannonRange turn a gun level into
 * shots and reach.
 */
#include "player/weapons/gun_effects.h"

#include <array>

namespace ww {
namespace {

template <class Gun>
struct GunPart {
  Gun gun;
  std::string_view slot;
  // Defaults to the slot's own name; the extra machine gun slots name "frontgun" instead, so that
  // all four show the same picture.
  std::string_view attachment = slot;
};

constexpr GunPart<FrontGunType> kFrontGunParts[] = {
    {FrontGunType::MachineGun, "frontgun"},
    {FrontGunType::MachineGun, "frontgun2", "frontgun"},
    {FrontGunType::MachineGun, "frontgun3", "frontgun"},
    {FrontGunType::MachineGun, "frontgun4", "frontgun"},
    {FrontGunType::MultiCanon, "machinegun"},
    {FrontGunType::MultiCanon, "gunFront"},
    {FrontGunType::Laser, "laserGun"},
    {FrontGunType::Plasma, "plasmacannon"},
    {FrontGunType::Rocket, "rocketlauncher"},
};

constexpr GunPart<RearGunType> kRearGunParts[] = {
    {RearGunType::FlameThrower, "flameGlow"},    {RearGunType::FlameThrower, "flame"},
    {RearGunType::FlameThrower, "flameThrower"}, {RearGunType::ProtonCanon, "protonBar"},
    {RearGunType::ProtonCanon, "protonCannon"},  {RearGunType::ProtonCanon, "protonLight"},
    {RearGunType::RearBackFire, "backGlow"},     {RearGunType::RearBackFire, "backGun"},
};

constexpr int kFlashCount = 8;
constexpr float kFlashScale = 3;
constexpr float kJetScale = 2;

// Only adds: parts of another gun stay on until RemoveFrontGuns or RemoveRearGuns clears them, and
// a gun with no row in the table changes nothing.
void Fit(Skeleton& plane, const auto& parts, auto gun) {
  for (const auto& part : parts) {
    if (part.gun == gun) plane.SetAttachment(part.slot, part.attachment);
  }
}

}  // namespace

void FitGun(Skeleton& plane, FrontGunType gun) { Fit(plane, kFrontGunParts, gun); }

void FitGun(Skeleton& plane, RearGunType gun) { Fit(plane, kRearGunParts, gun); }

void RemoveFrontGuns(Skeleton& plane) {
  for (const auto& part : kFrontGunParts) plane.ClearAttachment(part.slot);
}

void RemoveRearGuns(Skeleton& plane) {
  for (const auto& part : kRearGunParts) plane.ClearAttachment(part.slot);
}

Skeleton& AddPlaneEffect(Skeleton& plane, std::string_view rig, std::string_view bone, float scale, int order) {
  Skeleton& effect = plane.object.AddChild<Skeleton>(rig, rig);
  effect.SetSorting(plane.sortingLayer, plane.sortingOrder + order);
  // Read once, when the effect is made. As a child it moves with the plane, but not with later
  // animation of the bone.
  effect.object.SetLocalPosition(plane.FindBone(bone).SkeletonPosition());
  effect.object.SetScale(scale);
  return effect;
}

// Null for guns that have no case here, such as the machine gun and the laser, so the caller has
// to test the result.
Skeleton* AddMuzzleEffect(Skeleton& plane, FrontGunType gun) {
  switch (gun) {
    case FrontGunType::MultiCanon: return &AddPlaneEffect(plane, "muzzle_cannon", "LOOSECANNON", 2);
    case FrontGunType::Plasma: return &AddPlaneEffect(plane, "muzzle_plasma", "DEATOMIZER", 3.5f);
    case FrontGunType::Rocket: return &AddPlaneEffect(plane, "muzzle_rocket", "rocketLauncher", 4);
    default: return nullptr;
  }
}

Skeleton& AddBackfireEffect(Skeleton& plane) { return AddPlaneEffect(plane, "muzzle_backfire", "backfire", 2); }

// Sparks come only when played: nothing flows per second, and a Play throws a burst of 14 that
// gravity pulls down again.
ParticleSettings RepairSparks() {
  return {.picture = "player_shots/spark",
          .perSecond = 0,
          .burst = 14,
          .lifetime = {0.35f, 0.7f},
          .size = {0.12f, 0.26f},
          .growth = 0.3f,
          .speed = {1.5f, 3.5f},
          .heading = {10, 170},
          .area = {0.25f, 0.1f},
          .gravity = {0, -9},
          .startColor = Color::Hex(0xfff3b0),
          .endColor = Color::Hex(0xff9d2e, 0.3f),
          .playOnEnable = false};
}

std::vector<FanShot> CannonFan(int level) {
  static constexpr std::array<float, 5> kAngles = {0, -15, 15, -30, 30};
  // By level, from 0; a bullet of scale 0 is not fired.
  static constexpr std::array<std::array<float, 5>, 6> kScales = {{
      {1, 1, 1, 1, 1},
      {1, 0.5f, 0.5f, 0, 0},
      {1, 0.5f, 0.5f, 0.3f, 0.3f},
      {1.5f, 1, 1, 0.3f, 0.3f},
      {1.5f, 1.5f, 1.5f, 1.3f, 0.65f},
      {3, 1.5f, 1.5f, 1.5f, 1.5f},
  }};
  std::vector<FanShot> fan;
  for (size_t index = 0; index < kAngles.size(); ++index) {
    // The lookup throws for a level outside 0 to 5. Level 1 yields three shots, at 0, -15 and 15
    // degrees with scales 1, 0.5 and 0.5, as its two zeros are skipped; level 2 yields five.
    const float scale = kScales.at(static_cast<size_t>(level))[index];
    if (scale > 0) fan.push_back({kAngles[index], scale});
  }
  return fan;
}

// Level 3 reaches 550 + 300 = 850 points.
float CannonRange(int level) { return 550_pt + 100_pt * static_cast<float>(level); }

MuzzleFlashes& MuzzleFlashes::Create(Skeleton& plane) {
  Assembly assembly;
  MuzzleFlashes& set = plane.object.AddChild<MuzzleFlashes>("MuzzleFlashes");
  set.planeOrder = plane.sortingOrder;
  for (int index = 0; index < kFlashCount; ++index) {
    Skeleton& flash = set.object.AddChild<Skeleton>("Flash", "muzzle_flash", "Main", kOnce);
    flash.sortingLayer = plane.sortingLayer;
    flash.object.SetScale(kFlashScale);
    flash.SetActive(false);
    // Switching itself off is what makes a flash free again for Show.
    flash.OnFinished(flash, [&flash](std::string_view) { flash.SetActive(false); });
    set.flashes.push_back(&flash);
  }
  return set;
}

void MuzzleFlashes::Show(Vec2 position, bool inFront) {
  const auto free = std::ranges::find_if(flashes, [](const Skeleton* flash) { return !flash->object.IsActiveSelf(); });
  // With all eight playing, the new flash is dropped.
  if (free == flashes.end()) return;
  Skeleton& flash = **free;
  flash.sortingOrder = planeOrder + (inFront ? 1 : -1);
  flash.SetPosition(position);
  flash.SetActive(true);
}

FlameJet& FlameJet::Create(Skeleton& plane) {
  Assembly assembly;
  FlameJet& flame = plane.object.AddChild<FlameJet>("FlameJet");
  flame.plane = &plane;
  flame.burst = &AddPlaneEffect(plane, "flame_burst", "flame", 1.5f);
  // Made without a parent, so a jet already fired stays where it is while the plane flies on. For
  // the same reason Fire must place it anew and OnDestroy must remove it.
  flame.jet = &NewObject("Flame").Add<Skeleton>("flame_jet");
  flame.jet->SetSorting(plane.sortingLayer, plane.sortingOrder - 1);
  return flame;
}

void FlameJet::Fire(float heading) {
  burst->Play("idle");
  jet->SetPosition(plane->FindBone("flame").WorldPosition());
  jet->object.SetRotation(heading);
  // The jet is no child of the plane, so the plane's scale is applied by hand. A mirrored plane
  // has a negative x scale: -0.5 gives 2 * 0.5 = 1, and the jet itself is not mirrored.
  jet->object.SetScale(kJetScale * std::abs(plane->object.WorldScale().x));
  jet->Play("flame2");
}

void FlameJet::OnDestroy() {
  if (jet) jet->object.Destroy();
}

}  // namespace ww
