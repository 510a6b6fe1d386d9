#pragma once

#include "enemies/surface/spider.h"

namespace ww {

/// A spider that walks to its place and then stands there as a wall of laser. A pair of them can close an arena in.
/// The public fields may still be set after `Init`: it starts to walk a second later.
class BoundarySpiders : public Spider {
 public:
  enum class Side {
    /// These two creep inwards, and drag their wall with them if allowed.
    kRight,
    kLeft,
    /// Stays where it is.
    kNeither,
    /// Stays where it is, with a marker.
    kConstant,
  };

  static BoundarySpiders& Create();

  /// In place of `Init`.
  void CreateWithPosition(float x, Side walled);
  /// From standing to walking, from there to firing, and round again. By itself it goes only as far as firing.
  void ChangeState();
  /// Ends its walk or its creep where it stands.
  void StopAllActions() { KillTweens(object); }

  float boundaryPosX = 0;
  Side side = Side::kRight;
  bool allowBoundaryChange = false;
  /// Read by `Init`.
  float healthMultiplier = 1;

 private:
  enum class States { Walk, Shoot, Idle };

  void SetUp() override;
  void Tick() override;
  bool IsWall() const { return side == Side::kLeft || side == Side::kRight; }
  void Walk();
  void ShootLaser();
  void Rest();
  void Creep();
  void DragWall() const;

  States currentState = States::Idle;
  bool didStartWalking = false;
};

}  // namespace ww
