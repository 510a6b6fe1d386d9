#pragma once

#include <array>

#include "engine/engine.h"

namespace ww {

/// One element of the scenery: up to two sprites and a skeleton, handled as one. Each view is optional.
class PropObject : public Component {
 public:
  static PropObject& Create(ObjectRef parent, Picture picture);
  static PropObject& CreateAnimated(ObjectRef parent, std::string_view rig);

  /// The first view present decides.
  bool IsInView() const;
  float GetObjectWidth() const;
  /// How far to either side the ornament of a picture may stray; 0 without one.
  float OrnamentReach() const;

  // For the sprites only.
  void SetColor(Color color);
  void SetSpriteMaterial(Blend blend);

  /// Puts it on the layer, in order of its depth, and adds the layer's name to its own.
  void SetSortingLayer(SortingLayer layer);
  void SetSortingOrder();
  void SetAnimation(int track, std::string_view name, Playback playback);

  Sprite* spriteRenderer = nullptr;
  Sprite* secondarySpriteRenderer = nullptr;
  Skeleton* skeletonAnimation = nullptr;

 private:
  std::array<Graphic*, 3> Views() const { return {spriteRenderer, secondarySpriteRenderer, skeletonAnimation}; }
};

}  // namespace ww
