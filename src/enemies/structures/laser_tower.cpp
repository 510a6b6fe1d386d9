/*
 * Sets the tower up either as the bare, sleeping target of the first flight's lesson or as a
 * shielded objective with a generator. As an objective its beam is switched by events of the
 * looping animation, and while it is on, each tick burns a plane that is close enough in x. The
 * lesson instead watches for the plane and moves it to a firing position. Report, run on removal,
 * either takes the tutorial further or completes the mission.
 */
#include "enemies/structures/laser_tower.h"

#include "core/data/game_data.h"
#include "core/events.h"
#include "core/globals.h"
#include "core/mission/mission_manager.h"
#include "core/observer.h"
#include "enemies/attacks/enemy_fire.h"
#include "enemies/health_bar.h"
#include "enemies/steering.h"
#include "enemies/structures/generator.h"
#include "mission_ui/tutorial/controls_tutorial_manager.h"
#include "player/player_controller.h"
#include "player/player_ping.h"

namespace ww {
namespace {
constexpr int kLaserBaseMission = 15;
constexpr float kLessonX = 8000_pt;
/// Where the plane is held for the shooting lesson, from the tower's foot.
constexpr Vec2 kFiringPost{-700_pt, 550_pt};
constexpr float kOutOfPlay = 800000_pt;
constexpr float kStagePlacementSeconds = 1.5f;

void Teach(TutorialState lesson) { Director().controlsTutorialManager->ChangeState(lesson); }
}  // namespace

LaserTower& LaserTower::Create(ObjectRef parent) {
  Assembly assembly;
  auto& tower = NewObject("LaserTower", parent).Add<LaserTower>();
  tower.BuildTower("laser_tower", 8.2f);
  tower.BuildShield();
  tower.AddHiddenFlames({0.5f, 2.6f}, 1.6f);
  return tower;
}

void LaserTower::SetUp() {
  Attributes values = UsualStats(10000);
  // Dealt on each tick under the beam, so it replaces the damage of UsualStats, which grows by 50
  // a rank.
  values.bulletDamage = 3;
  SetStats(values);
  ++globals.numberOfEnemies;
  IsFirstFlight() ? SetUpAsLesson() : SetUpAsObjective();
  Observer::RegisterCustomEvent(*this, events::kDestroyTowerOnSkipTutorial, [this] { Destroy(); });
  additionalOnDestroy.Listen(*this, [this] { Report(); });
}

void LaserTower::SetUpAsLesson() {
  globals.zoomValueWhileGame = 200_pt;
  isTutorialTower = true;
  _allowKillPoint = false;
  // With the shield gone from the start, ShieldedTower::Tick returns early: OnShieldDown does not
  // run in the lesson, and the generator stays hidden.
  RemoveShield();
  StandAt(kLessonX);
  enemySprite->Play("asleep", kLoop);
  AddMarkersShortly();
}

void LaserTower::SetUpAsObjective() {
  globals.zoomValueWhileGame = 500_pt;
  isLaserBase = Save().currentMission == kLaserBaseMission;
  TakeStand();
  enemySprite->Play("idleShield", kLoop);
  OnAnimationEvent("shoot", [this] { beamIsOn = true; });
  OnAnimationEvent("shootOff", [this] { beamIsOn = false; });
  StartGenerator();
  if (Mission().missionType != MissionType::Stages) return;

  // The stage has yet to move the tower to its place.
  generator->object.SetLocalX(kOutOfPlay);
  After(generator->schedulerId, kStagePlacementSeconds, [this] { generator->object.SetLocalX(kGeneratorDistance); });
}

void LaserTower::Tick() {
  if (globals.isTutorial) WatchForPupil();
  // Comes before the beam check: in the tick when the shield falls, OnShieldDown clears beamIsOn
  // and no burn follows.
  ShieldedTower::Tick();
  if (beamIsOn) Shoot();
}

void LaserTower::WatchForPupil() {
  // The movement lock is what keeps a lesson under way from being started again on the next tick.
  // With the tower at 8000 pt, the plane sets it off past 7300 pt.
  if (globals.lockPlayerMovementForTutorial || PlayerPosition().x <= Position().x + kFiringPost.x) return;
  Teach(TutorialState::LockPlayerMovement);
  After(tweenId, 1, [this] {
    MoveTo(player, Position() + kFiringPost, 1.5f).Play(player->tweenId);
    SetAllowPing(false, PINGTYPE::MISSION_AHEAD);
    Teach(TutorialState::Shooting);
  });
}

void LaserTower::OnShieldDown() {
  healthBar->SetActive(true);
  enemySprite->Play("idle", kLoop);
  // The shield can fall between shoot and shootOff, and the idleShield animation, replaced just
  // above, would then not get to send the second.
  beamIsOn = false;
  PlayerPing& marker = AddMarkers();
  Highlight(marker);
  marker.SetPing(!globals.isTutorial);
}

void LaserTower::Shoot() {
  if (IsPlayerFlying() && std::abs(PlayerPosition().x - Position().x) < kBeamReach) BurnPlayer(stats.bulletDamage);
}

void LaserTower::Destroy() {
  if (IsFirstFlight()) globals.enemyKilledCountInTutorial = 0;
  Tower::Destroy();
}

void LaserTower::Report() {
  if (!IsObjectiveMission(MissionType::LaserTower) && !IsObjectiveMission(MissionType::EnemyLaserBase)) return;
  if (IsFirstFlight()) {
    Teach(TutorialState::Aim_Assist_Rotation);
    Director().controlsTutorialManager->isLaserTowerDestroyed = true;
  } else {
    Mission().MissionComplete();
    Mission().Location = {};
  }
}

}  // namespace ww
