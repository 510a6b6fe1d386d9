/*
 * Runs a tower that strikes nearby enemies with chained lightning in short, regular volleys. Each
 * volley hides the last one's bolts, clears the marks on the enemies and then attacks from the
 * tower's top, recursing from the enemies it hits. The marks and the pool of bolts are shared by
 * the whole volley: together they keep an enemy from being struck twice and bring the recursion to
 * an end.
 */
#include "enemies/targets/tesla.h"

#include "core/data/game_data.h"
#include "core/globals.h"
#include "core/mission/game_shared_data.h"
#include "core/mission/mission_manager.h"
#include "core/pickups/coin.h"
#include "enemies/structures/tower.h"
#include "stage/explosions.h"

namespace ww {
namespace {
constexpr float kVolleyPeriod = 0.1f;
constexpr Vec2 kTop{0, 800_pt};
constexpr float kReachSquared = 3800_pt;
constexpr int kBranches = 3;
constexpr float kStrikeDamage = 3;
/// A kill drops one coin for every so many that the player's own would.
constexpr int kCoinShare = 10;

constexpr float kBoltThickness = 2;
constexpr float kBoltOvershoot = 1.1f;
constexpr float kFlashScale = 0.75f;
constexpr int kSortingOrder = -9;

Vec2 BodyPosition(const Enemy& enemy) { return enemy.enemySprite ? enemy.enemySprite->Position() : enemy.Position(); }

void PayForKill(Enemy& enemy) {
  // Set first, since `Attack` reads this flag to avoid paying for the same enemy twice.
  enemy.isDestroyed = true;
  const int xp = static_cast<int>(enemy.stats.maxHealth);
  Save().playerXP += xp;
  Save().totalXP += xp;
  if (IsTrainingGame()) Save().TrainingPoints += xp;
  // Rounds up: an award of 25 gives three coins, 10 gives one and 0 gives none. When the pool has
  // no coin to give, that coin is skipped.
  for (int worth = 0; worth < enemy.stats.coinAwarded; worth += kCoinShare) {
    if (Coin* coin = Pools().TakeCoin()) coin->CreateWithLocation(enemy.Position());
  }
  Pools().explosions->GenerateParticlesAt(ExplosionTypeAir1, BodyPosition(enemy), false, 3, 0.5f, 150_pt);
  if (IsObjectiveMission(MissionType::Kill)) Mission().AddPoint();
  Director().ShakeCamera(0.5f, 8);
  ++Save().totalKills;
  enemy.Destroy();
}
}  // namespace

Tesla& Tesla::Create() {
  Assembly assembly;
  auto& tower = NewObject("Tesla").Add<Tesla>();
  tower.tesla = &tower.object.AddChild<Skeleton>("Body", "friendly_tower", "idle");
  tower.tesla->SetSorting(SortingLayer::kEnemies, kSortingOrder);
  for (Bolt& bolt : tower.bolts) {
    bolt.line = &tower.object.AddChild<Sprite>("Bolt", "player_shots/lightning");
    bolt.flash = &tower.object.AddChild<Skeleton>("Flash", "zap_strike", "idle");
    bolt.line->SetSorting(SortingLayer::kPlayer, kSortingOrder);
    bolt.flash->SetSorting(SortingLayer::kPlayer, kSortingOrder + 1);
  }
  tower.HideBolts();
  return tower;
}

void Tesla::Init() {
  SetPosition({900_pt, Globals::LOWERBOUNDARY});
  Every(schedulerId, kVolleyPeriod, kVolleyPeriod, [this] { Shoot(); });
}

void Tesla::Shoot() {
  HideBolts();
  ForEachLive(Pools().enemyList, [](Enemy& enemy) {
    // Immune enemies keep their mark through every volley, and so are never struck.
    if (enemy.Tag != kImmune) enemy.Tag = kUnstruck;
  });
  Attack(Position() + kTop);
}

void Tesla::Attack(Vec2 start) {
  int struck = 0;
  ForEachLive(Pools().enemyList, [&](Enemy& enemy) {
    if (enemy.Tag != kUnstruck || DistanceSquared(start, enemy.Position()) >= kReachSquared) return;
    // Without a free bolt there is no damage either, so a volley strikes at most 12 enemies.
    if (!ShowBolt(start, enemy)) return;
    enemy.Tag = kStruck;
    // The first three enemies struck by each call pass the lightning on; later ones are only hit.
    // The mark is set before this call so that the chain cannot return here, and the damage comes
    // after it, while the enemy's position can still be read.
    if (++struck <= kBranches) Attack(BodyPosition(enemy));
    if (enemy.TakeHit(kStrikeDamage) && !enemy.isDestroyed) PayForKill(enemy);
  });
}

bool Tesla::ShowBolt(Vec2 start, const Enemy& enemy) {
  if (boltsShown == bolts.size()) return false;
  const auto [line, flash] = bolts[boltsShown++];
  const Vec2 end = enemy.Position();
  const Vec2 size = line->picture.Size();
  line->SetPosition((start + end) / 2);
  line->object.SetRotation(Heading(end - start));
  // Centred between both ends and 1.1 times as long as the gap, the bolt reaches past each end by
  // 5% of the distance.
  line->object.SetScale({Fraction(Distance(start, end) * kBoltOvershoot, size.x), Fraction(kBoltThickness, size.y)});
  // Mirrored at each use, so that a bolt held on one target still flickers.
  line->flipY = !line->flipY;
  line->SetActive(true);
  flash->SetPosition(end);
  flash->object.SetScale(kFlashScale * enemy._jsonScale);
  flash->SetActive(true);
  return true;
}

void Tesla::HideBolts() {
  boltsShown = 0;
  for (const Bolt& bolt : bolts) {
    bolt.line->SetActive(false);
    bolt.flash->SetActive(false);
  }
}

void Tesla::Doom(int explosions, Callback onBlast) {
  tesla->Play("alarm", kLoop);
  // `onBlast` is moved into the sequence because it runs long after `Doom` has returned. The tower
  // itself goes a quarter of a second after the blast.
  Sequence(schedulerId)
      .Wait(2)
      .Call([this, explosions, onBlast = std::move(onBlast)] {
        PlayCollapseSound();
        Pools().explosions->GenerateParticlesAt(ExplosionTypeBuildingMission, Position(), false, explosions, 1, 0);
        if (onBlast) onBlast();
      })
      .Wait(0.25f)
      .Call([this] { Destroy(); });
}

void Tesla::Destroy() {
  // Stopped before the bolts are hidden, so that no further volley can show them again.
  schedulerId.Kill();
  HideBolts();
  SetActive(false);
}

}  // namespace ww
