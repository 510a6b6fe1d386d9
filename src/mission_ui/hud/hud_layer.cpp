/*
 * Stretches a layer over the canvas with its own dash prompt, and passes kill counting on to the
 * HUD it was given. That HUD is held by reference, so it must outlive the layer.
 */
#include "mission_ui/hud/hud_layer.h"

#include "core/events.h"
#include "core/observer.h"
#include "mission_ui/hud/combo_manager.h"
#include "mission_ui/hud/dash_prompt.h"
#include "mission_ui/hud/player_hud.h"

namespace ww {

HudLayer& HudLayer::Create(ObjectRef canvas, PlayerHud& playerHud) {
  Assembly assembly;
  HudLayer& layer = Box("HudLayer").In(canvas).Stretch().With<HudLayer>(playerHud).Get<HudLayer>();
  layer.dashPrompt = &DashPrompt::Create(layer);
  return layer;
}

void HudLayer::Start() {
  playerHud.comboManagerObj->Init();
  Observer::RegisterCustomEvent(*this, events::kHidePlayerHud, [this] { playerHud.HideHud(); });
}

int HudLayer::getKillCombo() const { return playerHud.GetKillCombo(); }

void HudLayer::AddKillToComboManager() { playerHud.AddKillToComboManager(); }

}  // namespace ww
