/*
 * Runs the playtest program's content check in a separate process, first on the game's own data,
 * which must pass, and then on scratch copies that each carry one planted fault. Every entry in
 * the fault table becomes a test of its own: the data is copied, one plist is edited as text, and
 * the output must hold a line that matches the entry's pattern. The last test does the same for
 * baked rigs by mixing two folders.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "app/build_info.h"
#include "engine/base/log.h"
#include "playtest/run.h"

namespace ww {
namespace {

using testing::ContainsRegex;

// Describes one edit to one plist, where the list is the file name without its extension. Keys go
// from the outer to the inner: {"Mission3", "Count"} means the first Count that comes after
// Mission3 in the text.
struct Fault {
  std::string name;
  std::string list;
  /// Each key is looked for after the one before.
  std::vector<std::string> keys;
  /// Takes the place of the last key's value. Without one, the key is misspelt.
  std::string value;
  /// A pattern for the line that must name it.
  std::string complaint;
};

// GoogleTest calls this to print a parameter, and the printed text also becomes the end of the
// test's name. Fault names must therefore be unique and hold only letters, digits and underscores.
void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }

// clang-format off
const Fault kFaults[] = {
    {"UnknownEnemyType", "EnemyDataNew", {"Mission3", "EnemyType"}, "<string>DOG</string>",
     "Mission3.*EnemyType: there is no enemy type \"DOG\""},
    {"UnknownMissionType", "GameData", {"Mission3", "Type"}, "<string>Picnic</string>", "Mission3.*Type: "},
    {"UnknownPicture", "GameData", {"Mission1", "imageName"}, "<string>YARN</string>", "imageName: .*no such item icon"},
    {"MissingBriefing", "GameDataText", {"Mission3", "Description"}, "", "Mission3.*Description: "},
    {"MissingMenuText", "GameMenus", {"PauseMenu", "resumeButton"}, "", "PauseMenu.*resumeButton: "},
    {"TextForANumber", "EnemyDataNew", {"Mission3", "Count"}, "<string>four</string>", "Mission3.*Count: "},
    {"RealForAnInteger", "GameData", {"Category2", "Price", "L3"}, "<real>1.5</real>", "Category2.*Price.*L3: "},
    {"SurvivalEnemyThatNeverCounts", "EnemyDataNew", {"Mission100", "EnemyType"}, "<string>BUGBOT</string>",
     "Mission100.*EnemyType: never counts"},
    {"ScreenFilledByStructures", "EnemyDataNew", {"Mission3", "CountOnScreen"}, "<integer>1</integer>",
     "Mission3.*CountOnScreen: already filled"},
    {"PointsThatCannotBeWon", "GameData", {"Mission3", "Points"}, "<integer>2</integer>", "Mission3.*Points: "},
    {"ObjectiveBeyondAWall", "GameData", {"Mission18", "y"}, "<integer>1000</integer>", "Mission18.*beyond this wall"},
};
// clang-format on

void Introduce(const Fault& fault, const std::filesystem::path& folder) {
  const std::filesystem::path path = folder / (fault.list + ".plist");
  std::ifstream original(path);
  std::string text(std::istreambuf_iterator<char>(original), {});

  size_t place = 0;
  for (const std::string& key : fault.keys) {
    // The search goes on from the previous match, so a key of the same name in an earlier mission
    // is passed over.
    place = text.find(Format("<key>{}</key>", key), place);
    ASSERT_NE(place, std::string::npos) << key;
  }
  const size_t keyEnd = text.find("</key>", place);
  if (fault.value.empty()) {
    // Turns <key>Description</key> into <key>Descriptionx</key>: the value stays, but the key that
    // is looked for is gone.
    text.insert(keyEnd, "x");
  } else {
    // The first '>' from here closes the key's own end tag, and the replaced span runs from there
    // through the value's end tag. In <key>Count</key><integer>4</integer> it is all of
    // <integer>4</integer>. The old value must be a simple element, because inside a dictionary
    // the first end tag belongs to an inner key.
    const size_t start = text.find('>', keyEnd) + 1;
    const size_t end = text.find('>', text.find("</", start)) + 1;
    text.replace(start, end - start, fault.value);
  }
  // The stream is a temporary, so the file is written out and closed at the end of this statement,
  // before the program reads it.
  std::ofstream(path) << text;
}

TEST(Content, IsSound) {
  const Outcome outcome = Playtest("content");
  EXPECT_TRUE(outcome.succeeded) << outcome.output;
}

class BrokenData : public testing::TestWithParam<Fault> {};
INSTANTIATE_TEST_SUITE_P(Content, BrokenData, testing::ValuesIn(kFaults), testing::PrintToStringParamName());

TEST_P(BrokenData, IsNamed) {
  const ScratchFolder data;
  data.CopyGameData();
  // A failed ASSERT inside the helper returns from the helper alone. This wrapper ends the test
  // too, so the check is not run on data without its fault.
  ASSERT_NO_FATAL_FAILURE(Introduce(GetParam(), data.path));
  const Outcome outcome = Playtest("content --data-dir " + Quoted(data.path));
  EXPECT_FALSE(outcome.succeeded);
  // A crash would also count as not succeeding. The reported result shows that the check reached
  // its end and turned the data down.
  EXPECT_EQ(outcome.result, "failed");
  EXPECT_THAT(outcome.output, ContainsRegex(GetParam().complaint));
}

TEST(Content, ARigThatLacksWhatPlayNeedsIsNamed) {
  // The engine's own test rig asks for things that it does not have.
  const ScratchFolder baked;
  using enum std::filesystem::copy_options;
  std::filesystem::copy(DefaultBakedDir(), baked.path, recursive);
  // The game's rigs are copied first and win where both folders have a file, so the test rigs only
  // add to them. Without skip_existing the copy would throw at the first file found in both.
  std::filesystem::copy(WW_TEST_BAKED_DIR, baked.path, recursive | skip_existing);
  const Outcome outcome = Playtest("content --baked-dir " + Quoted(baked.path));
  EXPECT_EQ(outcome.result, "failed");
  EXPECT_THAT(outcome.output, ContainsRegex("rig crane lacks the bone"));
  EXPECT_THAT(outcome.output, ContainsRegex("rig crane lacks the event"));
}

}  // namespace
}  // namespace ww
