#pragma once

#include <array>
#include <vector>

#include "engine/engine.h"

namespace ww {

class PropObject;

/// The scene that ends the first flight. When the lessons are over a star rises far off and shells the sea; as the
/// plane is shot down it closes in, charges, and whites out the screen, which it reports as `events::kWhiteScreen`.
class KatStar : public Component {
 public:
  using Clouds = std::vector<PropObject*>;

  /// Hidden until its cue. It clears those clouds out of its way; the lists must outlive it.
  static KatStar& Create(ObjectRef parent, const Clouds& clouds, const Clouds& topClouds);
  KatStar(const Clouds& clouds, const Clouds& topClouds) : clouds(clouds), topClouds(topClouds) {}

  void StopTimers();

 private:
  void Rise();
  void CloseIn();
  void Arrive();
  void Charge();
  void ShellTheSea();
  void ShakeScreen();
  void WhiteOut();

  const Clouds& clouds;
  const Clouds& topClouds;
  Skeleton* star = nullptr;
  std::array<Skeleton*, 4> explosions{};
  std::array<Sprite*, 10> chargeRadial{};
  TweenId moves;
  TweenId effects;
};

}  // namespace ww
