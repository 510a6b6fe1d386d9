#pragma once

#include <string>
#include <string_view>

#include "engine/engine.h"

namespace ww {

class Enemy;

/// A boss's health bar, with its face. It stays out of sight until "InitBossHud", and shudders at each change of phase.
class BossHud : public Component {
 public:
  static BossHud& Create(ObjectRef canvas);
  /// Names the rigs of the bar of that event's boss while a mission loads (`ForeseeRig`).
  static void Foresee(int event);

  /// Chooses the trim and the face: "Spiky", "Hollisk" and so on.
  void SetSkin(std::string_view skinName);
  /// For a second bar that joins a fight under way: it shows at once, below the first.
  void SetDragonSkin(Enemy& enemy, std::string_view skinName);
  void Init();

  Handle<Enemy> _enemy;
  std::string _skinName;
  Skeleton* _mainHud = nullptr;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Reveal();

  Skeleton* bossHudGlow = nullptr;
  Skeleton* face = nullptr;
  TweenId whileEnabled;
};

/// Hears of a boss's changes of phase and shows nothing.
class BossHUD : public Component {
  void Start() override;
};

}  // namespace ww
