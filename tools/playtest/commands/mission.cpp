/*
 * Lets the pilot fly a mission a number of times, or one survival game, and returns how it went.
 */
#include "commands/commands.h"
#include "core/data/game_data.h"
#include "core/globals.h"
#include "core/mission/mission_manager.h"
#include "pilot/sortie.h"

namespace ww {

Result PlayMission(Session& session, int mission, int times) {
  Hands hands(session);
  Result result = Result::kWon;
  // The first flight that is not won ends the run, so kWon means that all were won; zero flights
  // also count as kWon.
  for (int flight = 0; flight < times && result == Result::kWon; ++flight) {
    if (mission != kFirstFlightMission) session.LoadPreset(session.options.preset.value_or(mission));
    session.EnterMission(mission);
    result = FlySortie(hands);
    if (result == Result::kLost) fmt::print(stderr, "Lost: {}\n", session.Describe());
    if (mission == kFirstFlightMission)
      session.WaitUntil(
          "the title", [] { return ActiveScene() == kTitleScene; }, 90);
    session.Wait(2);
  }
  session.Shoot("end");
  return result;
}

Result PlaySurvival(Session& session, int waves) {
  session.LoadPreset(session.options.preset.value_or(kFirstMissionWithHearts));
  Hands hands(session);
  session.EnterSurvival();
  // The counter must go past `waves`: with 5, the pilot flies on until it shows 6.
  const Result result = FlySortie(hands, [waves] { return globals.survivalModeWaveCounter > waves; });
  fmt::print(stderr, "Reached wave {} with {} hearts\n", globals.survivalModeWaveCounter, Save().Hearts());
  return result;
}

}  // namespace ww
