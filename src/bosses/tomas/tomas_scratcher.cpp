/*
 * Runs the car boss through phases that follow his health. TakeHit takes the damage, and
 * AdvancePhase then compares what is left with the limit of the current state; in State3 it is
 * Tick instead that moves him on, once the field is empty but for him. The phase methods set the
 * state, play the change and put their delayed steps on schedulerId, while missileTimer paces the
 * missiles, so Destroy has to kill both. allowDamage turns hits away, and as the phase check sits
 * behind it, no health limit is tested while it is false.
 */
#include "bosses/tomas/tomas_scratcher.h"

#include "bosses/tomas/target_marker.h"
#include "core/audio_manager.h"
#include "core/events.h"
#include "core/globals.h"
#include "core/mission/game_manager.h"
#include "core/mission/game_shared_data.h"
#include "core/observer.h"
#include "enemies/attacks/enemy_effects.h"
#include "enemies/attacks/enemy_fire.h"
#include "enemies/health_bar.h"
#include "enemies/steering.h"
#include "player/player_controller.h"

namespace ww {
namespace {
constexpr int kBossNumber = 5;
constexpr float kEntrySeconds = 1.7f;
constexpr float kBombardmentHeight = 700_pt;
constexpr float kWithdrawal = 1300_pt;

// How often "changeState" is played, and how long he is safe.
constexpr int kLongChange = 11;
constexpr int kShortChange = 6;
constexpr float kChangeSeconds = 3;
constexpr int kLookTrack = 1;

/// The muzzle bone is turned this far from the barrel.
constexpr float kMuzzleSkew = 10;
// Drawn for each axis by itself, so a mark lies at most about 566 pt from the plane, inside the
// blast radius of 600 pt: a pilot who stays put is within reach.
constexpr float kMissileScatter = 400_pt;
constexpr float kMissileSpeed = 1000_pt;
constexpr float kMissileDamage = 150;
constexpr float kBlastScale = 6;

Skeleton& AddHiddenEffect(Object& owner, std::string_view name, std::string_view rig) {
  Skeleton& effect = owner.AddChild<Skeleton>(name, rig);
  effect.SetSorting(SortingLayer::kEnemies, 25);
  effect.SetActive(false);
  return effect;
}

/// Shows an effect where it will stay, however its owner moves on.
void ShowInWorld(Skeleton& effect, Vec2 at) {
  effect.object.SetParent(nullptr);
  effect.SetPosition(at);
  effect.SetActive(true);
}

void Encourage(TomasMinnion* minion) {
  if (!minion) return;
  minion->CycleShoot();
  minion->CreateHealthbars();
}
}  // namespace

TomasScratcher& TomasScratcher::Create() {
  Assembly assembly;
  TomasScratcher& boss = NewObject("TomasScratcher").Add<TomasScratcher>();
  boss.BuildBody({.rig = "tomas", .animation = "idle", .healthBarAt = Vec2{-0.4f, -2.3f}, .healthBarScale = 1.3f});
  boss.UseHitShape("box", HitTest::kBounds);
  boss.blast = &AddHiddenEffect(boss.object, "Blast", "tomas_blast");
  boss.explosion = &AddHiddenEffect(boss.object, "Explosion", "burst");
  boss.flameAnim = &AddFlame(boss, {}, 1.1f);
  boss.flameAnim->object.Add<BoneFollower>(*boss.enemySprite, "blower");
  boss.flameAnim->SetActive(false);
  return boss;
}

void TomasScratcher::SetUp() {
  InitBossStats(kBossNumber);
  SetPosition({PlayerPosition().x + 1500_pt, 500_pt});
  globals.LEFTBOUNDARY = globals.RIGHTBOUNDARY - 1800_pt;

  for (std::string_view pose : {"shootUp1", "shootDown1"}) {
    enemySprite->SetMix("idle", pose, 0.3f);
    enemySprite->SetMix(pose, "idle", 0.3f);
  }
  enemySprite->Play("entry");
  After(schedulerId, 0.165f, [] { PlaySound(AudioType::Enemy, "mafiaIntro"); });
  // Hits count only once the entry is over; the shooting loop starts two seconds later, 3.7
  // seconds after the set-up.
  After(schedulerId, kEntrySeconds, [this] {
    ChangeStatesCall(MK_States::Aim1);
    allowDamage = true;
  });

  OnAnimationEvent("shoot", [this] { Shoot(); });
  OnAnimationEvent("jump", [this] {
    BuildArena();
    Jump();
  });
  OnAnimationEvent("explosion", [this] { ShowExplosion(); });
  Observer::RegisterCustomEvent(*this, events::kTurboDead, [this] { isTurboDead = true; });
  Observer::RegisterCustomEvent(*this, events::kSparkyDead, [this] { isSparkyDead = true; });
  scheduleUpdate = true;
}

void TomasScratcher::BuildArena() {
  const float x = BonePosition("car").x;
  globals.LEFTBOUNDARY = x - 2300_pt;
  globals.RIGHTBOUNDARY = x - 400_pt;
}

void TomasScratcher::Jump() { MoveBy(object, {0, 300_pt}, 12).Play(tweenId); }

void TomasScratcher::Tick() {
  if (!scheduleUpdate) return;
  globals.bossPosition = BonePosition("car");
  const auto aim = [this] { enemySprite->FindBone("gunArm").SetRotation(AimAtPlayer(Position())); };
  // Covers a share of the remaining height each second, so he slows down as he nears it;
  // chaseSpeed is that share.
  const auto makeFor = [this](float y) { object.Translate({0, (y - Position().y) * chaseSpeed * DeltaTime()}); };

  switch (_currentState) {
    case MK_States::idle: break;
    case MK_States::Aim1:
    case MK_States::Aim2: aim(); break;
    case MK_States::State1:
    case MK_States::State4:
      aim();
      makeFor(PlayerPosition().y);
      break;
    case MK_States::State2: makeFor(kBombardmentHeight); break;
    case MK_States::State3:
      // He is on the list himself, so a single entry means that no other enemy is left.
      if (Pools().enemyList.size() == 1) Return();
      break;
  }
}

void TomasScratcher::ChangeStatesCall(MK_States state) {
  _currentState = state;
  if (state == MK_States::Aim1) After(schedulerId, 2, [this] { enemySprite->Play("aimShoot", kLoop); });
}

bool TomasScratcher::TakeHit(float damage) {
  if (!allowDamage) return false;
  RevealHealthBar();
  LoseHealth(damage);
  // Phases come before the death report, so even a fatal hit may start one; Destroy then kills its
  // timers.
  AdvancePhase();
  return ReportIfDead();
}

void TomasScratcher::AdvancePhase() {
  const auto leaves = [this](MK_States state, float below) {
    if (_currentState != state || HealthFraction() >= below) return false;
    AnnouncePhase();
    return true;
  };
  // One heavy hit may take him through the last three at once.
  if (leaves(MK_States::Aim1, 0.9f)) CallHenchmen();
  // Coming from Aim1 this cannot match at once, as CallHenchmen has just set idle: a hit from 95%
  // to 80% leaves the chase to the next hit that counts. From Aim2, a drop to 30% passes through
  // State1 and State2 within this one call.
  if (leaves(MK_States::Aim2, 0.82f)) StartChase();
  if (leaves(MK_States::State1, 0.65f)) StartBombardment();
  if (leaves(MK_States::State2, 0.35f)) Withdraw();
}

void TomasScratcher::CallHenchmen() {
  _currentState = MK_States::idle;
  Transform(kLongChange, "aimShoot", "annoyed");
  // After 3 seconds he aims again and the henchmen arrive; only after 6 can he be hurt.
  Sequence(schedulerId)
      .Wait(kChangeSeconds)
      .Call([this] {
        ChangeStatesCall(MK_States::Aim2);
        _turbo = SpawnMinion(TomasMinnion::MinionType::TURBO);
        _sparky = SpawnMinion(TomasMinnion::MinionType::SPARKY);
      })
      .Wait(kChangeSeconds)
      .Call([this] { allowDamage = true; });
}

void TomasScratcher::StartChase() {
  _currentState = MK_States::State1;
  enemySprite->Play("souped", kLoop, {.track = kLookTrack});
  SpeedUpChase(2);
}

void TomasScratcher::StartBombardment() {
  _currentState = MK_States::State2;
  FireMissilesEvery(1.5f);
  Transform(kShortChange, "idle", "armed");
  After(schedulerId, kChangeSeconds, [this] { allowDamage = true; });
}

void TomasScratcher::Withdraw() {
  _currentState = MK_States::State3;
  // No new marks appear while he is away, but a missile already marked still leaves, since its
  // launch waits on schedulerId.
  missileTimer.Kill();
  for (TomasMinnion* minion : {_turbo, _sparky}) {
    if (minion) minion->SetNodeToFollow(nullptr);
  }
  Transform(kShortChange, "idle", "wrecked");
  // Turbo gets his extra volleys after 2 seconds, Sparky after 3.25. Only at that later moment can
  // shots hit either of them, so shooting them cannot call the boss back before he has finished
  // withdrawing.
  Sequence(schedulerId)
      .Wait(2)
      .Call([this] {
        SetRootScaleX(-1);
        Encourage(_turbo);
      })
      .Then(MoveBy(object, {kWithdrawal, 0}, 1.25f).Ease(kInSine))
      .Call([this] {
        ExposeMinions();
        Encourage(_sparky);
      });
}

void TomasScratcher::Return() {
  _currentState = MK_States::State4;
  SetRootScaleX(1);
  MoveBy(object, {-kWithdrawal, 0}, 2).Ease(kOutSine).Play(tweenId);
  PlayChange(kLongChange, "aimShoot", "wrecked");
  SpeedUpChase(1);
  After(schedulerId, kChangeSeconds, [this] {
    FireMissilesEvery(1.65f);
    allowDamage = true;
  });
}

void TomasScratcher::Transform(int repeats, std::string_view thenLoop, std::string_view look) {
  // Each caller has to see that allowDamage is set again later, or he would stay immune for good.
  allowDamage = false;
  PlayChange(repeats, thenLoop, look);
}

void TomasScratcher::PlayChange(int repeats, std::string_view thenLoop, std::string_view look) {
  enemySprite->Play("changeState");
  // The first play is already running, so 6 repeats put five more in the queue.
  for (int played = 1; played < repeats; ++played) enemySprite->Queue("changeState");
  enemySprite->Queue(thenLoop, kLoop);
  enemySprite->Play(look, kLoop, {.track = kLookTrack});
}

void TomasScratcher::SpeedUpChase(float rate) {
  // Each call starts over from 0, so he creeps at first and has his full pace only after ten
  // seconds.
  Interpolate(0, rate, 10, [this](float value) { chaseSpeed = value; }).Play(tweenId);
}

TomasMinnion* TomasScratcher::SpawnMinion(TomasMinnion::MinionType type) {
  TomasMinnion* minion = Director().Spawn<TomasMinnion>("TOMASMINION");
  if (!minion) return nullptr;
  minion->SetNodeToFollow(object);
  minion->SetPosition({globals.RIGHTBOUNDARY + 500_pt, minion->Position().y});
  minion->SetMinionType(type);
  minion->CycleShoot();
  // Thirty degrees on from the default that Turbo keeps, so the two have places of their own
  // beside the car.
  if (type == TomasMinnion::MinionType::SPARKY) minion->angleOffset = 120;
  return minion;
}

void TomasScratcher::ExposeMinions() {
  for (TomasMinnion* minion : {_turbo, _sparky}) {
    if (minion) minion->isCheckCollision = true;
  }
}

void TomasScratcher::Shoot() {
  const Bone muzzle = enemySprite->FindBone("fire");
  const Bullet* bullet = FireEnemyBullet({.from = muzzle.WorldPosition(),
                                          .heading = muzzle.WorldHeading() + kMuzzleSkew,
                                          .range = 4000_pt,
                                          .seconds = 2,
                                          .damage = stats.bulletDamage,
                                          .radius = 0.5f,
                                          .picture = "enemy_shots/dart"});
  if (bullet && soundCounter++ % 2 == 0) PlaySound(AudioType::Enemy, "spikyShoot");
}

void TomasScratcher::FireMissilesEvery(float seconds) {
  Every(missileTimer, 0, seconds, [this] { ShootExplosiveMissile(); });
}

void TomasScratcher::ShootExplosiveMissile() {
  const Vec2 target = PlayerPosition() + Vec2{RandomRange(-1, 1), RandomRange(-1, 1)} * kMissileScatter;
  // The flight is reckoned from where he is now: for a mark 1000 pt away the marker allows 1.2
  // seconds of warning and one of flight.
  TargetMarker::Create(target, Distance(target, Position()) / kMissileSpeed);
  After(schedulerId, TargetMarker::kWarningSeconds, [this, target] { LaunchMissile(target); });
}

void TomasScratcher::LaunchMissile(Vec2 target) {
  // Measured anew, as he may have moved during the warning. It serves as both lifetime and tween
  // length, so the missile expires on its mark.
  const float seconds = Distance(target, Position()) / kMissileSpeed;
  HomingMissile* missile = LaunchHomingMissile({.from = Position(),
                                                .heading = Heading(target - Position().xy()),
                                                .damage = kMissileDamage,
                                                .lifetime = seconds,
                                                .radiusSQ = 0.1f,
                                                .picture = "tomas_shots/cigar",
                                                .smokes = true,
                                                .isDestructable = false});
  if (!missile) return;
  // It does not steer, but is carried to its mark.
  missile->scheduleUpdate = false;
  MoveTo(missile, target, seconds).Play(missile->tweenId);
  missile->createExplosion = true;
  // He may be gone by the time it lands; then there is neither blast nor damage.
  missile->endFunc = [self = Handle<TomasScratcher>(this), missile] {
    if (self) self->Blast(missile->Position());
  };
}

void TomasScratcher::Blast(Vec2 at) {
  ShowInWorld(*blast, at - Vec2{0, 30_pt});
  blast->Play("rocketBlast", kLoop);
  blast->color = kWhite;
  Sequence(*blast).Wait(0.1f).Then(FadeTo(blast, 0, 0.1f));
  // Growth runs beside the fade and both end at 0.2 seconds. A moment later the shared effect is
  // shrunk to nothing and hidden, so that the next blast grows from zero.
  Sequence(*blast).Then(ScaleTo(blast, kBlastScale, 0.2f)).Wait(0.1f).Call([effect = blast] {
    effect->object.SetScale(0);
    effect->SetActive(false);
  });
  // Damage is the same anywhere inside the radius, with no falling off towards the edge.
  if (player->canHit && Distance(PlayerPosition(), at) < TargetMarker::kBlastRadius)
    player->GotHit(kMissileDamage, true);
}

void TomasScratcher::ShowExplosion() {
  const Vec2 above = Position().xy() + Vec2{0, 200_pt};
  ShowInWorld(*explosion, above);
  explosion->object.SetScale(1.5f);
  explosion->Play("explosion7");
  After(*explosion, 1.5f, [effect = explosion] { effect->SetActive(false); });
  Explode(ExplosionTypeShip, above, 1.5f, 1, 1.5f);
  Director().ShakeCamera(0.1f, 8);
}

void TomasScratcher::Destroy() {
  // With Tick stopped he no longer chases the plane, and further hits are ignored while he sinks.
  allowDamage = scheduleUpdate = false;
  // This also drops missiles that were marked but have not left yet.
  schedulerId.Kill();
  missileTimer.Kill();
  // Henchmen who outlive him would otherwise be proof against shots for good.
  ExposeMinions();
  // His wreck stays, but no longer counts: a survival wave that waits for the field to clear would wait for ever.
  LeaveListAtEndOfFrame();

  if (IsSurvivalGame()) RemoveWalls();
  globals.RIGHTBOUNDARY += 1000_pt;

  healthBar->SetActive(false);
  // Tweens go first, as one still running on the sprite could undo the tint set next.
  KillTweens(*enemySprite);
  enemySprite->tint = kWhite;
  enemySprite->Play("death");
  flameAnim->SetActive(true);
  MoveBy(object, {-300_pt, -600_pt}, 25).Play(tweenId);
  Director().ShakeCamera(100_pt, 0);
  Run(PlayExplosions(kOpeningBursts));
}

}  // namespace ww
