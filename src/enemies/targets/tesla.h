#pragma once

#include <array>

#include "engine/engine.h"

namespace ww {

class Enemy;

/// The friendly lightning tower that the player defends. Ten times a second it strikes the enemies near its top, and
/// the lightning leaps on from them; its kills pay the player.
class Tesla : public Component {
 public:
  /// The values of `Enemy::Tag`.
  enum Mark : int { kUnstruck, kStruck, kImmune };

  static Tesla& Create();

  void Init();
  /// Blows it up that many times over, two seconds from now, when what was thrown at it lands.
  void Doom(int explosions, Callback onBlast = {});
  void Destroy();

 private:
  struct Bolt {
    Sprite* line = nullptr;
    Skeleton* flash = nullptr;
  };

  void Shoot();
  void Attack(Vec2 start);
  /// False when every bolt is out.
  bool ShowBolt(Vec2 start, const Enemy& enemy);
  void HideBolts();

  Skeleton* tesla = nullptr;
  std::array<Bolt, 12> bolts;
  size_t boltsShown = 0;
  TweenId schedulerId;
};

}  // namespace ww
