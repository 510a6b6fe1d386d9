/*
 * Implements a chainable builder over one scene object; calls return a copy of the Box that points
 * at the same object. Order matters where a step reads what earlier ones left, as Image does with
 * the size and Alpha with the components.
 */
#include "engine/ui/box.h"

#include "engine/ui/widgets.h"

namespace ww {

Box Box::In(ObjectRef parent) {
  // Keep::kLocal matters because Children parents boxes whose own chains have already run, with At
  // or Size in them.
  object->SetParent(parent, Keep::kLocal);
  return *this;
}

Box Box::Children(std::initializer_list<Box> children) {
  for (Box child : children) child.In(object);
  return *this;
}

Box Box::At(Vec2 position) {
  object->SetLocalPosition(position);
  return *this;
}

Box Box::At(Vec2 anchorPoint, Vec2 position) { return Anchors(anchorPoint, anchorPoint).At(position); }

Box Box::Pivot(Vec2 pivot) {
  object->SetPivot(pivot);
  return *this;
}

Box Box::Size(Vec2 size) {
  object->SetSizeDelta(size);
  return *this;
}

// Between opposite anchors the size is relative to the parent: a margin of {10, 5} gives {-20,
// -10}, which takes 10 off left and right and 5 off top and bottom.
Box Box::Stretch(Vec2 margin) { return Anchors({0, 0}, {1, 1}).Size(margin * -2); }

Box Box::Anchors(Vec2 min, Vec2 max) {
  object->SetAnchors(min, max);
  return *this;
}

Box Box::Scale(Vec2 scale) {
  object->SetScale(scale);
  return *this;
}

Box Box::Rotation(float degrees) {
  object->SetLocalRotation(degrees);
  return *this;
}

Box Box::Hidden(bool hidden) {
  object->SetActive(!hidden);
  return *this;
}

Box Box::Image(Picture picture, Color color) { return With<ww::Image>(picture, color); }

Box Box::Icon(Picture picture) {
  object->Add<ww::Image>(picture).preserveAspect = true;
  return *this;
}

Box Box::Text(std::string_view text, const TextStyle& style) { return With<Label>(std::string(text), style); }

Box Box::Rig(std::string_view rig, std::string_view animation, Playback playback) {
  return animation.empty() ? With<Skeleton>(rig) : With<Skeleton>(rig, animation, playback);
}

Box Box::Group(float alpha) { return With<CanvasGroup>().Alpha(alpha); }

Box Box::Alpha(float alpha) {
  const auto& components = object->Components();
  // Newest first, so in a chain it changes what was just added; without a Tinted component it does
  // nothing.
  for (auto component = components.rbegin(); component != components.rend(); ++component) {
    if (auto* tinted = dynamic_cast<Tinted*>(component->get())) {
      tinted->color.a = alpha;
      break;
    }
  }
  return *this;
}

Box Box::OnClick(std::function<void()> action) { return With<Button>(std::move(action)); }

Box Box::Blocker() { return With<PointerTarget>(); }

}  // namespace ww
