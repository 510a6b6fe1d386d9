/*
 * Stages a boss's entrance: a banner attached to the boss, with a burst, hearts or a splash and
 * perhaps a name, which shrinks away after a set time. The Create functions build the objects,
 * while Show and its helpers fetch the extra pieces from the director by name. A piece that the
 * director does not supply is left out, and the rest still plays.
 */
#include "bosses/boss_entry.h"

#include "core/mission/game_manager.h"
#include "engine/render/foresight.h"

namespace ww {
namespace {
constexpr int kBehindTheBoss = -100;
constexpr int kNameOrder = 100;
/// Nearly all of the banner's life passes in slow motion.
constexpr float kBurstSpeed = 6;
constexpr float kShrinkSeconds = 0.1f;
constexpr Vec2 kNamePosition{0, -1.11f};
constexpr float kNameDelay = 0.2f;
constexpr float kNameGrowSeconds = 0.03f;
constexpr TextStyle kNameStyle{.size = 0.5f, .color = Color::Hex(0xffe27a), .outline = 0.16f};
// A name of ten letters gives a ribbon scale of 0.3 + 10 * 0.07 = 1.
constexpr float kRibbonWidthPerLetter = 0.07f;
constexpr float kRibbonMargin = 0.3f;

/// A one-shot effect on the boss.
struct Flourish {
  std::string_view name;
  float speed;
  Vec2 scale;
  Vec2 offset = {};
  float seconds;
  SortingLayer layer = SortingLayer::kForeground;
  int order;
};

// The speed applies to the animation and not to the lifetime, so 0.25 s shows its first 0.625 s.
constexpr Flourish kHeartsInFront{
    .name = "HeartExplosion", .speed = 2.5f, .scale = {0.35f, 0.35f}, .seconds = 0.25f, .order = 50};
constexpr Flourish kHeartsBehind{.name = "HeartExplosion",
                                 .speed = 2.5f,
                                 .scale = {0.35f, 0.35f},
                                 .seconds = 0.5f,
                                 .layer = SortingLayer::kEnemies,
                                 .order = kBehindTheBoss};
constexpr Flourish kSplash{
    .name = "WaterEntry", .speed = 2, .scale = {1.4f, 0.75f}, .offset = {2.99f, -1.16f}, .seconds = 0.35f, .order = -1};

// The effect hangs on the boss and not on the banner, so it follows him but keeps its own scale
// and lifetime when the banner shrinks.
void Play(const Flourish& flourish, ObjectRef boss) {
  Skeleton* effect = Director().Instantiate<Skeleton>(flourish.name);
  if (!effect) return;
  effect->object.SetParent(boss);
  effect->object.SetLocalPosition(flourish.offset);
  effect->object.SetScale(flourish.scale);
  effect->SetSorting(flourish.layer, flourish.order);
  effect->timeScale = flourish.speed;
  effect->Play("entry");
  effect->object.DestroyAfter(flourish.seconds);
}
}  // namespace

BossEntry& BossEntry::Create() {
  Assembly assembly;
  BossEntry& entry = NewObject("BossEntry").Add<BossEntry>();
  entry.burst = &entry.object.Add<Skeleton>("boss_entry");
  entry.burst->SetSorting(SortingLayer::kEnemies, kBehindTheBoss);
  entry.burst->timeScale = kBurstSpeed;
  return entry;
}

Object& BossEntry::CreateLabel() {
  Object& label = NewObject("BossEntryLabel");
  // One above the ribbon, so that the text is drawn over it.
  label.Add<Label>("", kNameStyle).SetSorting(SortingLayer::kForeground, kNameOrder + 1);
  label.AddChild<Sprite>("Ribbon", "boss_entry_parts/ribbon").SetSorting(SortingLayer::kForeground, kNameOrder);
  return label;
}

Object& BossEntry::CreateHeartExplosion() { return NewObject("HeartExplosion").Add<Skeleton>("heart_entry").object; }

Object& BossEntry::CreateWaterEntry() { return NewObject("WaterEntry").Add<Skeleton>("water_entry").object; }

// Names the rigs that Show will need for this style. A new style with a rig of its own needs a
// line here as well.
void BossEntry::Foresee(Style style) {
  ForeseeRig("boss_entry");
  if (style == Style::kHearts) ForeseeRig("heart_entry");
  if (style == Style::kSplash) ForeseeRig("water_entry");
}

void BossEntry::Show(ObjectRef boss, const Look& look) {
  object.SetParent(boss);
  object.SetLocalPosition(look.offset);
  object.SetScale(look.scale);
  burst->Play("bossEntry");
  // The banner object is used in each style, as it carries the name and the timer; only its
  // drawing is hidden.
  burst->visible = look.style == Style::kBurst;
  if (look.style == Style::kSplash) Play(kSplash, boss);
  if (look.style == Style::kHearts) {
    Play(kHeartsInFront, boss);
    Play(kHeartsBehind, boss);
  }
  if (!look.name.empty()) ShowName(look);
  After(*this, look.seconds, [this] { EntryDisappear(); });
}

// The object is destroyed only once the shrinking is done. The name is its child and shrinks with
// it.
void BossEntry::EntryDisappear() {
  Sequence(*this).Then(ScaleTo(object, 0, kShrinkSeconds).Ease(kLinear)).Call([this] { object.Destroy(); });
}

void BossEntry::ShowName(const Look& look) {
  Label* label = Director().Instantiate<Label>("BossEntryLabel");
  if (!label) return;
  label->SetText(look.name);
  label->object.Find("Ribbon")->SetScaleX(kRibbonMargin + kRibbonWidthPerLetter * static_cast<float>(look.name.size()));
  label->object.SetParent(object);
  label->object.SetLocalPosition(kNamePosition);
  label->object.SetScale(0);
  // The label inherits the banner's scale, so dividing by it leaves the name at its own size: with
  // a banner of 2 and a name of 1, the label grows to 0.5 and shows as 1.
  Sequence(*this).Wait(kNameDelay).Then(ScaleTo(label, look.nameScale / look.scale, kNameGrowSeconds));
}

}  // namespace ww
