#pragma once

#include <vector>

#include "engine/engine.h"
#include "stage/background_type.h"
#include "stage/scenery/background_collection.h"

namespace ww {

class BubbleCreator;
class KatStar;
class PlayerController;
class PropObject;
class Water;

/// Builds a mission's scenery and weather, and keeps them round the camera: far things follow it, and props that fall
/// behind come back ahead, so that a fixed number fills a level of any length.
class BackgroundController : public Component {
 public:
  /// With its two sheets of water, and nothing else until `Init`.
  static BackgroundController& Create(Camera& camera);

  /// Once, before the first frame. An unknown number gives the day.
  void Init(int backgroundNumber);
  /// Hides the scenery and stops its recycling and its lightning.
  void DisableBackground();
  /// Dims the scenery, for the laser.
  void ToggleDarkEffect(bool on);
  /// Makes `collection` the current set, and adds its props to those already there.
  void SpawnBg(const BackgroundCollectionRevamped& collection);

  /// Half the width seen at that depth.
  float GetScreenMaxPoint(float targetZ) const;
  static bool IsVectorInsideFieldOfView(const Camera& camera, Vec3 point);

  BackgroundType bgType = BackgroundType::None;
  Water* water = nullptr;
  Water* waterBG = nullptr;

 private:
  using Props = std::vector<PropObject*>;

  void Update() override;
  void MoveShadow();
  void MoveSky();
  void MoveSpray();
  void RelocateBackground();
  void CheckPropsDistanceFromGameView(PropObject& prop);
  void RepeatBackground(const Props& pair);

  // The scenery that every type has.
  void SetVariables(int backgroundNumber);
  PropObject& AddProp(Picture picture, Vec3 position, Vec2 scale = {1, 1});
  PropObject& AddPlate(Picture picture, Vec3 position, Vec2 scale, int order);
  PropObject& AddSkyPlate();
  void CreateBg();
  void CreateWaterTop();
  void CreateProps();
  void SetPropInLayer(const PropLayer& layer, const PropTemplate& kind, int slot, bool newScale);
  void CreateFern();
  BubbleCreator& Bubbles();
  void CreateWater();
  void CreateGround();
  void CreateClouds();
  void CreateCloud(Vec3 position, float scale);
  void CreateTopClouds();
  void TintLikeCloud(Sprite& sprite) const;
  void CreateOverlay();

  // What single types add.
  void CreatePropsExtras();
  Sprite& AddSkyGlow(Picture picture, float height, float depthMargin, Vec2 scale = {400, 120});
  void CreateStatue(Picture picture, float depthInWater);
  void CreateMoon();
  void CreateSunkenAtlantis();

  // Weather.
  void CreateRain();
  void ScheduleLightning();
  void GenerateLightning();
  void CreateSmoke();
  void CreateSmokeColumn(Vec3 position, float scale, float speed, SortingLayer layer);
  void CreateFire();
  void CreateParticle();
  Sprite& CreateFireGlow(float depth, Vec2 scale);
  void CreateGodRays();
  void GodRayAnim(PropObject& ray, float interval);
  void StartRain();

  BackgroundCollectionRevamped currentCollection;
  Handle<Camera> camera;
  Handle<PlayerController> player;

  Object* waterParent = nullptr;
  Handle<BubbleCreator> bubbleCreator;
  PropObject* playerShadow = nullptr;
  PropObject* waterSplashEffect = nullptr;
  Skeleton* lightningParticle = nullptr;
  Sprite* darkEffect = nullptr;
  Sprite* bgOverlay = nullptr;  ///< The glow in the sky that the rain puts out, if there is one.
  Object* moon = nullptr;
  Object* sun = nullptr;
  KatStar* katStar = nullptr;
  Handle<Object> rainEffect;

  Props relocatePropList;
  Props followObjList;
  Props repeatableBgObjList;
  Props godRayList;
  Props cloudList;
  Props topCloudsList;

  /// Recycling, lightning and the coming of the rain.
  TweenId schedulerId;
};

}  // namespace ww
