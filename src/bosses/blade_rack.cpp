/*
 * Holds a boss's fixed set of blades, launches the idle ones in a fan and burns the plane for each
 * that touches it.
 */
#include "bosses/blade_rack.h"

#include "enemies/attacks/blade.h"
#include "enemies/attacks/enemy_fire.h"
#include "enemies/steering.h"

namespace ww {

BladeRack& BladeRack::Create(ObjectRef owner, std::string_view rig) {
  Assembly assembly;
  BladeRack& rack = NewObject("Blades", owner).Add<BladeRack>();
  for (Blade*& blade : rack.bladeList) blade = &Blade::Create(rack, rig);
  return rack;
}

void BladeRack::Throw(const Fan& fan) {
  float heading = fan.firstHeading;
  int thrown = 0;
  for (Blade* blade : bladeList) {
    // Only idle blades are counted: with a limit of two and the first still flying, the second and
    // third go.
    if (!blade->isInUse && thrown++ < fan.most) blade->Launch(fan.from, heading, fan.range, fan.seconds);
    heading += fan.step;
  }
}

void BladeRack::CutPlayer(float damage) const {
  for (const Blade* blade : bladeList) {
    if (blade->Touches(PlayerPosition())) BurnPlayer(damage);
  }
}

}  // namespace ww
