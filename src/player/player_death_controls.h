#pragma once

#include "engine/engine.h"

namespace ww {

class PlayerController;

/// The scripted shoot-down that ends the first flight: the plane tumbles skywards in slow motion until the
/// background's white flash leads to the story clip.
class PlayerDeathControls : public Component {
 public:
  static PlayerDeathControls& Create(ObjectRef parent = nullptr);

  /// Only the first call counts: a skip or a fatal hit may come while it runs.
  void Init();

 private:
  void Update() override;

  void KnockSkywards();
  void FocusOnStar();

  Handle<PlayerController> player;
  Vec2 acceleration;
};

}  // namespace ww
