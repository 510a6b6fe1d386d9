/*
 * Flattens the active trees under root canvases into one back-to-front list, and sizes canvases to
 * the screen and pictures to their rectangles. CollectInterface starts a walk at each root,
 * Collect hands order, colour and pointer flags down, and a final sort applies the canvas orders.
 */
#include "engine/ui/canvas.h"

#include "engine/scene/services.h"
#include "engine/scene/world.h"

namespace ww {
namespace {

// The item is passed by value, so what a group folds in reaches its descendants but not its
// siblings. Pointer flags are only ever cleared on the way down, while a nested canvas replaces
// the order outright.
void Collect(Object& object, InterfaceItem item, std::vector<InterfaceItem>& items) {
  if (!object.IsActive()) return;
  item.object = &object;
  for (const auto& component : object.Components()) {
    if (component->AsGraphic() || !component->IsEnabled()) continue;
    if (const auto* canvas = dynamic_cast<const Canvas*>(component.get())) {
      item.order = canvas->order;
      item.takesPointer &= canvas->takesPointer;
    } else if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get())) {
      item.color = item.color * group->color * group->tint;
      item.greyscale = std::max(item.greyscale, group->greyscale);
      item.takesPointer &= group->blocksPointer && item.color.a > 0;
      item.interactable &= group->interactable;
    }
  }
  items.push_back(item);
  for (const auto& child : object.Children()) Collect(*child, item, items);
}

}  // namespace

Canvas::Canvas(int order) : order(order) {}

Canvas& Canvas::Create(std::string_view name, int order) {
  Canvas& canvas = NewObject(name).Add<Canvas>(order);
  canvas.Fit();
  return canvas;
}

// The smaller ratio wins, so the reference size fits on both axes: 1920 x 1080 gives min(2, 1.8) =
// 1.8.
float Canvas::PixelsPerUnit() { return std::min(ScreenSize().x / kReferenceSize.x, ScreenSize().y / kReferenceSize.y); }

Vec2 Canvas::Size() { return ScreenSize() / PixelsPerUnit(); }

void Canvas::Fit() {
  if (object.Parent()) return;
  object.SetLayout({.sizeDelta = Size()});
  object.SetLocalPosition(ScreenSize() / 2);
  object.SetScale(PixelsPerUnit());
}

Image::Image(Picture picture, Color imageColor) : picture(picture) {
  color = imageColor;
  const Layout& layout = object.GetLayout();
  // Equal anchors are required because between stretched ones a zero size delta means filling the
  // parent.
  if (layout.sizeDelta == Vec2{} && layout.anchorMin == layout.anchorMax) object.SetSizeDelta(picture.Size());
}

void Image::Draw(DrawList& list) const {
  Rect area = object.LocalRect();
  if (preserveAspect) {
    const Vec2 own = picture.Size();
    // A 50 x 50 picture in a 200 x 100 area scales by min(4, 2) to 100 x 100, centred.
    area = Rect::Around(area.Centre(), own * std::min(Fraction(area.Size().x, own.x), Fraction(area.Size().y, own.y)));
  }
  if (area.IsEmpty()) return;
  if (fillAmount >= 1) {
    list.AddStretched(picture, area, object.WorldPlacement(), list.PaintOf(*this));
  } else {
    list.AddFilled(picture, area, fillDirection, fillAmount, object.WorldPlacement(), list.PaintOf(*this));
  }
}

void CollectInterface(std::vector<InterfaceItem>& items) {
  items.clear();
  for (const auto& root : World::Current().Root().Children()) {
    if (root->IsActive() && root->Get<Canvas>()) Collect(*root, {nullptr, 0, kWhite, 0, true, true}, items);
  }
  // Stable, so equal orders keep tree order; the check spares the sort when the walk already came
  // out in order.
  if (!std::ranges::is_sorted(items, {}, &InterfaceItem::order))
    std::ranges::stable_sort(items, {}, &InterfaceItem::order);
}

}  // namespace ww
