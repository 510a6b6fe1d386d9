#pragma once

#include "engine/engine.h"

namespace ww {

/// A node of the graph along which keys and pads move over the headquarters. Its object carries the `CustomButton`
/// or `HQCustomButton` that it stands for.
class WorldMapNavController : public Component {
 public:
  void SetSelected(bool selected) const;
  void Press() const;
  /// Null where there is no link.
  WorldMapNavController* Neighbour(Vec2 direction) const;

  WorldMapNavController* objectTop = nullptr;
  WorldMapNavController* objectBottom = nullptr;
  WorldMapNavController* objectLeft = nullptr;
  WorldMapNavController* objectRight = nullptr;
  WorldMapNavController* objectDefault = nullptr;
};

}  // namespace ww
