/*
 * Bakes small sound tables and ABC scores and checks the baked files, the job report and the error
 * messages. A test writes its sources under `assets`; `Bake` then gathers jobs from that folder
 * and runs them into an output folder, which the test reads back or hands to a `World`. Jobs are
 * gathered afresh at each bake, so a source has to be written before the bake that should see it.
 * The last test skips baking and performs a score directly.
 */
#include <gmock/gmock.h>

#include "app/build_info.h"
#include "bakery.h"
#include "engine/base/log.h"
#include "files.h"
#include "sound/samples.h"
#include "sound/score.h"
#include "sound/sound_jobs.h"
#include "sound/workbench.h"
#include "support/test_world.h"

namespace ww::bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;

class SoundBakeTest : public testing::Test {
 protected:
  void Write(const std::string& name, std::string_view text) { WriteFile(bench.PathOf("assets/" + name), text); }
  /// Two seconds to a bar. The music starts on line 6.
  void WriteScore(const std::string& name, std::string_view music) {
    // Four quarter notes at 120 a minute last 4 * 0.5 = 2 seconds, which is the bar length that
    // tests count on.
    Write(name + ".abc", Format("X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n{}\n", music));
  }
  // `pitch` reaches only the part "beep", as the second value of "tone", so it changes just those
  // sounds that layer "@beep". Doubled braces come out of `Format` as single ones.
  void WriteTable(std::string_view sounds, int pitch = 440) {
    Write("toy.sounds.json", Format(R"json({{"shapes": {{"tone": "synth $1 sine $2"}},
                                         "parts": {{"beep": [[0, 0, "tone(0.2 {})"]]}}, "sounds": {{{}}}}})json",
                                    pitch, sounds));
  }
  // A second call with the same folder meets the first call's output, so the report can count what
  // is up to date; another folder starts without any.
  Report Bake(const std::string& into = "baked") {
    Jobs jobs;
    AddSoundJobs(bench.PathOf("assets"), jobs);
    return RunJobs(jobs, {.baked = bench.PathOf(into), .cache = {}});
  }
  std::string Baked(const std::string& path) const { return ReadFile(bench.PathOf(path)); }

  Workbench bench;
};

constexpr std::string_view kTwoEffects = R"(
  "two beeps": {"level": -20, "layers": [[0, 0, "@beep"], [0.5, -6, "@beep speed 2"]]},
  "hiss": {"level": -20, "layers": [[0, 0, "synth 0.1 whitenoise"]]})";

TEST_F(SoundBakeTest, TheGameFindsWhatIsBakedAtItsWrittenLength) {
  WriteTable(kTwoEffects);
  WriteScore("waltz", "C D E F | G2 z2 |");
  ASSERT_THAT(Bake().errors, IsEmpty());

  Store store;
  World world({.dataDir = DefaultDataDir(), .bakedDir = bench.PathOf("baked")}, store);
  // The second beep starts at 0.5 s and, at double speed, lasts 0.2 / 2 = 0.1 s, so the clip ends
  // at 0.6 s.
  EXPECT_NEAR(AudioSource::ClipLength("two beeps"), 0.6f, 0.005f);
  // Two bars of two seconds: the rest that closes the second bar counts towards the length.
  EXPECT_FLOAT_EQ(AudioSource::ClipLength("waltz"), 4);
  // "beep" is listed under "parts" and not under "sounds", so it gives no clip of its own.
  EXPECT_FALSE(AudioSource::ClipExists("beep"));
}

TEST_F(SoundBakeTest, BakesTheSameBytesEachTimeAndOnlyWhatAChangeReaches) {
  WriteTable(kTwoEffects);
  WriteScore("waltz", "C D E F |");
  Bake();
  Bake("again");
  // The hiss is white noise, so equal bytes show that even its noise repeats from one bake to the
  // next.
  for (const std::string file : {"/sounds/hiss.wav", "/music/waltz.ogg"}) {
    EXPECT_TRUE(Baked("baked" + file) == Baked("again" + file)) << file;
  }

  // The new pitch reaches "two beeps" through "@beep"; "hiss" and the waltz don't use it and make
  // up the two that stay up to date.
  WriteTable(kTwoEffects, 880);
  const Report report = Bake();
  EXPECT_EQ(report.baked, 1);
  EXPECT_EQ(report.upToDate, 2);
}

