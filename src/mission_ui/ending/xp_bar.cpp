#include "mission_ui/ending/xp_bar.h"

#include "core/game_data.h"
#include "mission_ui/widgets/kit.h"

namespace ww {
namespace {

constexpr float kRefreshPeriod = 0.025f;
constexpr float kBadgeRoom = 52;

}  // namespace

Box XPBar::Build(float width) {
  Box box = Box("XPBar").Size({width, 56}).Group(0).With<XPBar>();
  XPBar& bar = box.Get<XPBar>();
  const float length = width - kBadgeRoom;
  return box.As(bar.group).Children({
      Box("Badge").At(anchor::kLeft, {22, 0}).Rig("xp_badge").As(bar.xpBg),
      kit::Text("", theme::Display(20, kWhite, Align::kLeft), {length - 8, 24})
          .At({kBadgeRoom / 2, 15})
          .As(bar.levelLabel),
      kit::Bar(length, theme::kTeal, bar.xpSliderFill).At({kBadgeRoom / 2, -11}),
  });
}

void XPBar::Init() { UpdateBar(); }

void XPBar::FadeXpBar(float alpha, float seconds) { FadeTo(group, alpha, seconds).Play(); }

void XPBar::StartUpdateBar() {
  if (refresh.IsPlaying()) return;
  refresh = Every(*this, 0, kRefreshPeriod, [this] { UpdateBar(); });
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
