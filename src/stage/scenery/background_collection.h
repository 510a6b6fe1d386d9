#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "stage/background_type.h"

namespace ww {

/// How one band of depth is filled with props.
struct PropLayer {
  /// The props take them in turn.
  std::vector<Picture> templates;
  SortingLayer sortingLayer = SortingLayer::kPropLayer1;
  int numberOfProps = 0;
  float scale = 1;
  float xMin = 0;
  float xMax = 0;
  float yPos = 0;
  float zMin = 0;
  float zMax = 0;
};

/// One look of the scenery, from data/Backgrounds.plist.
struct BackgroundCollectionRevamped {
  static BackgroundCollectionRevamped Load(BackgroundType type);

  /// Nearest first.
  std::array<PropLayer, 4> propLayers;
  Picture waterTopSprite;
  Picture bgTemplate;
  /// What glints or lies on the sea or floor.
  Picture surfaceDetail;
  Color surfaceDetailColor;
  /// May be none.
  Picture sun;
  Vec2 sunPosition;
  int numberOfStars = 0;

  std::vector<Picture> clouds;
  // Twice as many as are made.
  int numberOfNearClouds = 0;
  int numberOfFarClouds = 0;
  /// Bolts come every two to four times this many seconds.
  int lightningOccurance = 5;

  bool allowRain = false;
  bool allowOverlay = false;
  bool allowTopCloud = true;
  bool allowBg = true;
  bool allowFireParticle = false;
  bool allowSmoke = false;
  bool allowGodRays = false;
  bool allowPropCloud = false;
  /// Lets light play on the floor of the two under-water types.
  bool allowTopWaterShader = true;
  bool hasWater = true;

  Color cloudColor;
  Color propColor;
  Color horizonColor;
};

}  // namespace ww
