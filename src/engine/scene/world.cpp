/*
 * Runs the simulation in fixed steps and backs the free functions through which game code reaches
 * the current world. Step calls input, components, routines and tweens in a set order, while
 * requests such as LoadScene only set a field that is read later. EnterScene clears the old scene,
 * commits the store and builds the new scene, from Step or when called directly.
 */
#include "engine/scene/world.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <malloc.h>

#include "engine/assets/asset_library.h"
#include "engine/base/log.h"
#include "engine/input/action_maps.h"
#include "engine/input/input.h"
#include "engine/scene/routines.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/services.h"
#include "engine/storage/store.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_router.h"

namespace ww {
namespace {

constexpr std::string_view kBindingsFile = "InputBindings.json";

std::filesystem::path DataPath(std::string_view name) {
  return std::filesystem::path(World::Current().Settings().dataDir) / name;
}

}  // namespace

// Members are set in the order of their declaration, so both random sources read the seed before
// the settings are moved from. Inverting its bits gives the cosmetic source a seed that always
// differs from that of the rules.
World::World(WorldSettings worldSettings, Store& store)
    : store(store),
      rules(worldSettings.seed),
      cosmetics(~worldSettings.seed),
      input(std::make_unique<Input>()),
      pointers(std::make_unique<PointerRouter>()),
      tweens(std::make_unique<Tweens>()),
      routines(std::make_unique<Routines>()),
      graph(std::make_unique<SceneGraph>()),
      settings(std::move(worldSettings)) {
  // Must come before the bindings are read, since DataPath finds the data folder through the
  // current world.
  current = this;
  input->Maps().Load(ReadDataFile(kBindingsFile), kBindingsFile);
}

// Scene objects go first and persistent ones after them. The store is committed once their last
// calls have been made, so what those write is saved too. The current world is reset at the very
// end because those calls still reach it.
World::~World() {
  graph->Clear(SceneGraph::Spare::kPersistent);
  graph->Clear(SceneGraph::Spare::kNothing);
  routines->DropStopped();
  // State that an error has left half made must not reach the save.
  if (std::uncaught_exceptions() == 0) store.Commit();
  current = nullptr;
}

Object& World::Root() const { return graph->Root(); }

void World::Step() {
  ++frameCount;
  // At time scale 0 this is 0, so the scaled clock stands still while the frame count and the
  // unscaled clock go on.
  deltaTime = kStepSeconds * timeScale;
  now += deltaTime;

  input->Process();
  graph->RunStarts();
  StepPhysics();
  graph->RunUpdates();
  routines->ResumeTimed();
  tweens->Update(deltaTime);
  // What this step has made is set up before it is first drawn.
  graph->RunStarts();
  graph->RunAnimation();
  graph->RunLateUpdates();
  routines->ResumeAtFrameEnd();
  graph->DestroyDoomed();
  if (pendingScene != kNoScene) EnterScene(pendingScene);
}

void World::StepPhysics() {
  // Physics runs in whole steps of scaled time and carries the rest over: at scale 0.5 it runs in
  // every second step, at 2 twice in each.
  for (physicsOwed += deltaTime; physicsOwed >= kStepSeconds; physicsOwed -= kStepSeconds) graph->RunPhysics();
}

void World::EnterScene(int index) {
  // Reset before anything else, so a load requested by the calls below stays pending instead of
  // being wiped. A bad index is reported and leaves the present scene as it is.
  pendingScene = kNoScene;
  if (index < 0 || index >= std::ssize(settings.scenes)) return ReportMiss("scene", std::to_string(index));

  graph->Clear(SceneGraph::Spare::kPersistent);
  // Killed after the objects have left, so timed work that their last calls gave to this owner
  // ends as well.
  sceneOwner.Kill();
  tweens->ShrinkToLive();
  foreseenArt = {};
  store.Commit();

  // Set before the build, so code that runs during it already sees the new index.
  activeScene = index;
  // The first-frame calls are part of the load: that is where a mission names the art it will show.
  AssetLibrary::Current().ChangeScene([&] {
    {
      // The inner block closes the assembly, and so makes the creation calls, before the listeners
      // and the first-frame calls run.
      Assembly assembly;
      settings.scenes[index].build();
    }
    std::erase_if(sceneListeners, [](const SceneListener& listener) { return !listener.owner.IsAlive(); });
    // Walks a copy, since a listener may register another and so move the vector's storage. One
    // added here is first called at the next scene.
    for (const SceneListener& listener : std::vector(sceneListeners)) listener.call();
    graph->RunStarts();
  });
  // What the last scene freed goes back to the system. Left in the heap, in scattered pieces, it would let memory
  // creep up with every scene played.
  malloc_trim(0);
}

void World::Resize(Vec2 pixels) {
  // Each side is kept to at least one pixel, so a size of 0 by 0 becomes 1 by 1. Only canvases
  // that sit directly on root objects are fitted.
  settings.screenSize = {std::max(pixels.x, 1.0f), std::max(pixels.y, 1.0f)};
  for (const auto& object : Root().Children()) {
    if (auto* canvas = object->Get<Canvas>()) canvas->Fit();
  }
}

void World::OnSceneChanged(const Tracked& owner, std::function<void()> listener) {
  sceneListeners.push_back({owner.Life(), std::move(listener)});
}

float DeltaTime() { return World::Current().deltaTime; }
double Now() { return World::Current().now; }
// Derived from the count, so no rounding error builds up: frame 90 is 1.5 seconds.
double UnscaledNow() { return FrameCount() / double{kStepsPerSecond}; }
int FrameCount() { return World::Current().frameCount; }
float TimeScale() { return World::Current().timeScale; }
// Written so that NaN, for which the comparison is false, becomes 0 just as negative values do.
void SetTimeScale(float scale) { World::Current().timeScale = scale > 0 ? scale : 0; }

float RandomValue() { return World::Current().rules.Value(); }
float RandomRange(float from, float to) { return World::Current().rules.Range(from, to); }
int RandomInt(int from, int upTo) { return World::Current().rules.Int(from, upTo); }

// The index is not checked here but in EnterScene.
void LoadScene(int index) { World::Current().pendingScene = index; }

void LoadScene(std::string_view name) {
  const auto& scenes = World::Current().Settings().scenes;
  const auto found = std::ranges::find(scenes, name, &SceneDefinition::name);
  // An unknown name is reported and leaves an earlier request standing.
  if (found == scenes.end()) return ReportMiss("scene", name);
  LoadScene(static_cast<int>(found - scenes.begin()));
}

int ActiveScene() { return World::Current().activeScene; }
const Tracked& SceneOwner() { return World::Current().sceneOwner; }
void Quit() { World::Current().quitting = true; }
Vec2 ScreenSize() { return World::Current().Settings().screenSize; }
Store& Saved() { return World::Current().store; }

bool HasDataFile(std::string_view name) {
  // With an error code the query answers false on failure instead of throwing.
  std::error_code ignored;
  return std::filesystem::is_regular_file(DataPath(name), ignored);
}

std::string ReadDataFile(std::string_view name) {
  std::ifstream file(DataPath(name), std::ios::binary);
  // A stream may open even on a directory, so the file type is tested as well.
  if (!file || !HasDataFile(name)) throw DataError(Format("{}: cannot be read", DataPath(name).string()));
  std::ostringstream text;
  text << file.rdbuf();
  return std::move(text).str();
}

void ReportMiss(std::string_view kind, std::string_view name) {
  std::vector<std::string>& misses = World::Current().misses;
  std::string miss = Format("{}: {}", kind, name);
  // The kind is part of the text, so a scene and a rig of the same name count as two misses.
  if (std::ranges::find(misses, miss) != misses.end()) return;
  LogWarning("Missing {}", miss);
  misses.push_back(std::move(miss));
}

}  // namespace ww
