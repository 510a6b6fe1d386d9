/*
 * Walks an object and its children and records each picture their graphics would draw, with its
 * size in screen pixels, in the current world's `foreseenArt`. Sizes follow the main camera or a
 * canvas, whichever applies to the object. Rig names go straight to the asset library.
 */
#include "engine/render/foresight.h"

#include "engine/assets/asset_library.h"
#include "engine/render/camera.h"
#include "engine/render/graphic.h"
#include "engine/scene/object.h"
#include "engine/scene/services.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace ww {
namespace {

void ForeseeTree(const Object& object, const Camera* camera, std::vector<ForeseenPicture>& art) {
  for (const auto& component : object.Components()) {
    const Graphic* graphic = component->AsGraphic();
    if (!graphic) continue;
    graphic->ForEachPicture([&](const PictureData& picture, const Placement& placement, Vec2 size) {
      // A canvas is drawn a unit to the pixel.
      const float pixelsPerUnit = camera ? ScreenSize().y / camera->ViewAt(placement.origin.z).Size().y : 1;
      // Axis lengths keep the scale whatever the rotation. A 2 by 1 picture at scale 3, at 100
      // pixels per unit, needs 600 by 300 pixels.
      const Vec2 pixels =
          Vec2{Length(placement.xAxis) * std::abs(size.x), Length(placement.yAxis) * std::abs(size.y)} * pixelsPerUnit;
      if (pixels.x > 0 && pixels.y > 0) art.push_back({&picture, pixels});
    });
  }
  for (const auto& child : object.Children()) ForeseeTree(*child, camera, art);
}

}  // namespace

void ForeseeDrawing(const Object& object) {
  // The climb ends one below the root, or at `object` itself if it has no parent.
  const Object* top = &object;
  while (top->Parent() && top->Parent()->Parent()) top = top->Parent();
  const Camera* camera = top->Get<Canvas>() ? nullptr : Camera::Main();
  // With neither canvas nor camera there is no scale to measure by, so nothing is recorded.
  if (top->Get<Canvas>() || camera) ForeseeTree(object, camera, World::Current().foreseenArt);
}

void ForeseeRig(std::string_view name) { AssetLibrary::Current().Foresee(name); }

}  // namespace ww
