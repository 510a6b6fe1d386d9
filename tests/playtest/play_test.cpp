/*
 * Plays the game from outside by starting the playtest program with a command line and judging its
 * exit status, closing report and output. One group of tests repeats the same commands for
 * keyboard, pad and touch, and the rest cover long runs, idle and random play, repeatability and
 * saved presets. Tests that change data or collect files work in scratch folders, whose paths are
 * quoted because the shell reads the arguments.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "playtest/run.h"

namespace ww {
namespace {

using testing::HasSubstr;

/// With no misses.
void ExpectResult(std::string_view result, const std::string& arguments) {
  // Both the exit status and the reported word must agree. The check does not end the test, so a
  // loop over several commands goes on and reports each failure with its own output.
  const Outcome outcome = Playtest(arguments);
  EXPECT_TRUE(outcome.succeeded && outcome.result == result) << arguments << '\n' << outcome.output;
}

// The parameter goes straight onto the command line and also serves as the test's name, so a
// device name must be fit for both.
class OnDevice : public testing::TestWithParam<std::string> {
 protected:
  static std::string With(std::string_view command) { return Format("{} --device {}", command, GetParam()); }
};
INSTANTIATE_TEST_SUITE_P(Playtest, OnDevice, testing::Values("keyboard", "pad", "touch"),
                         [](const auto& test) { return test.param; });

TEST_P(OnDevice, TheFirstMissionsAreWon) {
  for (int mission : {0, 1, 2}) ExpectResult("won", With(Format("mission {}", mission)));
}

TEST_P(OnDevice, TheCampaignGetsPastItsFirstHeart) {
  // A tall screen cuts off the sides of the headquarters, and the middles of the shop and of survival with them.
  for (const char* screen : {"", "--size 700x900"}) ExpectResult("won", With(Format("campaign --until 8 {}", screen)));
}

// Twice the dragons' health and twice every hit: the pilot must see their blows coming.
TEST_P(OnDevice, TheDragonsAreBeatenOnHard) { ExpectResult("won", With("mission 29 --difficulty hard --seed 2")); }

TEST_P(OnDevice, TheTourWorksEveryScreen) {
  const ScratchFolder shots;
  ExpectResult("ok", With("tour --size 640x360 --shots " + Quoted(shots.path)));
  // The tour can report success without proving that pictures were saved, so the folder is checked
  // as well.
  EXPECT_FALSE(std::filesystem::is_empty(shots.path));
}

// Fixed sticks answer to where the thumb is from their middle, wherever it landed; on a tall screen a thumb that
// lands beside them only ever steers up.
TEST(Playtest, FixedSticksAreWorkedOnATallScreen) {
  const ScratchFolder data;
  data.CopyGameData();
  const std::filesystem::path preset = data.path / "GameStates" / "6.plist";
  std::ifstream original(preset);
  std::string text(std::istreambuf_iterator<char>(original), {});
  // The setting goes right behind the first <dict>, which makes it the first entry of the
  // outermost dictionary. The tag's length is added because find gives the place where the tag
  // starts.
  text.insert(text.find("<dict>") + std::string_view("<dict>").size(),
              "<key>fixDpadsPosition</key><integer>1</integer>");
  std::ofstream(preset) << text;
  // Both rounds use the same edited preset, once with the aiming help and once without it.
  for (const char* aiming : {"", "--no-assist"}) {
    ExpectResult("won", Format("mission 6 --device touch --size 700x900 {} --data-dir {}", aiming, Quoted(data.path)));
  }
}

/// And every scene named, as it loaded, each rig that it went on to read.
void ExpectForeseenWin(const std::string& arguments) {
  const Outcome outcome = Playtest(arguments);
  EXPECT_TRUE(outcome.succeeded && outcome.result == "won") << arguments << '\n' << outcome.output;
  // A win is not enough here: a rig first read in mid-play fails the test even if the mission was
  // won.
  EXPECT_THAT(outcome.rigsReadInPlay, testing::IsEmpty()) << arguments;
}

TEST(Playtest, TheWholeCampaignIsWon) { ExpectForeseenWin("campaign"); }

TEST(Playtest, APlaneLeftAloneWinsNothing) {
  // An idle plane in mission 1 may be shot down or may just never finish, so either ending will
  // do. In mission 2 it has to be lost.
  EXPECT_THAT(Playtest("mission 1 --idle").result, testing::AnyOf("lost", "stuck"));
  EXPECT_EQ(Playtest("mission 2 --idle").result, "lost");
}

TEST(Playtest, TenWavesAreSurvived) { ExpectForeseenWin("survival --waves 10"); }

TEST(Playtest, RandomInputBreaksNothing) {
  ExpectResult("ok", "monkey --minutes 5");
  ExpectResult("ok", "monkey --minutes 10 --preset 31");
}

TEST(Playtest, AMissionIsFlownAgainFromItsSaveAsOftenAsAsked) {
  const ScratchFolder scratch;
  const std::filesystem::path trace = scratch.path / "trace.csv";
  ExpectResult("won", "mission 2 --times 3 --trace " + Quoted(trace));
  std::ifstream file(trace);
  int flights = 0;
  // The comparison counts as 1 when true, so this adds up the trace lines that begin this way. One
  // is expected for each flight, hence 3 for --times 3.
  for (std::string line; std::getline(file, line);) flights += line.starts_with("Gameplay,2,0,");
  EXPECT_EQ(flights, 3);
}

TEST(Playtest, OnlyTheSeedDecidesARun) {
  const auto digest = [](const std::string& options) { return Playtest("mission 1 --size 320x180 " + options).digest; };
  const std::string first = digest("--seed 1");
  // A report without a digest leaves this empty, and two empty digests would compare equal, so the
  // test stops here.
  ASSERT_FALSE(first.empty());
  // The same seed is run again with drawing on, which must not change the outcome.
  EXPECT_EQ(digest("--seed 1 --draw"), first);
  // Another seed must give a different digest of the same length, so an empty or cut-off one does
  // not pass as different.
  EXPECT_THAT(digest("--seed 2"), testing::AllOf(testing::Ne(first), testing::SizeIs(first.size())));
}

TEST(Playtest, AWrittenPresetHoldsWhatThePlayerHad) {
  const ScratchFolder data;
  data.CopyGameData();
  // Cuts out the rest of mission 4's line from the word "level" on, so "mission  4 level 7 x"
  // would give "level 7 x". Both outputs must hold the mission's line, or substr throws; that is
  // why the two assertions come before its use.
  const auto outset = [](const Outcome& outcome) {
    const size_t start = outcome.output.find("level", outcome.output.find("mission  4"));
    return outcome.output.substr(start, outcome.output.find('\n', start) - start);
  };
  const std::filesystem::path presets = data.path / "GameStates";
  // The copied preset is removed first, so the resumed run can start only from the one that the
  // first run writes.
  std::filesystem::remove(presets / "4.plist");
  const Outcome played = Playtest("campaign --until 4 --write-presets " + Quoted(presets));
  const Outcome resumed = Playtest("campaign --until 4 --preset 4 --data-dir " + Quoted(data.path));
  ASSERT_THAT(played.output, HasSubstr("mission  4"));
  ASSERT_THAT(resumed.output, HasSubstr("mission  4"));
  EXPECT_EQ(outset(resumed), outset(played));
}

}  // namespace
}  // namespace ww
