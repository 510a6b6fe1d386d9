/*
 * Supplies the boss's helpers: swarms let out one at a time on swarmTimer, and two columns of
 * droids that fire lasers in patterns picked at random. Each hands control back through
 * ChangeStatesAfter, the swarm once it is spent and the droids by way of ComeBack. The order of
 * laserDroidArray matters, since rows are turned straight into indices.
 */
#include "bosses/sentinel/sentinel.h"
#include "core/data/plist.h"
#include "core/globals.h"
#include "core/mission/game_shared_data.h"
#include "enemies/flyers/bug_bot.h"

namespace ww {
namespace {
/// No bomber is let out while more enemies than this are about.
constexpr size_t kCrowd = 15;
constexpr int kSecondSwarm = 30;

constexpr int NUMBER_OF_LASER_DROIDS = 17;  ///< In each column.
constexpr int PATTERN_RUN_LIMIT = 8;
constexpr float kColumnDistance = 600_pt;
constexpr float kRowSpacing = 110_pt;
constexpr float kDroidFireSeconds = 2;
constexpr float kRipple = 0.15f;

/// Rows that fire in turn, counted from the top.
struct Sweep {
  // Turn n fires row firstRow + n * rowStep after delay + n * delayStep seconds. The upward sweep
  // begins with row 16 at 0.15 and ends with row 2 at 0.15 + 14 * 0.15 = 2.25. Rows must stay
  // within 0 to 16.
  int firstRow = 0;
  int rows = 0;
  int rowStep = 1;
  float delay = 0;
  float delayStep = 0;
};

struct Pattern {
  // A sweep that is left out has no rows and fires nothing.
  std::array<Sweep, 2> sweeps;
  float seconds;
};

constexpr Pattern kPatterns[] = {
    // Downwards, sparing the bottom.
    {{{{.rows = 15, .delayStep = kRipple}}}, 6.55f},
    // Upwards, sparing the top.
    {{{{.firstRow = 16, .rows = 15, .rowStep = -1, .delay = kRipple, .delayStep = kRipple}}}, 6.55f},
    // The upper half, then the lower.
    {{{{.rows = 8, .delay = 0.5f}, {.firstRow = 8, .rows = 9, .delay = 3}}}, 7},
    // Bars.
    {{{{.rows = 6, .rowStep = 3, .delay = 1}}}, 5},
    // Closing in on the middle.
    {{{{.rows = 7, .delayStep = kRipple}, {.firstRow = 16, .rows = 7, .rowStep = -1, .delayStep = kRipple}}}, 7.2f},
};
}  // namespace

void Sentinel::StartSwarm(int bombers, float interval) {
  bombersCount = bombers;
  Every(swarmTimer, interval, interval, [this] { SpawnBombers(); });
}

void Sentinel::SpawnBombers() {
  if (Pools().enemyList.size() > kCrowd) return;
  if (bombersCount > 0) {
    --bombersCount;
    BugBot::Create().InitWithPosition(Position());
  } else if (Pools().enemyList.size() <= 1) {
    swarmTimer.Kill();
    ChangeStatesAfter(1.4f);
  }
}

void Sentinel::Withdraw() {
  enemyState = SentinelStates::idle2;
  displacement.x = 3200_pt;
  globals.bossShouldStayOnScreen = false;
  globals.zoomValueWhileGame = 800_pt;
  CreateLaserDroid();
}

void Sentinel::CreateLaserDroid() {
  for (bool left : {false, true}) {
    for (int row = 0; row < NUMBER_OF_LASER_DROIDS; ++row) {
      BugBot& droid = BugBot::Create();
      droid.object.name = Numbered(left ? "laserbotright" : "laserbot", row);
      const float y = globals.UPPERBOUNDARY + 200_pt - static_cast<float>(row) * kRowSpacing;
      droid.InitAsLaserDroids({left ? -kColumnDistance : kColumnDistance, y}, left);
      droid.SetPosition(Position());
      laserDroidArray.push_back(&droid);
    }
  }
  After(schedulerId, 5, [this] { LaserPattern(); });
}

void Sentinel::LaserPattern() {
  schedulerId.Kill();
  // The count goes up before the test, so seven patterns run and the eighth call ends the phase.
  if (++_numberOfPatternsLoaded >= PATTERN_RUN_LIMIT) return ComeBack();

  const Pattern& pattern = kPatterns[RandomInt(0, std::ssize(kPatterns))];
  for (const Sweep& sweep : pattern.sweeps) {
    for (int turn = 0; turn < sweep.rows; ++turn) {
      FireDroidRow(sweep.firstRow + turn * sweep.rowStep, sweep.delay + static_cast<float>(turn) * sweep.delayStep);
    }
  }
  After(schedulerId, pattern.seconds, [this] { LaserPattern(); });
}

void Sentinel::FireDroidRow(int row, float afterSeconds) {
  // Partners stand 17 places apart: row 2 means places 2 and 19. If one is gone, the other still
  // fires.
  for (BugBot* droid : {laserDroidArray[row], laserDroidArray[row + NUMBER_OF_LASER_DROIDS]}) {
    if (droid) droid->TurnOnLaserFor(kDroidFireSeconds, afterSeconds);
  }
}

void Sentinel::DismissDroids() {
  float delay = 0;
  for (BugBot* droid : laserDroidArray) {
    // Grows for empty places too, so the last of 34 is due at 1.7 seconds.
    delay += 0.05f;
    if (droid) droid->DestroyAfter(delay);
  }
  laserDroidArray.clear();
}

void Sentinel::ComeBack() {
  DismissDroids();
  StartSwarm(kSecondSwarm, 5);
  enemySprite->SetAttachment("blast", "blast");
  enemySprite->SetAttachment("damage", "strobe");
  enemySprite->SetAttachment("damage2", "strobe");
  enemySprite->SetAttachment("fire", "fire");
  // Does not wait for the swarm: the state is still idle2, so ChangeStates winds up the faster
  // laser after 8 seconds.
  ChangeStatesAfter(8);
}

}  // namespace ww
