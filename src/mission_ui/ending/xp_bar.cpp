/*
 * Shows the level and XP held in the save record. The bar keeps no copy of them: UpdateBar reads
 * the record afresh, and StartUpdateBar repeats that every 0.025 seconds until the XP equals what
 * the level requires.
 */
#include "mission_ui/ending/xp_bar.h"

#include "core/data/game_data.h"
#include "mission_ui/widgets/kit.h"

namespace ww {
namespace {

constexpr float kRefreshPeriod = 0.025f;
constexpr float kBadgeRoom = 52;
constexpr Vec2 kTagSize{112, 26};
constexpr Color kTagColor = Color::Hex(0x2f8fe0);

}  // namespace

Box XPBar::Build(float width) {
  Box box = Box("XPBar").Size({width, 56}).Group(0).With<XPBar>();
  XPBar& bar = box.Get<XPBar>();
  // The badge's room is taken from the length, and half of it shifts the bar to the right. At a
  // width of 340 the bar is 288 long and centred at 26, so it ends at 170, the edge of the box.
  const float length = width - kBadgeRoom;
  return box.As(bar.group).Children({
      Box("Badge").At(anchor::kLeft, {22, 0}).Rig("xp_badge").As(bar.xpBg),
      // The label is white at times and black at others: both read on this tag.
      Box("Tag")
          .At(anchor::kLeft, {kBadgeRoom + kTagSize.x / 2, 16})
          .Size(kTagSize)
          .Image("kit/barFill", kTagColor)
          .Children({
              kit::Text("", {.size = 19}, kTagSize - Vec2{14, 2}).As(bar.levelLabel),
          }),
      kit::Bar(length, theme::kTeal, bar.xpSliderFill).At({kBadgeRoom / 2, -11}),
  });
}

void XPBar::Init() { UpdateBar(); }

void XPBar::FadeXpBar(float alpha, float seconds) { FadeTo(group, alpha, seconds).Play(); }

void XPBar::StartUpdateBar() {
  // A call while the refresh is running is ignored, so timers do not pile up.
  if (refresh.IsPlaying()) return;
  refresh = Every(*this, 0, kRefreshPeriod, [this] { UpdateBar(); });
  // Comes after the timer is stored, so that UpdateBar can stop it at once if the XP is already
  // there.
  UpdateBar();
}

void XPBar::UpdateBar() {
  xpSliderFill->fillAmount = Save().XpFraction();
  levelLabel->SetText(Format("{} {}", MenuText("ShopScene", "level"), Save().playerLevel));
  levelLabel->color = kWhite;
  if (Save().playerXP == Save().xpRequiredThisLevel) refresh.Kill();
}

void XPBar::LevelUp() {
  xpBg->Play("gameOverIdle");
  UpdateBar();
}

}  // namespace ww
