/*
 * Builds a prop around one sprite or one skeleton, and passes each later call on to the views it
 * has. The pointers to the views are the only state kept here: a null one is skipped, and a prop
 * with none is out of view and has no width. Layer and draw order are set together, the order
 * being taken from the depth at that moment.
 */
#include "stage/scenery/prop_object.h"

namespace ww {
namespace {

/// As the layers are named in the project's settings, back to front.
constexpr std::string_view kLayerNames[] = {"Background", "PropLayer4", "PropLayer3", "PropLayer2", "PropLayer1",
                                            "Default",    "Enemies",    "Player",     "Foreground"};
// SetSortingLayer indexes the table by the layer's value, so a layer added before the last needs a
// name here. Only the length is checked, not the order.
static_assert(std::size(kLayerNames) == static_cast<size_t>(SortingLayer::kForeground) + 1);

}  // namespace

PropObject& PropObject::Create(ObjectRef parent, Picture picture) {
  PropObject& prop = NewObject(picture.Name(), parent).Add<PropObject>();
  prop.spriteRenderer = &prop.object.Add<Sprite>(picture);
  return prop;
}

PropObject& PropObject::CreateAnimated(ObjectRef parent, std::string_view rig) {
  PropObject& prop = NewObject(rig, parent).Add<PropObject>();
  prop.skeletonAnimation = &prop.object.Add<Skeleton>(rig);
  return prop;
}

bool PropObject::IsInView() const {
  for (const Graphic* view : Views()) {
    if (view) return view->IsInView();
  }
  return false;
}

float PropObject::GetObjectWidth() const {
  if (spriteRenderer) return spriteRenderer->WorldBounds().Size().x;
  return skeletonAnimation ? skeletonAnimation->WorldBounds().Size().x : 0;
}

float PropObject::OrnamentReach() const {
  constexpr float kFarthestBird = 2.3f;
  return spriteRenderer && skeletonAnimation ? kFarthestBird * object.Scale().y : 0;
}

void PropObject::SetColor(Color color) {
  for (Sprite* sprite : {spriteRenderer, secondarySpriteRenderer}) {
    if (sprite) sprite->color = color;
  }
}

void PropObject::SetSpriteMaterial(Blend blend) {
  for (Sprite* sprite : {spriteRenderer, secondarySpriteRenderer}) {
    if (sprite) sprite->blend = blend;
  }
}

void PropObject::SetSortingLayer(SortingLayer layer) {
  for (Graphic* view : Views()) {
    if (view) view->sortingLayer = layer;
  }
  SetSortingOrder();
  object.name += kLayerNames[static_cast<size_t>(layer)];
}

void PropObject::SetSortingOrder() {
  constexpr float kOrdersPerUnit = 1000;
  for (Graphic* view : Views()) {
    // Nearer props get higher orders: depth 2 gives -2000 and depth 1.5 gives -1500. A later
    // change of depth needs another call.
    if (view) view->sortingOrder = -static_cast<int>(Position().z * kOrdersPerUnit);
  }
}

void PropObject::SetAnimation(int track, std::string_view name, Playback playback) {
  if (skeletonAnimation) skeletonAnimation->Play(name, playback, {.track = track});
}

}  // namespace ww
