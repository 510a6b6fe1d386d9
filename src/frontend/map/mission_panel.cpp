/*
 * Makes the parts of a mission panel and fills them for the save record's current mission. The
 * builders keep pointers to the widgets they make, and ShowCurrentMission writes through those
 * pointers, so a layout must have called all five builders before the first show. From there
 * ShowUnlocks hands the rewards to ShowInSlot, which shows the icon and, for a mission not yet
 * won, its padlock.
 */
#include "frontend/map/mission_panel.h"

#include "core/data/game_data.h"
#include "core/data/store_keys.h"
#include "core/globals.h"
#include "frontend/common/menu_support.h"
#include "frontend/map/mission_picture.h"
#include "mission_ui/widgets/kit.h"

namespace ww {
namespace {

constexpr float kSlotSize = 76;
constexpr float kSlotPitch = 84;
constexpr float kLockScale = 0.22f;

}  // namespace

Box MissionPanel::NumberRibbon(float width) {
  const Box ribbon = kit::Heading("", width);
  missionNumber = ribbon.Get().GetInChildren<Label>();
  return ribbon;
}

Box MissionPanel::NameLabel(Vec2 size, Align align) {
  return kit::Text("", theme::Display(32, theme::kBrass, align), size).As(missionName);
}

Box MissionPanel::DescriptionLabel(Vec2 size, Align align) {
  TextStyle style = theme::Prose(22, theme::kCream, align);
  style.verticalAlign = VerticalAlign::kTop;
  return kit::Text("", style, size).As(missionDescription);
}

Box MissionPanel::PictureFrame() {
  picture = &MissionPicture::Create(nullptr);
  return Box::Of(picture);
}

// Its origin is the middle of the first slot.
Box MissionPanel::UnlockSlots() {
  const Box row("Unlocks");
  kit::Text(MenuText("MissionInfoMenu", "rewards"), theme::Display(19, theme::kCream, Align::kLeft), {160, 20})
      .In(row)
      .At({44, 50})
      .As(unlocksCaption);
  // The slots lie at x 0, 84 and 168, which leaves 8 between the 76-wide plates.
  for (float x = 0; Slot & slot : abilityRenderer) {
    kit::Plate({kSlotSize, kSlotSize})
        .In(row)
        .At({x, 0})
        .As(slot.frame)
        .Children({
            Box("Icon").Size({kSlotSize - 8, kSlotSize - 8}).Icon({}).As(slot.icon),
            Box("Lock").At({24, -22}).Rig("padlock", "idle").As(slot.lock),
        });
    x += kSlotPitch;
  }
  return row;
}

void MissionPanel::ShowCurrentMission() {
  const int mission = Save().currentMission;
  const PList& texts = Design().GetTextData("MissionData")[Numbered("Mission", mission)];
  missionNumber->SetText(Numbered(MenuText("MissionInfoMenu", "mission"), mission));
  missionName->SetText(texts.Text("Text"));
  missionDescription->SetText(texts.Text("Description"));

  const PList& record = Design().GetMissions(mission);
  const bool isBoss = record.Text("Type") == "Boss";
  globals.gameType = isBoss ? GameType::Arena : GameType::Training;
  // Only a boss mission writes currentEvent here; for other missions it keeps its former value,
  // and gameType tells the two cases apart.
  if (isBoss) {
    Save().currentEvent = record.ExactInt("Boss Number");
    Saved().SetInt(keys::kCurrentEvent, Save().currentEvent);
  }
  PlayMenuSound("popUp", 0.15f);
  picture->Show(mission);
  ShowUnlocks();
}

void MissionPanel::ShowUnlocks() {
  // Lock timers left over from the mission shown before would otherwise turn a reused icon grey
  // later on.
  locks.Kill();
  for (const Slot& slot : abilityRenderer) slot.frame->SetActive(false);

  const PList& record = Design().GetMissions(Save().currentMission);
  size_t used = 0;
  if (const PList* unlocks = record.FindDict("Unlock")) {
    for (const PListEntry& entry : *unlocks) {
      const std::string_view imageName = (*unlocks)[entry.key].Text("imageName");
      // The name is cut at its first dot, so "shield.png" gives "shield"; a name without a dot is
      // used whole.
      ShowInSlot(used++, imageName.substr(0, imageName.find('.')));
    }
  }
  // The row is read from its caption on the left, so the reward takes the first free slot and leaves no gap.
  if (const int sidekick = record["Rewards"].Int("SideKick"); sidekick > 0) {
    // SideKick counts from 1 and the shop's items from 0, so a SideKick of 2 reads item 1.
    ShowInSlot(used++, Design().GetShopItem(keys::kCategory5, sidekick - 1).Text("ImagePath"));
  }
  unlocksCaption->SetActive(used > 0);
}

void MissionPanel::ShowInSlot(size_t index, std::string_view iconName) {
  // Rewards beyond the third have no slot and are dropped, though the caller goes on counting
  // them.
  if (index >= abilityRenderer.size()) return;
  const Slot& slot = abilityRenderer[index];
  const bool isWon = Save().missionsCompleted >= Save().currentMission;
  slot.frame->SetActive(true);
  slot.icon->picture = ItemIcon(iconName);
  slot.icon->greyscale = 0;
  slot.lock->SetActive(!isWon);
  if (isWon) return;
  slot.lock->SetScale(0);
  Sequence(locks).Wait(1.25f).Then(ScaleTo(slot.lock, kLockScale, 1.5f).Ease(kOutElastic));
  // The icon turns grey 0.1 seconds after the lock begins to grow, so the reward is seen in colour
  // first. Both timers run under locks, so one Kill stops them together.
  After(locks, 1.35f, [icon = slot.icon] { icon->greyscale = 1; });
}

void MissionPanel::AnnounceClose() const {
  PlayMenuSound("popUp", 0.15f);
  if (addedCloseFunction) addedCloseFunction();
  PlayMenuSound("click");
}

// Both panels test IsLeaving, which looks at this same fadeImage, before they call this.
void MissionPanel::Leave() { FadeToScene(*fadeImage, kGameplayScene, 0.25f); }

}  // namespace ww
