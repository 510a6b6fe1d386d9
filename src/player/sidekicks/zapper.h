#pragma once

#include <vector>

#include "player/sidekicks/sidekick.h"

namespace ww {

class Enemy;

/// Strikes a chain of nearby enemies with lightning, ten times a second.
class Zapper : public Sidekick {
 public:
  Zapper();

  void StartSidekick() override;

 private:
  struct ZapperObject {
    Sprite* zapline;
    Object* zap;
  };

  void CreatePool();
  void Shoot();
  void Attack(Vec2 startPos);
  std::vector<Handle<Enemy>> FindChain(Vec2 from) const;
  void ShowStrike(const ZapperObject& look, Vec2 from, const Enemy& enemy);

  /// One for each link of the longest chain.
  std::vector<ZapperObject> zaplinesPool;
  TweenId zapTimer;
};

}  // namespace ww
