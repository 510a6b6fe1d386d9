/*
 * Runs the swarm from its first bot to the waking of the portal. Init makes the portal and the
 * formation's skeleton with its states, then starts two timers, one that adds bots and one that
 * sets the state machine going. In each running frame the state is updated first, then contact
 * damage is dealt, then the attached bots are moved towards their bones. Events of the skeleton
 * switch sticking and damage on and off and set off the wall's shots.
 */
#include "bosses/bots/bot_controller.h"

#include "bosses/bots/bot_states.h"
#include "bosses/bots/portal.h"
#include "bosses/bots/tiny_bots.h"
#include "core/audio_manager.h"
#include "core/globals.h"
#include "core/mission/game_manager.h"
#include "core/mission/game_shared_data.h"
#include "enemies/steering.h"
#include "player/player_controller.h"

namespace ww {
namespace {
constexpr std::string_view kHum = "Tiny Bot - BG (loop)";
constexpr float kSpawnPeriod = 0.1f;
constexpr float kFirstFormationDelay = 0.75f;
constexpr float kContactDamagePerFrame = 20;

// The share of the way to its bone that a bot flies in a second.
constexpr float kNearBone = 175_pt;
// Multiplied by the frame time: at 60 frames a second, 15 covers a quarter of the remaining way in
// a frame, 10 a sixth and 1 a sixtieth.
constexpr float kNearRate = 15;
constexpr float kFarRate = 10;
constexpr float kOpeningRate = 1;

/// The formation's animations colour a bot through its bone's shear, which is too slight to be seen.
std::string_view MoodFor(float shear) { return shear == 0.1f ? "red" : shear == 0.2f ? "blur" : "blue"; }

template <class Visit>
void ForEachBot(Visit visit) {
  ForEachLive(Pools().enemyList, [&](Enemy& enemy) {
    if (auto* bot = dynamic_cast<TinyBots*>(&enemy)) visit(*bot);
  });
}
}  // namespace

BotController& BotController::Create() { return NewObject("BotController").Add<BotController>(); }

void BotController::Init() {
  InitPortal();
  InitFormation();
  botsContainer = &NewObject("TinyBotsContainer");
  PlaySound(AudioType::Loop, kHum);
  scheduleUpdate = true;
  Every(schedulerId, kSpawnPeriod, kSpawnPeriod, [this] { SpawnBot(); });
  After(schedulerId, kFirstFormationDelay, [this] { EndAnimation(); });
}

void BotController::InitPortal() {
  portal = &Portal::Create();
  portal->Init();
  portal->SetEnemyDifficulty();
  globals.bossPosition = portal->Position().xy() + Vec2{0, 2};
}

void BotController::InitFormation() {
  _botParent = &NewObject("BotFormation").Add<Skeleton>("swarm_formation", "hammer");
  rootBone = _botParent->FindBone("root");
  for (size_t number = 0; number < bones.size(); ++number) {
    bones[number] = _botParent->FindBone(Format("bone{}", number));
  }
  // These events change both flags together, but SetStickyBot and TankSplash change only stick, so
  // bots can sit on their bones without dealing damage.
  _botParent->OnEvent(*this, "dmgOn", [this] { stick = _allowBotCollisionDamaage = true; });
  _botParent->OnEvent(*this, "dmgOff", [this] { stick = _allowBotCollisionDamaage = false; });
  _botParent->OnEvent(*this, "wallShoot", [this] { WallShoot(); });

  _botStateMachine.AddState<BotStateIdle>(*this);
  _botStateMachine.AddState<BotStateWall>(*this);
  _botStateMachine.AddState<BotStateHammer>(*this);
  _botStateMachine.AddState<BotStateStar>(*this);
  _botStateMachine.AddState<BotStateTank>(*this);
  _botStateMachine.AddState<BotStateCircle>(*this);
}

void BotController::OnDestroy() {
  if (AudioManager::instance) StopSound(kHum);
}

void BotController::EndAnimation() {
  _botStateMachine.SetState<BotStateIdle>();
  // From here on, bots far from their bones fly at kFarRate instead of kOpeningRate.
  isEndAnimation = true;
}

std::string_view BotController::Formation() const {
  const State* state = _botStateMachine.GetState();
  return state ? state->GetStateType() : std::string_view{};
}

void BotController::SpawnBot() {
  const auto alive = std::ssize(Pools().enemyList);
  if (totalBots > TOTAL_BOTS) {
    // After the last spawn the timer keeps running just to watch for the list to empty.
    if (alive == 0) HandOverToPortal();
    return;
  }
  // A skipped turn is not counted, so the swarm is refilled a tenth of a second or so after a
  // loss.
  if (alive >= kBones) return;

  ++totalBots;
  TinyBots& bot = TinyBots::Create();
  bot.Init();
  bot.object.SetParent(botsContainer);
  bot.SetPosition(portal->PortalMid);

  // A new bot holds bone 0, so it keeps that one only when all the others are taken.
  RefreshBoneArray();
  // With bones 0, 1 and 3 held, this finds 2.
  const auto free = std::ranges::find(boneArray, false);
  if (free != boneArray.end()) bot.AssignBone(static_cast<int>(free - boneArray.begin()));
}

void BotController::RefreshBoneArray() {
  // Rebuilt from the live bots each time, so the bone of a dead one becomes free without anyone
  // reporting it.
  boneArray.fill(false);
  ForEachBot([this](const TinyBots& bot) { boneArray[static_cast<size_t>(bot.GetBoneAssigned())] = true; });
}

void BotController::HandOverToPortal() {
  portal->StartPortal();
  schedulerId.Kill();
  // The ring's state would stop this timer as it ends, but with updates off no state ends any
  // more.
  circleShoot.Kill();
  scheduleUpdate = false;
}

void BotController::Update() {
  // Contact damage is a fixed amount per frame, so it must not be dealt while the clock stands
  // still.
  if (!scheduleUpdate || DeltaTime() == 0) return;
  _botStateMachine.UpdateWithDeltaTime();
  if (_allowBotCollisionDamaage) CollisionDamage();
  ForEachBot([this](TinyBots& bot) {
    if (bot.AttachToBone) Place(bot);
  });
}

void BotController::CollisionDamage() const {
  ForEachLive(Pools().enemyList, [](const Enemy& enemy) {
    if (DistanceSquared(PlayerPosition(), enemy.Position()) < enemy.enemyCollisionRadius) {
      // Each enemy in reach hits separately: two of them send 40 in one frame.
      Plane().GotHit(kContactDamagePerFrame);
    }
  });
}

void BotController::Place(TinyBots& bot) const {
  const Bone& bone = bones[static_cast<size_t>(bot.GetBoneAssigned())];
  const Vec2 post = bone.WorldPosition();
  const Vec2 at = bot.Position();
  const float rate = Distance(at, post) <= kNearBone ? kNearRate : isEndAnimation ? kFarRate : kOpeningRate;
  bot.SetPosition(stick ? post : Lerp(at, post, rate * DeltaTime()));
  bot.object.SetRotation(bone.WorldHeading());
  // The root's scale is multiplied in, so a bone at scale 1 under a root at 1.5 gives a bot at
  // 1.5.
  bot.object.SetScale(bone.Scale().x * rootBone.Scale().x);
  bot.ShowMood(MoodFor(bone.ShearX()));
}

}  // namespace ww
