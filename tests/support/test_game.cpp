/*
 * Launches the real game on a store in memory and gives tests short cuts through it. The
 * constructor launches, fills the store from a preset and the test's own values, has the save read
 * it, and only then enters and starts a mission. Later calls act on the current scene through its
 * director, plane and mission objects, so most of them need a mission to have been entered.
 */
#include "support/test_game.h"

#include <stdexcept>

#include "core/data/game_data.h"
#include "core/data/store_keys.h"
#include "core/globals.h"
#include "core/mission/mission_manager.h"
#include "core/mission/physics_manager.h"
#include "driving/shortcuts.h"
#include "enemies/enemy.h"
#include "enemies/enemy_factory.h"
#include "mission_ui/menus/utility_menu.h"
#include "player/player_controller.h"
#include "player/player_movement.h"

namespace ww {
namespace {

constexpr int kSurvivalPreset = 8;
constexpr float kFatalDamage = 1e7f;

bool HasText(const Object& object, std::string_view text) {
  // An inactive object hides its whole subtree, so text below it does not count even if its label
  // is active.
  if (!object.IsActive()) return false;
  const Label* label = object.Get<Label>();
  if (label && label->IsRunning() && label->Text().find(text) != std::string::npos) return true;
  return std::ranges::any_of(object.Children(), [&](const auto& child) { return HasText(*child, text); });
}

}  // namespace

TestGame::TestGame(const TestSetup& setup)
    : options{.seed = setup.seed, .screenSize = setup.screenSize, .debug = setup.debug}, quiet(setup.quiet) {
  SetLogLevel(LogLevel::kWarning);
  Relaunch();
  // A preset given by the test wins. Otherwise mission 4 loads preset 4, survival (100) loads
  // preset 8, and no mission gives 0, which loads nothing.
  const int preset = setup.preset.value_or(setup.mission == kSurvival ? kSurvivalPreset : setup.mission.value_or(0));
  if (preset != 0 && !Design().LoadGameState(std::to_string(preset))) throw std::invalid_argument("no such preset");
  // The hearts and stored values go in after the preset, to override it, and before ReadData,
  // which would otherwise miss them. A stored entry for the same key as the hearts wins.
  if (setup.hearts) store.SetInt(keys::kPlayerHearts, *setup.hearts);
  for (const auto& [key, value] : setup.stored) store.SetInt(key, value);
  Save().ReadData();
  if (preset != 0) Save().UpdateXpRequired();

  if (!setup.mission) return;
  EnterMission(*setup.mission);
  if (setup.start) StartMission(setup.difficulty);
}

void TestGame::Relaunch() {
  // make_unique alone would build the new game while the old one still exists, so the old one is
  // destroyed first.
  game.reset();
  game = std::make_unique<Game>(options, store);
}

void TestGame::EnterScene(SceneIndex scene) {
  // Without this the tween would go on to move the plane of the next scene.
  pin.Kill();
  game->world.EnterScene(scene);
}

void TestGame::EnterMission(int mission) {
  if (mission == kSurvival) {
    globals.gameType = GameType::Survival;
  } else {
    ChooseMission(mission);
  }
  configuration.ENEMIES = !quiet;
  EnterScene(kGameplayScene);
  // The entry is replaced, not just removed, so that a request for a "Powerup" still finds a
  // template and gets an empty object. This has to follow the load, as the director belongs to the
  // scene.
  if (quiet) std::erase_if(Director().templates, [](const TemplateData& entry) { return entry.name == "Powerup"; });
  if (quiet) Director().templates.push_back({"Powerup", []() -> Object& { return NewObject("NoPowerup"); }});
  Step();
}

void TestGame::StartMission(GamePlayMode difficulty) {
  globals.gameModeType = difficulty;
  Director().utilityMenu->OnExitButtonCallBack();
  if (quiet) Director().eFactory->SetEnabled(false);
  Step();
}

Enemy& TestGame::Spawn(std::string_view name, Vec2 position) {
  Enemy* enemy = Director().SpawnEnemy(name, position);
  if (!enemy) throw std::invalid_argument(Format("no enemy is called {}", name));
  return *enemy;
}

void TestGame::Kill(Enemy& enemy) { Hits().Damage(enemy, kFatalDamage); }

void TestGame::WinMission() {
  if (IsArenaGame()) {
    globals.isBossMode = false;
    Director().GameOver();
  } else {
    Mission().MissionComplete();
  }
}

void TestGame::LoseMission() { Plane().GotHit(kFatalDamage, false, true); }

void TestGame::PinPlane(Vec2 position) {
  const auto hold = [position] {
    Plane().SetPosition(position);
    Plane().playerMovement->acceleration = {};
  };
  // The first call places the plane at once, and the loop then repeats it. Clearing the
  // acceleration keeps the plane's own movement from building up against the hold.
  hold();
  pin.Kill();
  Sequence(pin).Call(hold).Loop().Unscaled();
}

int TestGame::Hearts() const { return store.GetInt(keys::kPlayerHearts); }

bool TestGame::Shows(std::string_view text) const { return HasText(World::Current().Root(), text); }

}  // namespace ww
