#include "driving/search.h"

#include <stdexcept>

namespace ww {

Object* FindControl(std::string_view name, Object& under) {
  const auto* group = under.Get<CanvasGroup>();
  if (!under.IsActive() || (group && !group->blocksPointer)) return nullptr;
  if (under.name == name && under.Get<PointerTarget>()) return &under;
  for (const auto& child : under.Children()) {
    if (Object* found = FindControl(name, *child)) return found;
  }
  return nullptr;
}

Object& Control(std::string_view name) {
  Object* control = FindControl(name);
  if (!control) throw std::runtime_error(Format("no control called {} is in use", name));
  return *control;
}

Vec2 PixelOf(const Object& control) {
  return control.GetInParents<Canvas>() ? control.WorldRect().Centre()
                                        : Camera::Main()->WorldToScreen(control.Position());
}

}  // namespace ww
