/*
 * Fits interface rectangles to the canvas or to their content. Scaling compares canvas and
 * reference size along each axis and takes the smaller ratio to fit or the larger to cover.
 * RectScaler and ResizeUIElement do this in Start, while the two content fitters measure again on
 * every update and so follow changes in their labels.
 */
#include "core/layout_fitters.h"

#include "core/mission/pool.h"

namespace ww {
namespace {

float ScaleToFit(Vec2 content, Vec2 frame) { return std::min(frame.x / content.x, frame.y / content.y); }
float ScaleToCover(Vec2 content, Vec2 frame) { return std::max(frame.x / content.x, frame.y / content.y); }

}  // namespace

void RectScaler::Start() {
  ForEachLive(screenRect, [this](Object& screen) { SetScreenSize(screen); });
  ForEachLive(bgRect, [this](Object& background) { SetBgSize(background); });
}

void RectScaler::SetScreenSize(Object& screen) const { screen.SetScale(ScaleToFit(referenceSize, canvasRect->Size())); }

void RectScaler::SetBgSize(Object& background) const {
  if (!resizeBG) return;
  float scale = ScaleToCover(referenceBgSize, canvasRect->Size());
  // Only ever rounded up, so that it still covers.
  const float tenths = scale * 10;
  // A scale of 1.16 gives 11.6 tenths and becomes 1.2, while 1.13 gives 11.3 and stays as it is.
  if (tenths >= 1 && tenths - std::floor(tenths) > 0.5f) scale = std::ceil(tenths) / 10;
  background.SetScale(scale);
  background.SetLocalPosition({(scale * referenceBgSize.x - canvasRect->Size().x) / 3, 0});
}

void ResizeUIElement::ResizeItem() {
  const float scale = ScaleToFit(referenceResolution, canvasRect->Size());
  // Multiplies the current size and position, so a second call would scale them again.
  object.SetSizeDelta(object.GetLayout().sizeDelta * scale);
  object.SetLocalPosition(object.LocalPosition() * scale);
}

void ContentSizeFitter::SetSize() {
  // Starting from the margin leaves just that when nothing is live. Widths and heights are both
  // summed.
  Vec2 size = offset;
  ForEachLive(textUI, [&](const Label& label) { size += label.PreferredSize(); });
  ForEachLive(miscContent, [&](const Object& content) { size += content.Size(); });
  const Vec2 current = object.GetLayout().sizeDelta;
  object.SetSizeDelta({lockX ? current.x : size.x, lockY ? current.y : size.y});
}

void TextSizeFitter::SetSize() {
  if (textUI) object.SetSizeDelta(textUI->PreferredSize() + offset);
}

Rect SkeletonScaler::BoundsToScreenRect(const Rect& bounds) {
  const auto fromTopLeft = [](Vec2 point) {
    const Vec2 pixel = Camera::Main()->WorldToScreen(point);
    return Vec2{pixel.x, ScreenSize().y - pixel.y};
  };
  // World y grows upwards and the result downwards, so the upper edge, max.y, becomes the
  // rectangle's min.y.
  return {fromTopLeft({bounds.min.x, bounds.max.y}), fromTopLeft({bounds.max.x, bounds.min.y})};
}

void SkeletonScaler::Start() {
  constexpr float kDesignHeight = 750;
  Log("{}", ScreenSize().y / kDesignHeight);
  Log("{}", object.Scale().y);
}

}  // namespace ww
