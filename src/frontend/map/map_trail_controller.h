#pragma once

#include <vector>

#include "engine/engine.h"

namespace ww {

/// The dotted trail from flag to flag. Leg n leads from mission n to mission n + 1; legs on the second island become
/// children of `island`.
class MapTrailController : public Component {
 public:
  static MapTrailController& Create();

  /// Lays every leg before that mission's flag.
  void TrailSetTo(int missionNumber, Object& island);
  /// Lays the legs before `start` and, if `attuned`, lets leg `start` appear dot by dot. Gives that leg's dots plus
  /// one, or 0.
  int TrailRunFromTo(int start, bool attuned, Object& island, float delayTime);

  void FadeBigIslandTrail(float alpha, float seconds) const { Fade(bigIslandDots, alpha, seconds); }
  void FadeSmallIslandTrail(float alpha, float seconds) const { Fade(smallIslandDots, alpha, seconds); }

  Vec2 FlagPosition(int missionNumber) const;
  Skeleton& GetTrail() const { return *trail; }

  /// Between the end of the opening clouds and the first dot, and between dots.
  static constexpr float kRunDelay = 1.5f;
  static constexpr float kDotInterval = 0.2f;

 private:
  std::vector<Sprite*> LayLeg(int leg, Object& island);
  static void Fade(const std::vector<Sprite*>& dots, float alpha, float seconds);

  Skeleton* trail = nullptr;
  std::vector<Sprite*> bigIslandDots;
  std::vector<Sprite*> smallIslandDots;
};

}  // namespace ww
