/*
 * Draws a mission's picture as a small stage: scenery from the mission's background, then Pip,
 * then either the boss or a cast chosen by mission type. Positions count from the middle of a 700
 * by 240 field, so x runs from -350 to 350 and y from -120 to 120. Props, clouds and cast are
 * placed by a Spot, which ties down the middle of their lower edge. Foresee names the rigs in
 * advance and has to follow the same choices as Show.
 */
#include "frontend/map/mission_picture.h"

#include "core/data/game_data.h"
#include "core/mission/mission_type.h"
#include "engine/render/foresight.h"
#include "mission_ui/dialogue/portraits.h"
#include "stage/scenery/background_collection.h"

namespace ww {
namespace {

constexpr Vec2 kSize = MissionPicture::kSize;
constexpr float kBottom = -kSize.y / 2;
constexpr float kHorizon = -52;
constexpr float kWaterline = -104;
constexpr float kFrameWidth = 8;

/// Where the middle of something's lower edge goes, and how tall it is shown.
struct Spot {
  Vec2 foot;
  float height;

  /// Nothing clips the picture, so what is too wide is shrunk to stay inside the frame.
  float ScaleFor(Vec2 size) const {
    // For a 400 by 200 rig at x 190 with height 210, the height asks for 1.05, but only 700 - 2 *
    // (190 + 8) = 304 of width is free. The scale is therefore 0.76 and the rig stands 152 tall.
    return std::min(height / size.y, (kSize.x - 2 * (std::abs(foot.x) + kFrameWidth)) / size.x);
  }
};

struct Actor {
  std::string_view rig;
  std::string_view animation;
  Spot spot;
  bool mirrored = false;
};

constexpr Actor kPip{"hero_plane", "flying1", {{-205, 4}, 100}};
constexpr Actor kFortress{"fortress", "idle", {{95, kWaterline}, 100}};

constexpr Spot kClouds[] = {{{-262, 62}, 34}, {{-40, 70}, 30}, {{255, 52}, 42}};
constexpr Spot kSkyline[] = {{{-225, kHorizon}, 60}, {{20, kHorizon}, 40}, {{215, kHorizon}, 52}};
constexpr Spot kFarProps[] = {{{-150, -60}, 70}, {{95, -60}, 80}, {{205, -60}, 64}};
constexpr Spot kNearProps[] = {{{-285, -78}, 105}, {{-45, -80}, 120}, {{285, -78}, 105}};

Actor Standing(std::string_view rig, std::string_view animation, float x, float height) {
  return {rig, animation, {{x, kWaterline}, height}};
}

Actor Flying(std::string_view rig, std::string_view animation, Vec2 foot, float height) {
  return {rig, animation, {foot, height}, true};
}

// These feet at -66 lie above the fortress's at -104, and CastOf lists the fortress after the
// towers so that it is added in front of them.
Actor OnTheWall(std::string_view rig, float x) { return {rig, "idle", {{x, -66}, 150}}; }

Actor Raider(Vec2 foot, float height) { return Flying("enemy_plane", "idle", foot, height); }

// A cast is added to the scene in the order given here. Types that break out of the switch get the
// three raiders at the end; Boss does not come this far in practice, because both callers deal
// with it first.
std::vector<Actor> CastOf(MissionType type) {
  using enum MissionType;
  const Actor escort = Raider({40, 40}, 52);
  switch (type) {
    case KillShips:
      return {{"gunboat", "idleone", {{10, -82}, 62}, true}, {"gunboat", "idleone", {{200, -108}, 110}, true}};
    case KillBalloons: return {escort, Flying("bomber_balloon", "idle", {200, -92}, 195)};
    case Civilian: return {escort, Standing("civilian", "help", 110, 100), Standing("civilian", "help", 235, 130)};
    case EnemyBuilding: return {escort, Standing("control_tower", "idle", 190, 210)};
    case LaserTower: return {escort, Standing("laser_tower", "idle", 190, 210)};
    case BulletTower: return {escort, Standing("bullet_tower", "idleBulletShoot", 190, 210)};
    case ElectricTower:
    case ElectricTower2: return {escort, Standing("electric_tower", "Idle", 190, 210)};
    case StoneTower:
    case StoneTower2: return {escort, Standing("stone_tower", "Idle", 190, 210)};
    case EnemyBase: return {escort, OnTheWall("control_tower", 245), OnTheWall("control_tower", 125), kFortress};
    case EnemyLaserBase: return {escort, OnTheWall("laser_tower", 245), OnTheWall("laser_tower", 125), kFortress};
    case SaveBuilding: return {Standing("friendly_tower", "alarm", 30, 170), Standing("fat_cat", "idle", 215, 170)};
    case SaveBuildingFromBalloon:
      return {Standing("friendly_tower", "alarm", 50, 170), Flying("bomber_balloon", "idle", {225, -60}, 165)};
    case SaveSideKick:
      return {escort, Flying("sidekick_rockem", "idle", {190, -58}, 84), Standing("sidekick_cage", "idle", 190, 200)};
    case SaveZapper:
      return {escort, Flying("sidekick_zapper", "idle", {190, 44}, 36), Standing("zapper_cage", "idle", 190, 212)};
    case Survive:
    case Volcano:
    case Stages:
      return {Flying("death_wing", "idle", {90, 30}, 70), Flying("death_bird", "idle", {235, -40}, 105),
              Raider({70, -70}, 68)};
    case Kill:
    case Multiplier:
    case Boss: break;
  }
  return {Raider({240, 36}, 62), Raider({215, -78}, 76), Raider({80, -18}, 92)};
}

void AddPicture(Box scene, Picture picture, const Spot& spot, Color color = kWhite) {
  const Vec2 size = picture.Size() * spot.ScaleFor(picture.Size());
  Box("Prop").In(scene).Pivot(anchor::kBottom).At(spot.foot).Size(size).Image(picture, color);
}

void AddClouds(Box scene, std::span<const Picture> clouds, Color color) {
  // An empty list has to leave early, as the index is taken modulo its size. Two cloud pictures
  // fill the three spots as 0, 1, 0.
  if (clouds.empty()) return;
  for (size_t index = 0; const Spot& spot : kClouds) AddPicture(scene, clouds[index++ % clouds.size()], spot, color);
}

void AddOrnament(Box scene, const Ornament& ornament, Rect prop, const Spot& spot) {
  const float scale = spot.ScaleFor(prop.Size());
  // The ornament's position is in the prop picture's own units, so it is measured from the middle
  // of the prop's lower edge and scaled like the prop. With bounds from (-50, 0) to (50, 200),
  // scale 0.2 and foot (20, -52), an ornament at (10, 150) lands at (22, -22).
  const Vec2 place = spot.foot + (ornament.position - Vec2{prop.Centre().x, prop.min.y}) * scale;
  Box box = Box("Ornament").In(scene).Rig("ornament", ornament.animation).Scale({scale, scale}).At(place);
  box.Get<Skeleton>().color = ornament.color;
}

void AddProps(Box scene, std::span<const PropTemplate> props, std::span<const Spot> spots) {
  if (props.empty()) return;
  for (size_t index = 0; const Spot& spot : spots) {
    const PropTemplate& prop = props[index++ % props.size()];
    AddPicture(scene, prop.picture, spot);
    if (prop.ornament) AddOrnament(scene, *prop.ornament, prop.picture.Bounds(), spot);
  }
}

void AddScenery(Box scene, const BackgroundCollectionRevamped& look) {
  // The horizon at -52 is 68 above the bottom of a picture 240 high, so sky and sea meet at a
  // fraction of about 0.28.
  const float horizon = (kHorizon - kBottom) / kSize.y;
  scene.Children({
      Box("Sky").Stretch().Anchors({0, horizon}, {1, 1}).Image(look.bgTemplate),
      Box("Sea").Stretch().Anchors({0, 0}, {1, horizon}).Image(look.waterTopSprite),
      Box("Glints").At({0, -90}).Size({kSize.x, 40}).Image(look.surfaceDetail, look.surfaceDetailColor),
  });
  AddClouds(scene, look.clouds, look.cloudColor);
  // Props go in from the skyline to the nearest, so that nearer ones cover those farther off.
  AddProps(scene, look.propLayers[3].templates, kSkyline);
  AddProps(scene, look.propLayers[2].templates, kFarProps);
  AddProps(scene, look.propLayers[0].templates, kNearProps);
}

void AddActor(Box scene, const Actor& actor) {
  Box box = Box("Actor").In(scene).Rig(actor.rig, actor.animation);
  const Rect bounds = box.Get<Skeleton>().LocalBounds();
  const Vec2 scale = Vec2{actor.mirrored ? -1.0f : 1.0f, 1} * actor.spot.ScaleFor(bounds.Size());
  // A rig's origin need not be at its feet, so the scaled offset of the feet is taken off the
  // spot. Scaling with the signed x keeps this right for mirrored rigs: feet at (20, -10), scale
  // (-0.52, 0.52) and spot (40, 40) place the origin at (50.4, 45.2).
  const Vec2 foot{(bounds.min.x + bounds.max.x) / 2, bounds.min.y};
  box.Scale(scale).At(actor.spot.foot - foot * scale);
}

}  // namespace

MissionPicture& MissionPicture::Create(ObjectRef parent) {
  Assembly assembly;
  Box root = Box("MissionPicture").In(parent).Size(kSize).With<MissionPicture>();
  auto& picture = root.Get<MissionPicture>();
  root.Children({
      Box("Window").Stretch().As(picture.window),
      Box("Frame").Stretch({-kFrameWidth, -kFrameWidth}).Image("picture_frame/frame"),
  });
  return picture;
}

void MissionPicture::Foresee(int missionNumber) {
  const PList& record = Design().GetMissions(missionNumber);
  ForeseeRig(kPip.rig);
  ForeseeRig("ornament");
  if (ReadMissionType(record) == MissionType::Boss) {
    ForeseeRig(portraits::OfEvent(record.Int("Boss Number")));
  } else {
    for (const Actor& actor : CastOf(ReadMissionType(record))) ForeseeRig(actor.rig);
  }
}

void MissionPicture::Show(int missionNumber) {
  const PList& record = Design().GetMissions(missionNumber);
  const MissionType type = ReadMissionType(record);
  // There is no scene on the first call. Later ones replace it inside Window, which was added
  // before Frame, so the frame stays on top.
  if (scene) scene->Destroy();

  Assembly assembly;
  const Box box = Box("Scene").In(window).Size(kSize).As(scene);
  AddScenery(box, BackgroundCollectionRevamped::Load(static_cast<BackgroundType>(record.Int("Background"))));
  AddActor(box, kPip);
  if (type == MissionType::Boss) {
    // A boss has a fixed scale of 0.68 and does not go through Spot, so nothing here shrinks a
    // wide rig to the frame.
    Box("Boss")
        .In(box)
        .At({170, kBottom + 10})
        .Scale(0.68f)
        .Rig(portraits::OfEvent(record.Int("Boss Number")), "gloat");
  } else {
    for (const Actor& actor : CastOf(type)) AddActor(box, actor);
  }
}

}  // namespace ww
