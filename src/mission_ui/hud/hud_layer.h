#pragma once

#include "engine/engine.h"

namespace ww {

class DashPrompt;
class PlayerHud;

/// An optional layer over the HUD, with a dash prompt of its own. It shares the HUD's combo counter.
class HudLayer : public Component {
 public:
  explicit HudLayer(PlayerHud& playerHud) : playerHud(playerHud) {}
  static HudLayer& Create(ObjectRef canvas, PlayerHud& playerHud);

  int getKillCombo() const;
  void AddKillToComboManager();

  DashPrompt* dashPrompt = nullptr;

 private:
  void Start() override;

  PlayerHud& playerHud;
};

}  // namespace ww
