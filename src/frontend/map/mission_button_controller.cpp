/*
 * Builds a mission's flag from a base, an animated flag and three stars, and handles its stars,
 * fades and pointer events. Create stores the number and the boss mark first, because size and
 * island are worked out from them. The root object carries the resting and highlighted size while
 * hovering scales just the flag inside it, so neither effect overwrites the other.
 */
#include "frontend/map/mission_button_controller.h"

#include "core/data/store_keys.h"
#include "core/globals.h"
#include "frontend/map/map_layout.h"

namespace ww {
namespace {

constexpr float kBossScale = 1.2f;
constexpr float kIslandExtraScale = 0.6f;
constexpr float kHighlightScale = 1.1f;
constexpr Vec2 kFlagOffset{0, -0.43f};
constexpr Rect kHitArea{{-0.45f, -0.55f}, {0.5f, 0.6f}};
constexpr int kAboveIsland = 1;

constexpr float kStarY = -0.52f;
constexpr float kStarScale = 0.8f;
/// By the number of stars.
constexpr float kStarX[3][3] = {{0}, {-17_pt, 18_pt}, {-35_pt, 0, 35_pt}};

}  // namespace

MissionButtonController& MissionButtonController::Create(ObjectRef parent, int missionNumber, bool isBoss) {
  Assembly assembly;
  auto& flag = NewObject(std::to_string(missionNumber), parent).Add<MissionButtonController>();
  flag.missionNumber = missionNumber;
  flag.isBoss = isBoss;
  flag.object.SetScale(flag.RestScale());
  flag.AddHitArea(kHitArea, kAboveIsland);
  flag.base = &flag.object.Add<Sprite>(isBoss ? "map_marks/boss-base" : "map_marks/base");
  flag.base->sortingOrder = map_layout::kFlagBase;

  flag.skeletonAnimation = &flag.object.AddChild<Skeleton>("Flag", "map_flag", "flag_idle");
  flag.skeletonAnimation->sortingOrder = map_layout::kFlag;
  if (isBoss) flag.skeletonAnimation->SetSkin("boss");
  flag.flagObj = &flag.skeletonAnimation->object;
  flag.flagObj->SetLocalPosition(kFlagOffset);

  for (Sprite*& star : flag.stars) {
    star = &flag.object.AddChild<Sprite>("Star", "map_marks/star");
    star->sortingOrder = map_layout::kStars;
    star->object.SetScale(kStarScale);
    star->SetActive(false);
  }
  return flag;
}

bool MissionButtonController::IsOnSecondIsland() const { return missionNumber > map_layout::kMainIslandMissions; }

// A plain flag rests at 1 and a boss at 1.2, and the second island adds 0.6, so a boss there rests
// at 1.8.
float MissionButtonController::RestScale() const {
  return (isBoss ? kBossScale : 1) + (IsOnSecondIsland() ? kIslandExtraScale : 0);
}

void MissionButtonController::SetHighlighted(bool highlighted) {
  object.SetScale(RestScale() * (highlighted ? kHighlightScale : 1));
}

// The count is capped at the three stars there are, and it also picks the row of kStarX: two stars
// use row 1 and sit at -17 and 18 points. With a count of 0 neither the loop nor the animation
// runs, so row -1 is never read.
void MissionButtonController::SetMissionStars() {
  const int count = std::min<int>(Saved().GetInt(keys::MissionStars(missionNumber)), stars.size());
  for (int index = 0; index < count; ++index) {
    stars[index]->SetActive(true);
    stars[index]->object.SetLocalPosition({kStarX[count - 1][index], kStarY});
  }
  const bool hasNewStar = Saved().GetInt(keys::kShowMissionStarUnlock) == 1 &&
                          Saved().GetInt(keys::kShowMissionStarUnlockNumber) == missionNumber;
  if (hasNewStar && count > 0) AnimateNewStar(count - 1);
}

void MissionButtonController::AnimateNewStar(int index) {
  // Clearing the stored mark here makes the animation play once; later calls show the star at
  // rest.
  Saved().SetInt(keys::kShowMissionStarUnlock, 0);
  Object& star = stars[index]->object;
  star.SetScale(0);
  Sequence(*this)
      .Wait(1.25f + 0.25f * static_cast<float>(index))
      .Then(RotateBy(star, 720, 0.15f))
      .Then(ScaleTo(star, kStarScale, 0.15f));
}

void MissionButtonController::FadeMissionButton(float endVal, float duration, bool disableSelf) {
  // Stops a fade under way together with its closing SetActive(false), which could otherwise hide
  // a flag that is being faded in again.
  fade.Kill();
  Sequence together = Sequence(fade).Then(FadeTo(base, endVal, duration).Ease(kLinear));
  together.With(FadeTo(skeletonAnimation, endVal, duration).Ease(kLinear));
  for (Sprite* star : stars) together.With(FadeTo(star, endVal, duration).Ease(kLinear));
  if (disableSelf) together.Call([this] { SetActive(false); });
}

void MissionButtonController::OnMouseEnter() {
  if (!globals.isMouseOverUI) flagObj->SetScale(kHighlightScale);
}

// Does not depend on isMouseOverUI, so a flag enlarged before a panel opened can still shrink
// back.
void MissionButtonController::OnMouseExit() { flagObj->SetScale(1); }

void MissionButtonController::OnMouseUp() {
  if (globals.isMouseOverUI || globals.isTouchDragging || !globals.canBePressed) return;
  // A flag takes taps only while the view is on its own island.
  if (IsOnSecondIsland() == globals.isOnIsland && buttonListener) buttonListener();
}

}  // namespace ww
