#pragma once

#include "core/globals.h"
#include "core/mission/game_manager.h"
#include "stage/background_controller.h"
#include "support/test_game.h"

namespace ww {

/// A quiet mission without walls, whose scenery can be swapped.
class SceneryGame : public TestGame {
 public:
  explicit SceneryGame(int background, Vec2 screenSize = {1280, 720})
      : TestGame({.mission = 4, .quiet = true, .screenSize = screenSize}) {
    globals.LEFTBOUNDARY = -1e5f;
    globals.RIGHTBOUNDARY = 1e5f;
    PinPlane({0, 2});
    Director().backgroundControllerRevamped->object.Destroy();
    Director().backgroundControllerRevamped = &BackgroundController::Create(*Camera::Main());
    Scenery().Init(background);
    Step();
  }

  BackgroundController& Scenery() const { return *Director().backgroundControllerRevamped; }

  /// All that the scenery is made of, seen or not.
  std::vector<Graphic*> Graphics() const {
    std::vector<Graphic*> found;
    Collect(Scenery().object, found);
    return found;
  }

  /// How many times over the scenery covers the screen, counting each graphic's whole box.
  float Coverage() const {
    float screens = 0;
    for (const Graphic* graphic : Graphics()) {
      if (graphic->IsInView() && graphic->color.a > 0) screens += ShareOfScreen(*graphic);
    }
    return screens;
  }

 private:
  static void Collect(const Object& object, std::vector<Graphic*>& found) {
    for (const auto& component : object.Components()) {
      if (auto* graphic = dynamic_cast<Graphic*>(component.get())) found.push_back(graphic);
    }
    for (const auto& child : object.Children()) Collect(*child, found);
  }

  /// By a grid of samples, since shafts of light are slanted and the sea lies flat.
  static float ShareOfScreen(const Graphic& graphic) {
    constexpr int kGrid = 20;
    const Rect box = graphic.LocalBounds();
    std::vector<Vec2> outline;
    for (const Vec2 corner : {box.min, Vec2{box.max.x, box.min.y}, box.max, Vec2{box.min.x, box.max.y}}) {
      outline.push_back(Camera::Main()->WorldToViewport(graphic.object.ToWorld(corner)));
    }
    int covered = 0;
    for (int sample = 0; sample < kGrid * kGrid; ++sample) {
      const auto [row, column] = std::div(sample, kGrid);
      covered += PolygonContains(outline, Vec2{column + 0.5f, row + 0.5f} / kGrid);
    }
    return static_cast<float>(covered) / (kGrid * kGrid);
  }
};

}  // namespace ww