TEST_F(SoundBakeTest, EveryMistakeIsNamedAndStopsNothingElse) {
  WriteTable(R"json(
    "good": {"level": -20, "layers": [[0, 0, "@beep"]]},
    "noShape": {"level": -20, "layers": [[0, 0, "drone(1)"]]},
    "fewValues": {"level": -20, "layers": [[0, 0, "tone(1)"]]},
    "itself": {"level": -20, "layers": [[0, 0, "@itself"]]},
    "noEffect": {"level": -20, "layers": [[0, 0, "@beep wobble 3"]]},
    "silent": {"level": -20, "layers": [[0, 0, "trim 0 1"]]},
    "../outside": {"level": -20, "layers": [[0, 0, "@beep"]]})json");
  // The second bar is a beat short, in the second score one voice has a bar fewer than the other,
  // and the third changes its tempo halfway.
  WriteScore("shortBar", "C D E F | C D E | C D E F |");
  WriteScore("uneven", "V:1\nC4 | C4 |\nV:2\nE4 |");
  WriteScore("hurried", "C4 |\nQ:1/4=200\nC4 |");

  const auto mistake = [](const char* place, const char* words) { return AllOf(HasSubstr(place), HasSubstr(words)); };
  // The matcher wants exactly these nine errors, so one more from "good", or two from a single
  // mistake, would fail as well.
  EXPECT_THAT(Bake().errors,
              testing::UnorderedElementsAre(mistake("noShape", "\"drone\""), mistake("fewValues", "tone(1)"),
                                            mistake("sounds.itself", "no recipe"), mistake("noEffect", "sox"),
                                            mistake("silent", "no sound"), mistake("outside", "slash"),
                                            mistake("shortBar.abc", "line-char 6"), mistake("uneven.abc", "Track 2"),
                                            mistake("hurried.abc", "one tempo")));
  EXPECT_NO_THROW(Baked("baked/sounds/good.wav"));
}

TEST_F(SoundBakeTest, TheLoudestMusicIsNotClippedByItsEncoding) {
  Write("loud.abc",
        "X:1\nM:4/4\nL:1/4\nQ:1/4=120\n%%loudness -10\nK:C\n%%MIDI program 30\n"
        "[CEGc] [DFAd] [EGBe] [FAcf] | [CEGc] [DFAd] [EGBe] [FAcf] |\n");
  ASSERT_THAT(Bake().errors, IsEmpty());
  // Lossy encoding can raise peaks above those it was given, so the peak is measured on the
  // decoded file.
  const Samples played = DecodeStereoOgg(Baked("baked/music/loud.ogg"));
  EXPECT_LE(Peak(played), kHighestPeak);
  // Without a lower bound, music that was merely turned down would pass too.
  EXPECT_GT(RootMeanSquare(played), FromDecibels(-12));
}

// The sound font's synth brass lies a fifth of its loudness to one side of zero.
TEST(SoundPerformance, LiesAboutZero) {
  const Samples stereo =
      Perform("X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 62\nC, E, G, C | E G c e |\n").stereo;
  for (const size_t side : {0, 1}) {
    double sum = 0;
    double squares = 0;
    for (size_t index = side; index < stereo.size(); index += 2) {
      sum += stereo[index];
      squares += stereo[index] * stereo[index];
    }
    // Divided by the sample count n of one side, this says that the mean stays under 1% of the
    // root mean square: |sum / n| < 0.01 * sqrt(squares / n).
    EXPECT_LT(std::abs(sum), 0.01 * std::sqrt(squares * static_cast<double>(stereo.size() / 2))) << side;
  }
}

}  // namespace
}  // namespace ww::bake
