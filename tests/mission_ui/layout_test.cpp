/*
 * Measures the text on the start, pause and end screens and in the tutorial bubble, to find labels
 * that leave the screen, overlap or don't fit. The walk starts at a root object and gathers its
 * visible labels, which are then checked against the screen, their own room and one another. Since
 * the real texts are used, a longer briefing or hint can fail here without a change in code.
 */
#include "mission_ui/menus/pause_menu.h"
#include "mission_ui/menus/utility_menu.h"
#include "mission_ui/screen_game.h"
#include "mission_ui/tutorial/tutorial_dialogue.h"

namespace ww {
namespace {

// Paired by index with kDevices, so both arrays need the same length: the narrowest shape is
// played with keyboard and mouse, the widest by touch.
constexpr Vec2 kScreens[] = {{1024, 768}, {1280, 720}, {2520, 1080}};

void CollectLabels(const Object& object, std::vector<const Label*>& labels) {
  if (!object.IsActive()) return;
  if (const Label* label = object.Get<Label>(); label && !label->Text().empty()) labels.push_back(label);
  for (const auto& child : object.Children()) CollectLabels(*child, labels);
}

/// All text under `root` is on screen, has room of its own, and is hardly shrunk to fit it.
void ExpectLegible(ObjectRef root) {
  std::vector<const Label*> labels;
  CollectLabels(*root.Get(), labels);
  ASSERT_FALSE(labels.empty());
  const Rect screen{{}, ScreenSize()};
  for (const Label* label : labels) {
    SCOPED_TRACE(label->Text());
    const Rect room = label->object.WorldRect();
    EXPECT_TRUE(screen.Contains(room.min) && screen.Contains(room.max));
    // Text may want more room than it has, up to a factor of about 1.4: in a label 100 wide, 140
    // passes as 98, but 150 fails as 105.
    const Vec2 needed = label->PreferredSize() * 0.7f;
    EXPECT_TRUE(needed.x <= label->object.Size().x && needed.y <= label->object.Size().y);
    for (const Label* other : labels) {
      // The room is shrunk by one pixel on each side, so labels that merely touch are accepted.
      EXPECT_TRUE(other == label || !room.Grown(-1).Overlaps(other->object.WorldRect())) << other->Text();
    }
  }
}

TEST(Layout, TheScreensOfAMissionHoldAtEveryShape) {
  for (size_t shape = 0; shape < std::size(kScreens); ++shape) {
    ScreenGame game({.mission = 25, .start = false, .quiet = true, .hearts = 3, .screenSize = kScreens[shape]},
                    kDevices[shape]);
    ExpectLegible(Director().utilityMenu);
    game.StartMission();
    Director().pauseMenu->Show();
    game.Wait(0.3f);
    ExpectLegible(Director().pauseMenu);
    // The pause ends before the mission is lost, as time stands still while the menu is open.
    Director().pauseMenu->ResumeButtonCallBack();
    game.Wait(0.3f);
    game.LoseMission();
    game.WaitForButtons();
    game.Wait(2);
    ExpectLegible(game.EndScreen());
  }
}

TEST(Layout, EveryBriefingFits) {
  ScreenGame game({.preset = kLastMission});
  for (int mission = 0; mission <= kLastMission; ++mission) {
    game.EnterMission(mission);
    ExpectLegible(Director().utilityMenu);
  }
}

TEST(Layout, EveryHintFitsItsBubble) {
  ScreenGame game({.mission = 0});
  Label& label = *game.Find<TutorialDialoguePopup>()->textLabel;
  for (const PListEntry& hint : Design().GetMenuData("NewFTUE")) {
    label.SetText(MenuText("NewFTUE", hint.key));
    EXPECT_LE(label.PreferredSize().y, label.object.Size().y) << hint.key;
  }
}

}  // namespace
}  // namespace ww
