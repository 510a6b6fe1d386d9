#pragma once

#include "engine/engine.h"

namespace ww {

class SwipeScrollerWorldSpace;

/// The sea and the main island, and the switch between headquarters and map as the camera crosses from one to the
/// other.
class WorldScrollLayerController : public Component {
 public:
  static WorldScrollLayerController& Create(Camera& camera);

  /// Glides if `attuned`, else jumps.
  void ScrollToPosition(Vec2 position, bool attuned) const;
  void SlideToPos(Vec2 position) const;
  /// Lets the sea swell without end, between the two scales.
  void PlayWaterAnim(float restScale = 1, float fullScale = 1.1f);

  Skeleton& GetMap() const { return *map; }
  Object& GetBackgroundWater() const { return *water; }
  SwipeScrollerWorldSpace& GetScrollView() const { return *scrollView; }

  // The map's fade and the sea's scaling.
  TweenId mapSeq;
  TweenId waterSeq;

 private:
  void Start() override;
  void Update() override;

  void ShowSecondIsland();
  void SwitchView(bool toHeadquarters);

  Skeleton* map = nullptr;
  Object* water = nullptr;
  SwipeScrollerWorldSpace* scrollView = nullptr;
  Sequence viewSwitch;
};

}  // namespace ww
