#pragma once

#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace ww {

class Enemy;

/// Stages a boss: its entry, banner, camera, music and health bar.
class BossFactory : public Component {
 public:
  /// Stages the boss of the save record's `currentEvent` at once.
  static BossFactory& Create();
  /// That event's boss, or what its director will build it from, and the enemies it calls to its aid, as built and
  /// never started: for their art to be known before they come. Empty if there is no boss. It also names the rigs of
  /// the boss's entry and bar and of what it makes in the fight (`ForeseeRig`).
  static std::vector<Object*> BuildSamples(int event);
  /// A health bar for that boss, which shows itself when play begins.
  static void CreateBossHud(Enemy& boss, std::string_view skin);

  /// Stages the boss of the first flight.
  void SpawnFtueZadavaRez();
  /// Shows the banner with that name over the boss, and prepares the opening dialogue.
  void CreateBossEntry(std::string_view name, Enemy& enemy, float scale, Vec2 positionOffset, float fontMultiplier,
                       float disappearDelayMultiplier);

  /// Off: the banner prepares no dialogue.
  bool showDialogue = true;

 private:
  struct Staging;

  static const Staging kStagings[];

  static const Staging* FindStaging(int event);
  void SpawnBoss();
  /// False if there was nothing to stage.
  bool Stage(const Staging& staging);
  bool BringOn(const Staging& staging);
  bool BringOnEnemy(const Staging& staging);
  void Introduce(const Staging& staging, Enemy& boss);

  TweenId tweenID;
};

}  // namespace ww
