/*
 * Lets lightning hop from enemy to enemy on a fast timer. Each tick of Shoot hides the strikes of
 * the tick before; then, if firing is allowed, Attack asks FindChain for the victims, draws a
 * strike to each and deals the damage. The looks are made once, in the constructor, and reused.
 * Their number also caps the chain, which keeps the index into zaplinesPool in range.
 */
#include "player/sidekicks/zapper.h"

#include <ranges>

#include "core/mission/game_shared_data.h"
#include "core/mission/physics_manager.h"
#include "enemies/enemy.h"
#include "player/player_controller.h"

namespace ww {
namespace {

constexpr float kZapPeriod = 0.1f;
constexpr float kHopRange = 500_pt;
constexpr int kLongestChain = 5;
constexpr float kLineThickness = 2;
constexpr float kShortestLine = 0.1f;
constexpr float kStrikeScale = 0.75f;

}  // namespace

Zapper::Zapper() : Sidekick(SidekickType::Zapper) { CreatePool(); }

void Zapper::CreatePool() {
  // Scaled back up, so that what is in it is measured in world units.
  Object& container = NewObject("Zaplines", object);
  container.SetScale(1 / kScale);
  for (int link = 0; link < kLongestChain; ++link) {
    Sprite& line = container.AddChild<Sprite>("Line", "player_shots/lightning");
    Skeleton& strike = container.AddChild<Skeleton>("Strike", "zap_strike", "idle");
    line.SetSorting(SortingLayer::kPlayer, -8);
    line.SetActive(false);
    strike.SetSorting(SortingLayer::kPlayer, -7);
    strike.object.SetScale(kStrikeScale);
    strike.SetActive(false);
    zaplinesPool.push_back({&line, &strike.object});
  }
}

void Zapper::StartSidekick() {
  sidekickSkeleton->Play("idle", kLoop);
  zapTimer.Kill();
  Every(zapTimer, kZapPeriod, kZapPeriod, [this] { Shoot(); });
}

void Zapper::Shoot() {
  // Comes before the MayShoot test, so that no lightning stays on screen when firing is forbidden.
  for (const ZapperObject& look : zaplinesPool) {
    look.zapline->SetActive(false);
    look.zap->SetActive(false);
  }
  if (MayShoot()) Attack(Position());
}

void Zapper::Attack(Vec2 startPos) {
  const std::vector<Handle<Enemy>> chain = FindChain(startPos);
  for (size_t link = 0; link < chain.size(); ++link) {
    ShowStrike(zaplinesPool[link], link == 0 ? startPos : chain[link - 1]->Position().xy(), *chain[link]);
  }
  // Damage waits until the strikes are drawn, since a kill may empty a handle that the drawing
  // reads. That is also why each handle is tested here.
  for (Enemy* enemy : std::views::reverse(chain)) {
    if (enemy) Hits().Damage(*enemy, player->stats.attack / 2);
  }
}

std::vector<Handle<Enemy>> Zapper::FindChain(Vec2 from) const {
  std::vector<Handle<Enemy>> chain;
  // Sees from by reference, so each hop is measured from the last victim. With 500 points of
  // range, enemies at 400 and 800 in a line are both struck, the second by way of the first. The
  // first match in list order is taken, not the nearest.
  const auto isNext = [&](const Enemy* enemy) {
    return enemy && Distance(enemy->Position(), from) < kHopRange &&
           std::ranges::find(chain, enemy, &Handle<Enemy>::Get) == chain.end();
  };
  while (chain.size() < zaplinesPool.size()) {
    const auto next = std::ranges::find_if(Pools().enemyList, isNext);
    if (next == Pools().enemyList.end()) break;
    chain.push_back(*next);
    from = (*next)->Position();
  }
  return chain;
}

void Zapper::ShowStrike(const ZapperObject& look, Vec2 from, const Enemy& enemy) {
  const Vec2 to = enemy.Position();
  Sprite& line = *look.zapline;
  const Vec2 size = line.picture.Size();
  line.SetPosition((from + to) / 2);
  line.object.SetRotation(Heading(to - from));
  // Stretches the picture to the gap: 4 units long and drawn over 6, it is scaled by 1.5. The
  // lower limit keeps the length above zero when both ends meet.
  line.object.SetScale(
      {Fraction(std::max(Distance(from, to), kShortestLine), size.x), Fraction(kLineThickness, size.y)});
  // Flipped at each use, so a strike that stays in place still flickers.
  line.flipY = !line.flipY;
  line.SetActive(true);
  look.zap->SetPosition(to);
  look.zap->SetActive(true);
}

}  // namespace ww
