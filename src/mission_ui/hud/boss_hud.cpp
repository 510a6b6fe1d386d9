/*
 * Drives a boss's health bar, made of a frame, a matching glow and a face. It waits at scale zero
 * until kInitBossHud runs Init, or until SetDragonSkin brings it in as a second bar; both go
 * through Reveal, which also subscribes to changes of phase. From then on Update turns the health
 * of _enemy into a position on the frame's path.
 */
#include "mission_ui/hud/boss_hud.h"

#include "core/events.h"
#include "core/globals.h"
#include "core/observer.h"
#include "enemies/enemy.h"
#include "engine/render/foresight.h"
#include "mission_ui/dialogue/portraits.h"

namespace ww {
namespace {

// The change and the glow have tracks of their own, so playing one does not replace the other.
constexpr int kChangeTrack = 2;
constexpr int kGlowTrack = 3;
constexpr std::string_view kBar = "healthBarPath";

/// Small, since some bosses fly along the top edge.
constexpr float kBarScale = 0.66f;
/// At (0, 0) a bar has its medallion here, in the second row; the first row is `kFirstRowY` above.
constexpr Vec2 kMedallion{-40, -100};
constexpr float kFirstRowY = 62;
constexpr float kAboveTheEdgeY = 150;
constexpr float kEntrySeconds = 0.6f;

// `event` selects the portrait rig. Two entries share event 9, so portraitSkin tells their faces
// apart; when it is empty, no skin is set on the face.
struct BossSkin {
  std::string_view name;
  int event;
  std::string_view portraitSkin = {};
};

constexpr BossSkin kSkins[] = {
    {"Spiky", 1},
    {"Hollisk", 2},
    {"SugarPuff", 3},
    {"BarkMeow", 4},
    {"Tomas", 5},
    {"Maximus", 6},
    {"ZadavaRez", 7},
    {"Sentinel", 8},
    {"Zeduzad1", 9, "dragonGreen"},
    {"Zeduzad2", 9, "dragonBlue"},
    {"Bots", 10},
    {"Okto-Puss", 12},
};

}  // namespace

void BossHud::Foresee(int event) {
  ForeseeRig("boss_bar");
  ForeseeRig(portraits::OfEvent(event));
}

BossHud& BossHud::Create(ObjectRef canvas) {
  Assembly assembly;
  // Scaled to nothing and not hidden, because it must be enabled for OnEnable to register the
  // listener that reveals it.
  Box box = Box("BossHud").In(canvas).At(anchor::kTopRight, {0, kFirstRowY}).Scale(0).With<BossHud>();
  BossHud& bar = box.Get<BossHud>();
  Box face = portraits::Face({}, 60, {}).At({0, -2});
  Box("Bar")
      .In(box)
      .At(kMedallion)
      .Scale(kBarScale)
      .Children({
          Box("Glow").Rig("boss_bar").As(bar.bossHudGlow),
          Box("Frame").Rig("boss_bar").As(bar._mainHud),
          face,
      });
  bar.face = face.Get().GetInChildren<Skeleton>();
  bar._mainHud->SetPathPosition(kBar, 1);
  return bar;
}

void BossHud::OnEnable() {
  Observer::RegisterCustomEvent(whileEnabled, events::kInitBossHud, [this] { Init(); });
}

void BossHud::OnDisable() { whileEnabled.Kill(); }

void BossHud::SetSkin(std::string_view skinName) {
  _skinName = skinName;
  _mainHud->SetSkin(skinName);
  // A second bar has its glow switched off before this call, so only its frame is dressed.
  if (bossHudGlow->IsActive()) bossHudGlow->SetSkin(skinName);

  const BossSkin* skin = std::ranges::find(kSkins, skinName, &BossSkin::name);
  // A name outside the table still sets the frame's skin, but the face stays as it was.
  if (skin == std::end(kSkins)) return;
  face->SetRig(portraits::OfEvent(skin->event));
  if (!skin->portraitSkin.empty()) face->SetSkin(skin->portraitSkin);
  face->Play("face", kLoop);
}

void BossHud::Init() {
  Reveal();
  for (Skeleton* frame : {_mainHud, bossHudGlow}) frame->Play("Glow", kLoop, {.track = kGlowTrack});
  // Starts above its resting place and drops from 150 to 62, overshooting a little because of the
  // ease.
  object.SetLocalY(kAboveTheEdgeY);
  MoveLocalYTo(object, kFirstRowY, kEntrySeconds).Ease(kOutBack).Play();
  if (!_enemy) SetActive(false);
}

void BossHud::SetDragonSkin(Enemy& enemy, std::string_view skinName) {
  // Drops the wait for kInitBossHud, since a later Init would move this bar up into the first row.
  whileEnabled.Kill();
  bossHudGlow->SetActive(false);
  _enemy = &enemy;
  SetSkin(skinName);
  Reveal();
  // The origin is the second row, 62 below the first bar.
  object.SetLocalPosition({});
}

void BossHud::Reveal() {
  object.SetScale(1);
  _mainHud->ClearAttachment("Brisquet_Boss_HUD_Glow");
  // Registered on the component, not on whileEnabled, which SetDragonSkin kills.
  Observer::RegisterCustomEvent(*this, events::kChangeBossState, [this] {
    for (Skeleton* frame : {_mainHud, bossHudGlow}) {
      if (frame->IsActive()) frame->Play(_skinName + "Change", kOnce, {.track = kChangeTrack});
    }
  });
}

void BossHud::Update() {
  if (!_enemy) return;
  // The blow that ends the fight must still empty the bar.
  const float health = Fraction(_enemy->stats.health, _enemy->stats.maxHealth);
  // Health of 30 out of 120 puts the bar at 0.25. Outside boss mode it keeps its last position
  // unless the health is gone.
  if (globals.isBossMode || health <= 0) _mainHud->SetPathPosition(kBar, health);
}

void BossHUD::Start() {
  Observer::RegisterCustomEvent(*this, events::kChangeBossState, [] {});
}

}  // namespace ww
