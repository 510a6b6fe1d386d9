#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "stage/background_type.h"

namespace ww {

/// What moves on a prop: an animation of the rig "ornament".
struct Ornament {
  std::string animation;
  /// From the prop's foot, at scale 1.
  Vec2 position;
  Color color;
};

struct PropTemplate {
  Picture picture;
  std::optional<Ornament> ornament;
};

/// How one band of depth is filled with props.
struct PropLayer {
  /// The props take them in turn.
  std::vector<PropTemplate> templates;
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
  bool allowSnow = false;  ///< Only recorded: no snow falls.
  bool hasWater = true;

  Color cloudColor;
  Color propColor;
  Color horizonColor;
};

/// An older description of a look, from which nothing is built.
struct BackgroundCollection {
  struct Prop {
    Picture picture;
    float minScale = 0, maxScale = 0, farScale = 0;
    float minNearY = 0, minFarY = 0, maxNearY = 0, maxFarY = 0;
    bool isFarProp = false, isNearProp = false;
  };
  struct BackgroundPropLayer {
    struct BackgroundProp {
      Picture picture;
      float scale = 0;
    };
    int orderInLayerA = 0, orderInLayerB = 0, numberOfProps = 0, layerOrder = 0;
    float layerYPosition = 0, layerZPosition = 0;
    std::vector<BackgroundProp> layerProps;
  };

  std::vector<Prop> props, clouds;
  std::vector<BackgroundPropLayer> backgroundPropLayers;
  Picture bgSkyTemplate, topCloudTemplate, godrayTemplate, horizonTemplate, lightningTemplate, moonTemplate;
  Picture bg2Template, smokeTemplate, catheadTemplate, waterTopTemplate, blueNormalTemplate, darkEffectTemplate;
  Picture waterTopSprite;
  Color propColor, cloudColor, farCloudColor;
  float minZ = 0, maxZ = 0, xDistanceFromCam = 0;
  float yNearPropPosition = 0, yFarPropPosition = 0, zFarPosition = 0, skyZPosition = 0;
  int numberOfNearProps = 0, numberOfFarProps = 0, numberOfNearClouds = 0, numberOfFarClouds = 0, numberOfGodrays = 0;
  bool allowTopCloud = false, allowSmoke = false, allowOverlay = false;
};

}  // namespace ww
