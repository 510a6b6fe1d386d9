/*
 * Supplies shared menu pieces: sounds, overlays, a close button, scene fades and picture scaling.
 * FadeSheet builds a hidden, transparent overlay, which FadeToScene later shows and fades in
 * before it loads the scene.
 */
#include "frontend/common/menu_support.h"

#include "core/audio_manager.h"
#include "mission_ui/widgets/kit.h"

namespace ww {

void PlayMenuSound(std::string_view name, float volume) { PlaySound(AudioType::Menu, name, volume); }

Box Named(std::string_view name, Box box) {
  box.Get().name = name;
  return box;
}

Box Overlay(std::string_view name, MenuOrder order) {
  return Box(name).Stretch().With<Canvas>(order).Blocker().Hidden();
}

Box CloseButton(Callback action) {
  return Named("Close", kit::IconButton("kit/cross", theme::kRed, std::move(action))).At(anchor::kTopRight, {-14, -12});
}

Box FadeSheet(Image*& sheet) { return Overlay("Fade", kFadeOrder).Fill(theme::kNight.WithAlpha(0)).As(sheet); }

void FadeToScene(Image& sheet, SceneIndex scene, float seconds, float delay) {
  // Shown before the wait, so its blocker stops the pointer during the delay as well.
  sheet.SetActive(true);
  Sequence(sheet).Wait(delay).Then(FadeTo(&sheet, 1, seconds)).Call([scene] { LoadScene(scene); });
}

Picture ItemIcon(std::string_view name) { return Format("item_icons/{}", name); }

float CoverScale(Vec2 pictureSize) {
  const Vec2 canvas = Canvas::Size();
  const float tenths = 10 * std::max(canvas.x / pictureSize.x, canvas.y / pictureSize.y);
  // A 640 x 360 picture on a 1067 x 600 canvas gives about 16.7 tenths, rounded up to a scale of
  // 1.7. A fraction of 0.5 or less is kept exact, since rounding down would leave an edge
  // uncovered.
  const bool roundsUp = tenths >= 1 && tenths - std::floor(tenths) > 0.5f;
  return (roundsUp ? std::ceil(tenths) : tenths) / 10;
}

}  // namespace ww
