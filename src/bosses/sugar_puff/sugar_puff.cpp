/*
 * Runs the bomber's fight in three states. In STATE1 Tick carries her between the walls while
 * bombTimer drops bombs; the hit that brings her down to kShieldAt starts STATE2, in which a
 * coroutine times missiles, retreat and return, and ends by setting STATE3, the same patrol but
 * faster. A sugar bomb's end function feeds its blast back into TakeHit, so her own bombs can
 * raise the shield just as shots do. The tweens and the coroutine of the shield phase hang on
 * tweenId, which lets Destroy stop them together.
 */
#include "bosses/sugar_puff/sugar_puff.h"

#include "bosses/sugar_puff/minion_side_kick.h"
#include "core/audio_manager.h"
#include "core/globals.h"
#include "core/mission/game_manager.h"
#include "enemies/attacks/enemy_effects.h"
#include "enemies/attacks/enemy_fire.h"
#include "enemies/health_bar.h"
#include "enemies/steering.h"

namespace ww {
namespace {
constexpr int kDefaultBossNumber = 2;
constexpr float kHeightOverCeiling = 2;
constexpr float kArenaReach = 1050_pt;
constexpr float kLeftOvershoot = 0.2f;
constexpr float kRightOvershoot = 200_pt;
constexpr float kContactDamagePerFrame = 1.5f;
/// The rig's track for her bubble and her temper.
constexpr PlayOptions kMoodTrack{.track = 1};

constexpr float kFirstBombDelay = 1.5f;
constexpr float kBombPeriod = 0.35f;
constexpr float kFastBombPeriod = 0.2f;
constexpr float kBombDriftPerSpeed = 1 / 500.0f;
constexpr float kBombRadiusSquared = 0.7f;
constexpr int kBombsPerSugarBomb = 8;
constexpr float kBlastReach = 800_pt;
constexpr float kBlastDamage = 100;
constexpr std::string_view kBurstSound = "zadavaRezBullet2";
constexpr float kHighestFan = Globals::LOWERBOUNDARY + 1;

constexpr float kShieldAt = 0.45f;
constexpr int kTaunts = 15;
constexpr float kRetreatHeight = 8;
constexpr float kReturnSeconds = 2.5f;
constexpr int kInvincibleMissiles = 10;

constexpr float kFallDepth = 13;
constexpr float kFallSeconds = 15;
}  // namespace

SugarPuff& SugarPuff::Create() {
  Assembly assembly;
  SugarPuff& bomber = NewObject("SugarPuff").Add<SugarPuff>();
  bomber.BuildBody({.rig = "sugar_puff", .animation = "flying", .healthBarAt = Vec2{0, -2}});

  Skeleton& streak = bomber.object.AddChild<Skeleton>("Dash", "sugar_puff_streak", "blast", kOnce);
  streak.SetSorting(SortingLayer::kEnemies, 2);
  bomber.dash = &streak.object;
  bomber.dash->SetActive(false);

  bomber.flameObj = &NewObject("Flames", bomber);
  AddFlame(bomber.flameObj, {1.6f, 0.3f}, 1.1f);
  AddFlame(bomber.flameObj, {-1.5f, -0.2f}, 0.7f);
  AddSmoke(bomber.flameObj, 1.4f);
  bomber.flameObj->SetActive(false);
  return bomber;
}

void SugarPuff::SetUp() {
  InitBossStats(kDefaultBossNumber);
  explosionType = ExplosionTypeAir2;
  enemyCollisionRadius = 2;
  // Kept because the shield's tween runs stats.speed down to 0; the speed of the last state is
  // worked out from this copy.
  originalSpeed = stats.speed;
  mSk = Director().minionSidekick;

  globals.isBossMode = true;
  globals.LEFTBOUNDARY = globals.bossPosition.x - kArenaReach;
  globals.RIGHTBOUNDARY = globals.bossPosition.x + kArenaReach;
  PlaySound(AudioType::Enemy, "spIntro");
  SetPosition({PlayerPosition().x - 140_pt, globals.UPPERBOUNDARY + kHeightOverCeiling});
  StartBombing(kBombPeriod);
  scheduleUpdate = true;
}

void SugarPuff::Tick() {
  if (!scheduleUpdate) return;
  object.Translate({(movingLeft ? -stats.speed : stats.speed) * kUnitsPerSpeed * DeltaTime(), 0});
  // She turns only when past a wall, and each test sets a fixed direction instead of flipping it,
  // so being still outside on the next frame cannot turn her back.
  if (Position().x < globals.LEFTBOUNDARY - kLeftOvershoot) Face(false);
  if (Position().x > globals.RIGHTBOUNDARY + kRightOvershoot) Face(true);

  ReportPosition();
  if (DistanceSquared(Position(), PlayerPosition()) < enemyCollisionRadius) BurnPlayer(kContactDamagePerFrame);
}

void SugarPuff::Face(bool left) {
  movingLeft = left;
  SetRootScaleX(left ? -1 : 1);
}

void SugarPuff::StartBombing(float period) {
  Every(bombTimer, kFirstBombDelay, period, [this] { Shoot(); });
}

void SugarPuff::Shoot() {
  // Every eighth bomb is a sugar bomb: the count stands at 7, 15 and so on when one is due.
  const bool isSugarBomb = (bombCount + 1) % kBombsPerSugarBomb == 0;
  Bomb* bomb = DropBomb({.from = Position().xy() + Vec2{0, 0.2f},
                         .damage = stats.bulletDamage,
                         .drift = (movingLeft ? -stats.speed : stats.speed) * kBombDriftPerSpeed,
                         .radiusSQ = kBombRadiusSquared,
                         .picture = isSugarBomb ? "enemy_shots/bomb" : "sugar_puff_shots/bonbon",
                         .scale = isSugarBomb ? 1.6f : 1,
                         .isDestructable = isSugarBomb,
                         .explodesOnWater = true});
  // Getting no bomb leaves the count alone, so a sugar bomb that was due is tried again at the
  // next drop.
  if (!bomb) return;
  ++bombCount;
  if (movingLeft) bomb->object.SetRotation(-bomb->object.Rotation());
  PlaySoundAt("spShoot", Position());
  if (!isSugarBomb) return;

  bomb->runsEndFuncWhenHit = true;
  // The bomb may outlast her, hence the handle. The bullets fly either way, but the blast reaches
  // her only while boss mode is on.
  bomb->endFunc = [bomb, self = Handle(this)] {
    const Vec2 at = bomb->Position();
    if (!BurstSugarBomb(at)) return;
    if (self && globals.isBossMode) self->HandleBlast(at);
    PlaySoundAt(kBurstSound, at);
  };
}

bool SugarPuff::BurstSugarBomb(Vec2 at) {
  Explode(ExplosionTypeAoe, at, 3);
  // Higher up it only explodes. Near the lower boundary it also throws seven bullets in a half
  // circle, at 0, 30 and so on to 180 degrees.
  if (at.y >= kHighestFan) return true;
  for (int heading = 0; heading <= 180; heading += 30) {
    const Bullet* bullet = FireEnemyBullet({.from = at,
                                            .heading = static_cast<float>(heading),
                                            .range = 5000_pt,
                                            .seconds = 6,
                                            .damage = 30,
                                            .radius = 0.7f,
                                            .picture = "sugar_puff_shots/peppermint"});
    // The bullets already fired fly on, but the caller then skips the blast on her.
    if (!bullet) return false;
  }
  PlaySoundAt(kBurstSound, at);
  return true;
}

/// A blast never kills her: the next shot does.
void SugarPuff::HandleBlast(Vec2 blast) {
  if (Distance(blast, Position()) >= kBlastReach) return;
  dash->SetActive(false);
  dash->SetActive(true);
  dash->SetRotation(Heading(blast - Position().xy()));
  TakeHit(kBlastDamage);
}

// Gives true once health is below zero; exactly zero still leaves her alive. The shield is tested
// after the loss, so with a maximum of 1000 a hit that takes her from 500 to 440 raises it, and so
// does a fatal one from 500.
bool SugarPuff::TakeHit(float damage) {
  if (_currentState == STATES::STATE2) return false;
  LoseHealth(damage);
  if (_currentState == STATES::STATE1 && stats.health <= kShieldAt * stats.maxHealth) TurnShieldOn();
  if (stats.health >= 0) return false;
  globals.isBossMode = false;
  globals.bossPosition = {};
  return true;
}

void SugarPuff::TurnShieldOn() {
  // Bombs have a timer of their own and must be stopped apart from the tweens. She slows to a halt
  // in 0.2 seconds and only then taunts, while the routine counts from now.
  bombTimer.Kill();
  _currentState = STATES::STATE2;
  enemySprite->PlayThenLoop("shieldOn", "shield", kMoodTrack);
  Director().ShakeCamera(1, 5);
  ValueTo(stats.speed, 0, 0.2f).Play(tweenId).Call([this] { Taunt(); });
  Run(StateChangeRoutine(), tweenId);
}

void SugarPuff::Taunt() {
  enemySprite->timeScale = 1.5f;
  enemySprite->Play("flying");
  for (int taunt = 0; taunt < kTaunts; ++taunt) {
    enemySprite->Queue("flying2");
    enemySprite->Queue("flying");
  }
  // This also settles which way she sets off when the patrol resumes.
  Face(IsPlayerOnTheLeft());
}

// Counted from the raising of the shield: missiles at 3 seconds, descent from 24, open to hits
// again at 26.5, and the first new bomb at 28.
Routine SugarPuff::StateChangeRoutine() {
  co_await Seconds{3};
  ShootInvincibleMissiles();
  // With Tick at rest she neither patrols, burns the plane nor reports her position until she is
  // back down.
  scheduleUpdate = false;
  MoveBy(object, {0, kRetreatHeight}, 1).Play(tweenId);

  co_await Seconds{21};
  MoveBy(object, {0, -kRetreatHeight}, kReturnSeconds).Play(tweenId);

  co_await Seconds{kReturnSeconds};
  scheduleUpdate = true;
  stats.speed = originalSpeed + 2;
  _currentState = STATES::STATE3;
  StartBombing(kFastBombPeriod);
  enemySprite->timeScale = 1;
  enemySprite->Play("flying", kLoop);
  enemySprite->PlayThenLoop("shieldOff", "tantrum", kMoodTrack);
}

void SugarPuff::ShootInvincibleMissiles() const {
  for (int index = 0; index < kInvincibleMissiles; ++index) {
    HomingMissile* missile = LaunchHomingMissile({.from = Position(),
                                                  .heading = 360.0f * static_cast<float>(index) / kInvincibleMissiles,
                                                  .damage = 200,
                                                  .speed = 8,
                                                  .homingSeconds = 20,
                                                  .lifetime = 35,
                                                  .radiusSQ = kBombRadiusSquared,
                                                  .picture = "sugar_puff_shots/bonbon",
                                                  .isDestructable = false});
    if (!missile) return;
    missile->runsEndFuncWhenHit = true;
    missile->endFunc = [missile] { Explode(ExplosionTypeAir2, missile->Position(), 3); };
  }
}

// She leaves the list at the end of this frame, but the object lives on for the fall:
// Enemy::Destroy runs when its 15 seconds are over.
void SugarPuff::Destroy() {
  // The fatal hit may also have raised the shield.
  tweenId.Kill();
  bombTimer.Kill();
  // Tick would otherwise go on moving her sideways during the fall.
  isBoss = scheduleUpdate = false;
  healthBar->SetActive(false);
  LeaveListAtEndOfFrame();

  Face(IsPlayerOnTheLeft());
  // Bubble and temper play on their own track and would stay over the defeat animation.
  enemySprite->ClearTrack(kMoodTrack.track);
  enemySprite->Play("defeatTalk2", kLoop);
  const float tail = -SideOfPlayer();
  flameObj->SetActive(true);
  flameObj->SetScaleX(0.75f * tail);
  flameObj->SetRotation(10 * tail);
  MoveBy(object, {PlayerPosition().x, -kFallDepth}, kFallSeconds).Play().Call([this] { Enemy::Destroy(); });
  Run(PlayExplosions({.count = 20, .interval = 0.35f, .offset = {0.25f * tail, 0.25f}, .scale = 2}));
}

}  // namespace ww
