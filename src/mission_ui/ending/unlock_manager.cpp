/*
 * Shows a card for each entry of the current mission's "Unlock" table, one at a time. Dismissing a
 * card dispatches kUnlockComplete, which the manager hears and answers by creating the next card.
 * When the entries run out, it stops listening, fades the dimmer and deactivates itself.
 */
#include "mission_ui/ending/unlock_manager.h"

#include "core/audio_manager.h"
#include "core/data/game_data.h"
#include "core/events.h"
#include "core/observer.h"
#include "mission_ui/widgets/kit.h"

namespace ww {
namespace {

// A quarter of a second after the picture is revealed at 2 seconds.
constexpr float kReadySeconds = 2.25f;
constexpr float kDimSeconds = 0.5f;

}  // namespace

UnlockItem& UnlockItem::Create(ObjectRef parent) {
  Assembly assembly;
  UnlockItem& card = Box("UnlockItem").In(parent).Stretch().With<UnlockItem>().Hidden().Get<UnlockItem>();
  card.Build();
  return card;
}

void UnlockItem::Show(std::string_view type, const PList& table) {
  const PList& entry = table[type];
  ProceedUnlock(type, entry);
  const std::string_view imageString = entry.Text("imageName");
  Log("{}", imageString);
  // Cuts the name at its first dot, so "abc.png" gives "abc". Without a dot, find returns npos and
  // the whole name is kept.
  Init(imageString.substr(0, imageString.find('.')), kReadySeconds);
  After(tweenId, 0.15f, [] { PlaySound(AudioType::Menu, "sidekickUnlock"); });
  After(tweenId, 0.75f, [] { PlaySound(AudioType::Menu, "boss_unlock"); });
}

void UnlockItem::ProceedUnlock(std::string_view type, const PList& entry) {
  heading->SetText(entry.Text("heading"));
  description->SetText(type == "DASH" ? MenuText("UnlockScene", "dashDescriptioniOS") : entry.Text("description"));
}

void UnlockItem::ExitCallback() {
  FadeOut([] { Observer::DispatchCustomEvent(events::kUnlockComplete); });
}

UnlockManager& UnlockManager::Create(ObjectRef parent) {
  Assembly assembly;
  Box box = kit::Dimmer(0).In(parent).With<UnlockManager>().Hidden();
  UnlockManager& manager = box.Get<UnlockManager>();
  box.As(manager.blackOverlay);
  return manager;
}

void UnlockManager::Show() {
  // Must run before the win is counted: on mission 5 it goes on with 4 completed and returns with
  // 5. The IsActive check keeps a second call from restarting a series under way.
  if (IsActive() || Save().missionsCompleted >= Save().currentMission) return;
  MainMap = Design().GetMissions(Save().currentMission).FindDict("Unlock");
  if (MainMap) Init();
}

void UnlockManager::Init() {
  SetActive(true);
  FadeTo(blackOverlay, 1, kDimSeconds).Play(tweenId);
  currentItem = 0;
  // The listener is tied to tweenId, so killing that also ends the subscription.
  Observer::RegisterCustomEvent(tweenId, events::kUnlockComplete, [this] { UnlockItemNow(); });
  UnlockItemNow();
}

void UnlockManager::UnlockItemNow() {
  if (currentItem < MainMap->Count()) {
    // The index moves on before the card is dismissed, so the next event finds the following
    // entry.
    UnlockItem::Create(object).Show(MainMap->begin()[currentItem++].key, *MainMap);
    return;
  }
  // Must precede the fade, which is played on the same tweenId and would otherwise be killed with
  // the rest.
  tweenId.Kill();
  FadeTo(blackOverlay, 0, kDimSeconds).Play(tweenId).Call([this] { SetActive(false); });
}

}  // namespace ww
