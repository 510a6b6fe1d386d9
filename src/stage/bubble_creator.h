#pragma once

#include <array>

#include "engine/engine.h"

namespace ww {

/// Lets bubbles rise from where it is, out of a fixed set. They stay behind in the world when it moves on.
class BubbleCreator : public Component {
 public:
  static BubbleCreator& Create(ObjectRef parent);

  /// Starts one more endless stream.
  void SpawnBubble();
  /// Ends every stream; bubbles under way go on.
  void CancelSpawn() { schedulerId.Kill(); }
  /// Nothing happens while all are in use.
  void CreateBubble();
  /// Only remembered: bubbles always start at the creator.
  void SetFollowObject(ObjectRef target) { followObj = target.Get(); }

  float scaleMultiplier = 1;
  float durationMultiplier = 1;
  float distanceMultiplier = 1;
  Handle<Object> followObj;

 private:
  struct Bubble {
    Handle<Object> object;
    TweenId tweenId;
  };

  void OnDestroy() override;
  static void Kill(Bubble& bubble);

  std::array<Bubble, 30> bubbles;
  TweenId schedulerId;
};

}  // namespace ww
