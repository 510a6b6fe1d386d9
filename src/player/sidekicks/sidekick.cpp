/*
 * Builds sidekicks by type and carries the behaviour they share: joining the mission, taking a
 * numbered slot around the plane and trailing after it. Create picks rig and class from kKinds;
 * Start then runs Init, followed by StartSidekick if StartWhenReady was called. SidekicksUpdate
 * moves nothing until scheduleUpdate is set, which Init does after kFollowDelay.
 */
#include "player/sidekicks/sidekick.h"

#include <array>

#include "core/globals.h"
#include "core/mission/game_manager.h"
#include "core/mission/game_shared_data.h"
#include "player/player_controller.h"
#include "player/sidekicks/catnobi_sidekick.h"
#include "player/sidekicks/mechanic.h"
#include "player/sidekicks/rocketeer.h"
#include "player/sidekicks/strummel.h"
#include "player/sidekicks/zapper.h"
#include "player/sidekicks/zid_edaru.h"

namespace ww {
namespace {

constexpr Vec2 kRingRadii{120_pt, 80_pt};
constexpr float kSlotDegrees = 60;
constexpr float kFollowDelay = 0.5f;
constexpr int kSortingOrder = -6;
/// At the rigs' full size the plane would cover part of a sidekick in its slot.
constexpr float kBodyScale = 0.8f;

struct KindTemplate {
  std::string_view rig;
  Sidekick& (*add)(Object&);
};

template <class T>
Sidekick& AddKind(Object& object) {
  return object.Add<T>();
}

/// By `SidekickType`.
constexpr std::array<KindTemplate, 6> kKinds = {{
    {"sidekick_zid_edaru", AddKind<ZidEdaru>},
    {"sidekick_rockem", AddKind<Rocketeer>},
    {"sidekick_fixit", AddKind<Mechanic>},
    {"sidekick_strummel", AddKind<Strummel>},
    {"sidekick_zapper", AddKind<Zapper>},
    {"sidekick_katlando", AddKind<CatnobiSidekick>},
}};

// The lookup throws for a type beyond the table, so a new SidekickType needs a row in kKinds, at
// the same place as in the enum.
const KindTemplate& TemplateOf(SidekickType type) { return kKinds.at(static_cast<size_t>(type)); }

}  // namespace

Sidekick& Sidekick::Create(SidekickType type, ObjectRef parent) {
  Assembly assembly;
  return TemplateOf(type).add(NewObject(RigOf(type), parent));
}

std::string_view Sidekick::RigOf(SidekickType type) { return TemplateOf(type).rig; }

Sidekick::Sidekick(SidekickType type) : player(&Plane()) {
  sidekickSkeleton = &object.AddChild<Skeleton>("Body", RigOf(type));
  sidekickSkeleton->SetSorting(SortingLayer::kPlayer, kSortingOrder);
  sidekickSkeleton->object.SetScale(kBodyScale);
  sidekickSkeleton->SetMix("select", "idle", 0.4f);
  Face(false);
}

void Sidekick::Start() {
  Init();
  if (startsWhenReady) StartSidekick();
}

void Sidekick::Init() {
  // Init may be called early and then again by Start; the exchange lets only the first call join
  // the list and take a number.
  if (std::exchange(isInitialized, true)) return;
  Pools().sidekicksList.push_back(this);
  sidekickNumber = ++globals.numberOfSideKicks;
  scheduleUpdate = false;
  After(*this, kFollowDelay, [this] { scheduleUpdate = true; });
  sidekickSkeleton->Play("menuIdle", kLoop);
  Face(false);
  SetStartingPosition();
}

void Sidekick::OnDestroy() {
  // The list belongs to the shared data, which may be gone before the sidekick is.
  if (GameSharedData::Instance) RemoveFrom(Pools().sidekicksList, *this);
}

bool Sidekick::MayShoot() { return globals.allowSidekickShoot && !globals.resetControls; }

Vec2 Sidekick::SlotPosition() const {
  // The ring turns with the plane. With the plane at 0 degrees, number 1 gets 60: it sits 120 *
  // 0.87 = 104 points left of the plane and 80 * 0.5 = 40 below. Number 7 would share that slot,
  // as six steps make a full circle.
  const float angle = player->RotationInDegrees() + kSlotDegrees * static_cast<float>(sidekickNumber);
  return player->Position().xy() - Vec2{SinDegrees(angle), CosDegrees(angle)} * kRingRadii;
}

void Sidekick::SetStartingPosition() { SetPosition(SlotPosition()); }

void Sidekick::SidekicksUpdate() {
  if (!scheduleUpdate) return;
  Vec2 target = SlotPosition();
  // Cats do not dive.
  if (player->Position().y <= Globals::LOWERBOUNDARY) target.y = Globals::LOWERBOUNDARY;
  // Covers a share of what is left, so it slows as it nears: at speed 1.5 and a frame of 0.02
  // seconds it closes 3 percent of the gap.
  SetPosition(Lerp(Position().xy(), target, speed * DeltaTime()));
}

}  // namespace ww
