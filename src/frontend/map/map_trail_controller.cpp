/*
 * Lays the dots between the mission flags by looking up named bones in one skeleton, which also
 * gives the flags' positions. TrailRunFromTo puts down the finished legs at once through
 * TrailSetTo and then animates the leg that follows them. LayLeg files each dot under the big or
 * the small island, and the fades work on those two lists.
 */
#include "frontend/map/map_trail_controller.h"

#include "frontend/common/menu_support.h"
#include "frontend/map/map_layout.h"

namespace ww {
namespace {

constexpr int kMostDots = 19;
constexpr float kIslandDotScale = 1.6f;
constexpr float kOvershoot = 1;

}  // namespace

MapTrailController& MapTrailController::Create() {
  Assembly assembly;
  auto& controller = NewObject("Trail").Add<MapTrailController>();
  controller.trail = &controller.object.Add<Skeleton>("map_trail");
  return controller;
}

Vec2 MapTrailController::FlagPosition(int missionNumber) const {
  return trail->FindBone(Format("mission_{}", missionNumber)).WorldPosition();
}

// Dot bones must be numbered from 1 without a gap, since the first missing one ends the leg.
// Island dots start clear and stay unseen until FadeSmallIslandTrail raises their alpha.
std::vector<Sprite*> MapTrailController::LayLeg(int leg, Object& island) {
  const bool isOnIsland = leg > map_layout::kMainIslandMissions;
  std::vector<Sprite*> dots;
  for (int number = 1; number <= kMostDots; ++number) {
    const Bone bone = trail->FindBoneIfPresent(Format("mission_{}_dot_{}", leg, number));
    if (!bone) break;
    auto& dot =
        (isOnIsland ? island : object).AddChild<Sprite>("Dot", isOnIsland ? "map_marks/reef-dot" : "map_marks/dot");
    dot.sortingOrder = map_layout::kDots;
    dot.SetPosition(bone.WorldPosition());
    if (isOnIsland) {
      dot.object.SetScale(kIslandDotScale);
      dot.color = kClear;
    }
    (isOnIsland ? smallIslandDots : bigIslandDots).push_back(&dot);
    dots.push_back(&dot);
  }
  return dots;
}

void MapTrailController::TrailSetTo(int missionNumber, Object& island) {
  for (int leg = 1; leg < missionNumber; ++leg) LayLeg(leg, island);
}

int MapTrailController::TrailRunFromTo(int start, bool attuned, Object& island, float delayTime) {
  TrailSetTo(start, island);
  if (!attuned) return 0;

  // Dot n starts after delayTime + 1.5 + 0.2n seconds, so with no delay the first waits 1.7. An
  // island dot grows from 0 to 2.6 and settles at 1.6.
  int number = 1;
  for (Sprite* dot : LayLeg(start, island)) {
    const float size = dot->object.Scale().x;
    dot->object.SetScale(0);
    Sequence(*dot)
        .Wait(delayTime + kRunDelay + static_cast<float>(number++) * kDotInterval)
        .Call([] { PlayMenuSound("mapTrailTick"); })
        .Then(ScaleTo(dot, size + kOvershoot, 0.2f))
        .Then(ScaleTo(dot, size, 0.1f));
  }
  return number;
}

void MapTrailController::Fade(const std::vector<Sprite*>& dots, float alpha, float seconds) {
  for (Sprite* dot : dots) {
    KillTweens(*dot);
    FadeTo(dot, alpha, seconds).Ease(kLinear).Play();
  }
}

}  // namespace ww
