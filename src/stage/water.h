#pragma once

#include <vector>

#include "engine/engine.h"

namespace ww {

/// One sheet of the sea in the play plane: a row of sprung columns through which a hit spreads as waves. Its rates
/// are per step, so it ripples on at any time scale. On ground levels it does nothing.
class Water : public Component {
 public:
  enum class Side { kFront, kBack };

  static Water& Create(ObjectRef parent, Side side);

  /// Pushes down the column nearest in x.
  void HitWater(Vec3 position, float forceFactor);
  /// Sets a column's speed; an index out of range is ignored.
  void Splash(int index, float speed);
  /// How far the waves have moved the surface from rest at that world x.
  float DisplacementAt(float x) const;

  // Top and bottom. They are taken before the first frame.
  Color color1;
  Color color2;

 private:
  struct WaterColumn {
    float height = 0;  ///< Above rest.
    float speed = 0;
  };

  void Start() override;
  void Update() override;
  void LateUpdate() override { DrawWater(); }
  void SpreadWaves();
  void ApplyColor();
  void DrawWater();
  int ColumnAt(float x) const;

  std::vector<WaterColumn> springs;
  Strip* body = nullptr;
  Strip* crest = nullptr;
  Color topColor;
  Color bottomColor;
  Side side = Side::kFront;
};

}  // namespace ww
