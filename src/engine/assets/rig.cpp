#include "engine/assets/rig.h"

#include "engine/base/log.h"

namespace ww {
namespace {

using Kind = baked::Need::Kind;

// Indexed by the number of the Kind, so the order must follow that enum.
constexpr std::string_view kKindNames[] = {"bone", "slot", "skin", "animation", "path constraint", "event"};

int Find(const Rig& rig, const baked::Need& need) {
  switch (need.kind) {
    case Kind::kBone: return IndexOf(rig.bones, need.name);
    case Kind::kSlot: return IndexOf(rig.slots, need.name);
    case Kind::kSkin: return IndexOf(rig.skins, need.name);
    case Kind::kAnimation: return IndexOf(rig.animations, need.name);
    case Kind::kPath: return IndexOf(rig.paths, need.name);
    case Kind::kEvent: break;
  }
  // Events are listed per animation, so the animation is found first; if it is absent, the event
  // counts as absent too and nothing is indexed with kNone.
  const int animation = IndexOf(rig.animations, need.animation);
  return animation == baked::kNone ? baked::kNone : IndexOf(rig.animations[animation].events, need.name);
}

}  // namespace

const RigHold& Rig::None() {
  static const RigHold none = [] {
    auto rig = std::make_shared<Rig>();
    rig->bones = {{"root", baked::kNone}};
    rig->skins = {{"default", {}, {}}};
    rig->restPose.resize(baked::kChannelsPerBone);
    // The resize leaves zeros, and a scale of zero would shrink whatever hangs on the bone to
    // nothing.
    rig->restPose[baked::kScaleX] = rig->restPose[baked::kScaleY] = 1;
    return rig;
  }();
  return none;
}

std::vector<std::string> Rig::UnmetNeeds() const {
  std::vector<std::string> unmet;
  for (const baked::Need& need : needs) {
    if (Find(*this, need) != baked::kNone) continue;
    const std::string where = need.kind == Kind::kEvent ? Format(" in animation \"{}\"", need.animation) : "";
    unmet.push_back(Format("{} \"{}\"{}", kKindNames[static_cast<int>(need.kind)], need.name, where));
  }
  return unmet;
}

}  // namespace ww
