// Duzavuzav's attacks. Every timer here hangs on `tweenId`, and ends with her.

#include "bosses/duzavuzav/duzavuzav.h"
#include "core/audio_manager.h"
#include "core/events.h"
#include "core/globals.h"
#include "core/mission/game_shared_data.h"
#include "core/observer.h"
#include "enemies/attacks/enemy_fire.h"
#include "enemies/attacks/laser.h"
#include "enemies/attacks/thunder_attack.h"
#include "enemies/steering.h"
#include "player/player_controller.h"
#include "stage/bullet_child_effect.h"

namespace ww {
namespace {
// The next phase waits for these to pass.
constexpr float kPhase1AttackSeconds = 3;
// One second less than the 13 between two such attacks, which leaves the third phase a gap to
// begin in.
constexpr float kPhase2AttackSeconds = 12;

constexpr int kBallsPerRing = 7;
constexpr float kRingRadius = 300_pt;
constexpr float kRingStep = 0.2f;
constexpr float kThrowRange = 2500_pt;
constexpr float kThrowSeconds = 1.2f;
/// Makes the sparks round a ball nearly as wide as its reach.
constexpr float kSparksScale = 2.2f;

constexpr Vec2 kThunderboltFrom{100_pt, 1500_pt};
constexpr float kThunderboltSweep = -350_pt;
constexpr float kThunderboltReach = 200_pt;
constexpr float kThunderboltPush = 300_pt;
constexpr float kThunderboltDamage = 100;

constexpr int kWaves = 5;
constexpr float kWaveHeights[] = {-675_pt, -225_pt, 225_pt, 675_pt};
/// Every other wave is raised by this, to fly through the gaps of the one before.
constexpr float kWaveStagger = 225_pt;
constexpr float kWaveStart = 400_pt;
constexpr float kWaveEnd = 4800_pt;

constexpr int kMinesPerSpell = 8;
constexpr float kMineScatter = 1500_pt;
constexpr Vec2 kStaffTip{60_pt, 270_pt};
constexpr float kStreakScalePerUnit = 0.45f;
constexpr float kMineReach = 120_pt;
constexpr float kMineDamage = 10;
constexpr float kStunSeconds = 1;
constexpr int kSpellOrder = 12;

Bullet* PlaceElectricBall(EnemyShot shot) {
  shot.picture = {};
  shot.impact = BulletType::EnemyBulletBlueExplosion;
  Bullet* ball = PlaceEnemyBullet(shot);
  if (BulletChildEffect* sparks = AttachEffect(ball, Pools().electricBallEffectList)) {
    sparks->object.SetScale(kSparksScale);
  }
  return ball;
}

void Stun(PlayerController& plane) {
  PlaySound(AudioType::Enemy, "LightningSpell3");
  plane.GotHit(kMineDamage, true);
  plane.PoisonPlayer(3, true);
  Observer::DispatchCustomEvents({events::kDisableRotation, events::kDisableMovement});
  // The plane's own timer, so that the controls come back even if she dies meanwhile.
  After(plane, kStunSeconds, [] {
    Observer::DispatchCustomEvents({events::kEnableRotation, events::kEnableMovement});
  });
}
}  // namespace

// The flag makes BoostLogic brake her and keeps her from turning for 3 seconds, so the ring is
// thrown from one place and with one facing.
void Duzavuzav::AttackPhase1() {
  isThunderAttackActive = true;
  After(tweenId, kPhase1AttackSeconds, [this] { isThunderAttackActive = false; });
  ConjureRing(0.7f);
  enemySprite->PlayThenLoop("Attack4", "Idle");
}

// Only the animation starts here; the spells follow from skeleton events in
// HandleSkeletonAnimation.
void Duzavuzav::AttackPhase2() {
  isPhase2AttackActive = true;
  After(tweenId, kPhase2AttackSeconds, [this] { isPhase2AttackActive = false; });
  enemySprite->Play("Charge");
}

void Duzavuzav::AttackPhase3() {
  RemoveElectricMines();
  ConjureRing(3.7f);
  enemySprite->PlayThenLoop("Charge", "Idle");
  enemySprite->Queue("Attack4");
  enemySprite->Queue("Idle", kLoop);
}

void Duzavuzav::HandleSkeletonAnimation(const SkeletonEvent& event) {
  // The first phase casts nothing from events, as its ring is set off by timer. The other two
  // share them: Sentry calls the thunderbolt in the second phase and lays eight mines in the
  // third.
  if (_currentAttackPhase == ATTACK_PHASES::PHASE1) return;
  const bool inPhase2 = _currentAttackPhase == ATTACK_PHASES::PHASE2;
  if (event.name == "LightningStrike") {
    enemySprite->PlayThenLoop("Attack6", "Idle");
    if (!inPhase2) return GenerateMultipleLightning();
    After(tweenId, 0.1f, [this] { GenerateMultipleLightning(); });
  } else if (event.name == "Sentry") {
    if (inPhase2) return CallThunderbolt();
    PlaySound(AudioType::Enemy, "LightningSpell2");
    for (int mine = 0; mine < kMinesPerSpell; ++mine) LayElectricMine();
  }
}

void Duzavuzav::ConjureRing(float delay) {
  Pattern1Angle = 0;
  // Seven balls 0.15 seconds apart put the last 0.9 seconds after the first, and the launch starts
  // at 1 second.
  Sequence(tweenId).Delay(delay).Call([this] { GenerateBall(); }).Wait(0.15f).Loop(kBallsPerRing);
  After(tweenId, delay + 1, [this] { Run(MoveElectricBallsToPlayer(), tweenId); });
}

void Duzavuzav::GenerateBall() {
  PlaySound(AudioType::Enemy, "LightningSpell14");
  // The sign of the root bone's scale picks the side. Each ball starts 300_pt to that side of her
  // and moves 300_pt out from there, so the ring is centred on that point and not on her.
  const float radius = std::copysign(kRingRadius, enemySprite->FindBone("root").Scale().x);
  Bullet* ball = PlaceElectricBall({.from = Position().xy() + Vec2{radius, 0},
                                    .damage = stats.bulletDamage,
                                    .radius = 200_pt,
                                    .scale = 0.7f,
                                    .onEnd = LeaveRing()});
  // Without a ball the angle stays put, and the next one takes this place in the ring.
  if (!ball) return;
  electricBallArray.push_back(ball);
  // Angle 0 gives heading 90 and 0.1 seconds; 0.4 gives heading 18 and about 0.23; the seventh, at
  // 1.2, gives -126 and 0.5. With a negative radius the ball goes the opposite way.
  MoveBy(ball, Direction(90 - Pattern1Angle * 180) * radius, Pattern1Angle / 3 + 0.1f).Play();
  Pattern1Angle += kRingStep;
}

Routine Duzavuzav::MoveElectricBallsToPlayer() {
  // Indexes are used because the list can change during the waits. A ball that has left has an
  // empty place, which costs the same wait as a thrown one.
  for (size_t index = 0; index < electricBallArray.size(); ++index) {
    if (Bullet* ball = electricBallArray[index]; ball && !ball->hasHit) {
      LaunchEnemyBullet(*ball, {.heading = AimAtPlayer(ball->Position()),
                                .range = kThrowRange,
                                .seconds = kThrowSeconds,
                                .ease = kOutQuad,
                                .onEnd = LeaveRing()});
    }
    co_await Seconds{0.1f};
    co_await NextFrame{};
  }
  electricBallArray.clear();
}

// The ball may end after her, hence the handle and the test. The place is emptied, not erased, so
// that the indexes in MoveElectricBallsToPlayer do not shift.
Bullet::Action Duzavuzav::LeaveRing() {
  return [boss = Handle<Duzavuzav>(this)](const Bullet& ball) {
    if (!boss) return;
    for (Handle<Bullet>& place : boss->electricBallArray) {
      if (place.Get() == &ball) place = {};
    }
  };
}

// Counted from this call, the bolt sweeps and the waves begin at 1 second, the bolt goes out at 6
// and Attack1 is queued at 6.5.
void Duzavuzav::CallThunderbolt() {
  PlaySound(AudioType::Enemy, "LightningSpell15");
  ActivateThunderAttack(0, 90, Position().xy() + kThunderboltFrom);
  After(tweenId, 1, [this] {
    SweepThunderbolt();
    enemySprite->Play("Idle", kLoop);
    Run(SendWaves(), tweenId);
  });
  After(tweenId, 6, [this] { thunderAttack[0]->SwitchOff(); });
  After(tweenId, 6.5f, [this] { enemySprite->Queue("Attack1"); });
}

void Duzavuzav::SweepThunderbolt() {
  Object& bolt = thunderAttack[0]->object;
  MoveBy(bolt, {kThunderboltSweep, 0}, 0.75f).Play(tweenId);
  PlaySound(AudioType::Enemy, "LightningSpell12");
  if (PlayerPosition().x > Position().x - kThunderboltReach) {
    player->Knockback(bolt.Rotation(), kThunderboltPush, kThunderboltDamage);
  }
}

Routine Duzavuzav::SendWaves() {
  for (int wave = 0; wave < kWaves; ++wave) {
    PlaySound(AudioType::Enemy, "LightningSpell8");
    // The first, third and fifth waves take the heights as listed; the others fly at -450, 0, 450
    // and 900_pt, midway between.
    for (const float height : kWaveHeights) GenerateElectricBall(height + (wave % 2 == 0 ? 0 : kWaveStagger));
    co_await Seconds{0.75f};
  }
}

void Duzavuzav::GenerateElectricBall(float ySpawnPosition) {
  const Vec2 hand = Position().xy() + enemySprite->FindBone("Attack").SkeletonPosition();
  // No LeaveRing here, since these balls never join electricBallArray.
  Bullet* ball = PlaceElectricBall({.from = hand + Vec2{-kWaveStart, ySpawnPosition},
                                    .damage = stats.bulletDamage,
                                    .radius = 180_pt,
                                    .scale = 0.8f});
  if (!ball) return;
  MoveXTo(ball, Position().x - kWaveEnd, 8).Play();
  ScaleTo(ball, 0.7f, 4).Play();
  RotateBy(ball, 180, 1).Play().Yoyo();
  ball->duration = 5.5f;
  ball->ResetWithDelay();
}

void Duzavuzav::GenerateMultipleLightning() {
  const Vec2 hand = enemySprite->FindBone("Attack").SkeletonPosition() * Vec2{1, -1};
  const float angle = Globals::CalcAngle(Position().xy() + hand, PlayerPosition());
  for (int index = 0; index < std::ssize(thunderAttack); ++index) {
    ActivateThunderAttack(index, angle, Position().xy() + hand * enemySprite->object.Scale());
    thunderAttack[index]->RotateLightning(2.3f, 45);
  }
}

void Duzavuzav::ActivateThunderAttack(int index, float angle, Vec2 from) {
  ThunderAttack& bolt = *thunderAttack[index];
  bolt.Init();
  bolt._lightningNumber = index;
  bolt.SetLaserRotation(angle);
  bolt.SetLaserPosition(from);
  // Bolt 0 serves both the thunderbolt and the fan, so number, angle and start are set anew on
  // each call, and the laser goes on last, once it is in place.
  bolt.GetLaser().SetIsActive(true);
}

// On the plane, or a long way left of it, below it, or both.
void Duzavuzav::LayElectricMine() {
  const auto scatter = [](float from, float least, float most) {
    // The draw is -1 or 0, so a mine lands on the plane's coordinate or 1500_pt lower, drawn
    // separately for x and y.
    const float drawn = from + static_cast<float>(RandomInt(-1, 1)) * kMineScatter;
    // The lower limit is tested first and wins should the two ever cross.
    return drawn < least ? least : std::min(drawn, most);
  };
  const Vec2 at{scatter(PlayerPosition().x, globals.LEFTBOUNDARY + 100_pt, globals.RIGHTBOUNDARY - 500_pt),
                scatter(PlayerPosition().y, Globals::LOWERBOUNDARY + 200_pt, globals.UPPERBOUNDARY + 800_pt)};
  InstantiateElectricMineLight(Position().xy() + kStaffTip, at);
  InstantiateElectricMines(at);
}

void Duzavuzav::InstantiateElectricMineLight(Vec2 from, Vec2 to) {
  Skeleton& streak = spells->AddChild<Skeleton>("Streak", "duzavuzav_streak", "Main", kOnce);
  streak.SetSorting(SortingLayer::kEnemies, kSpellOrder);
  streak.SetPosition(from);
  streak.object.SetRotation(Heading(to - from));
  // The length follows the distance: 10 units give a scale of 4.5.
  streak.object.SetScale({Distance(from, to) * kStreakScalePerUnit, 1.5f});
  streak.object.DestroyAfter(1.55f);
}

void Duzavuzav::InstantiateElectricMines(Vec2 at) {
  Skeleton& mine = spells->AddChild<Skeleton>("ElectricMine", "duzavuzav_mine", "Main");
  mine.SetSorting(SortingLayer::kEnemies, kSpellOrder + 1);
  mine.SetPosition(at);
  mine.object.SetScale(1.5f);
  mine.color.a = 0;
  // The mine is harmless until it can be seen: it joins _electricMines after 0.8 seconds, stays
  // armed through the fade-out and is destroyed at 3.5.
  Sequence(mine)
      .Wait(0.5f)
      .Then(FadeTo(&mine, 1, 0.3f))
      .Call([this, &mine] { _electricMines.push_back(&mine.object); })
      .Wait(2.5f)
      .Then(FadeTo(&mine, 0, 0.2f))
      .Call([&mine] { mine.object.Destroy(); });
}

void Duzavuzav::CheckMineContact() {
  ForEachLive(_electricMines, [this](Object& mine) {
    if (Distance(mine.Position(), PlayerPosition()) >= kMineReach) return;
    Stun(*player);
    RemoveFrom(_electricMines, mine);
    mine.Destroy();
  });
}

void Duzavuzav::RemoveElectricMines() {
  ForEachLive(_electricMines, [](Object& mine) { mine.Destroy(); });
  _electricMines.clear();
}

void Duzavuzav::BreakSpells() {
  tweenId.Kill();
  attackTimer.Kill();
  RemoveElectricMines();
  // This also hides the mines still fading in, which are not yet in _electricMines.
  spells->SetActive(false);
  for (ThunderAttack* bolt : thunderAttack) bolt->SwitchOff();
  // The list is emptied before the balls are reset, so a LeaveRing called by a reset walks an
  // empty list and not the one being gone through.
  ForEachLive(std::exchange(electricBallArray, {}), [](Bullet& ball) { ball.ResetBullet(); });
}

}  // namespace ww
