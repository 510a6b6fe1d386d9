#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/foreseen_picture.h"
#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/base/random.h"

namespace ww {

class Input;
class Object;
class PointerRouter;
class Routines;
class SceneGraph;
class Store;
class Tweens;

struct SceneDefinition {
  std::string name;
  std::function<void()> build;
};

struct WorldSettings {
  std::string dataDir = {};
  std::string bakedDir = {};
  std::uint64_t seed = 1;
  Vec2 screenSize{1280, 720};
  std::vector<SceneDefinition> scenes = {};
};

/// The whole simulation. It needs no window, GL or audio device, and only one exists at a time.
class World {
 public:
  /// Starts with an empty scene. The store must outlive the world.
  World(WorldSettings settings, Store& store);
  /// Destroys every object as a scene load would, then commits the store.
  ~World();

  static World& Current() { return *current; }

  /// Advances by one fixed step: input; first-frame calls; physics; updates; routines; tweens; skeletons; late calls;
  /// end-of-frame routines; deferred destroys; a pending scene load.
  void Step();
  /// Loads the scene at once and runs its first-frame calls. Not for use within a step.
  void EnterScene(int index);
  void Resize(Vec2 pixels);
  /// Calls `listener` after each scene is built and before its first-frame calls, for as long as `owner` lives.
  void OnSceneChanged(const Tracked& owner, std::function<void()> listener);

  /// The unnamed parent of every root object.
  Object& Root() const;
  const WorldSettings& Settings() const { return settings; }
  bool WantsToQuit() const { return quitting; }
  /// Each as "kind: name", once.
  const std::vector<std::string>& Misses() const { return misses; }

  Store& store;
  Random rules;
  /// For what is only seen or heard, so that it cannot change a run.
  Random cosmetics;
  const std::unique_ptr<Input> input;
  const std::unique_ptr<PointerRouter> pointers;
  const std::unique_ptr<Tweens> tweens;
  const std::unique_ptr<Routines> routines;
  const std::unique_ptr<SceneGraph> graph;
  /// What this scene has said it will show (`ForeseeDrawing`), in the order said, for drawing to unpack ahead.
  std::vector<ForeseenPicture> foreseenArt;

 private:
  friend float DeltaTime();
  friend double Now();
  friend int FrameCount();
  friend float TimeScale();
  friend void SetTimeScale(float);
  friend void LoadScene(int);
  friend int ActiveScene();
  friend const Tracked& SceneOwner();
  friend void Quit();
  friend void ReportMiss(std::string_view, std::string_view);

  struct SceneListener {
    Lifeline owner;
    std::function<void()> call;
  };
  static constexpr int kNoScene = -1;
  static inline World* current = nullptr;

  void StepPhysics();

  WorldSettings settings;
  std::vector<SceneListener> sceneListeners;
  std::vector<std::string> misses;
  TweenId sceneOwner;
  double now = 0;
  float timeScale = 1;
  float deltaTime = 1.0f / 60;
  float physicsOwed = 0;
  int frameCount = 0;
  int activeScene = kNoScene;
  int pendingScene = kNoScene;
  bool quitting = false;
};

}  // namespace ww
