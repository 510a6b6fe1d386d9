/*
 * Steps a test world by hand and compares object positions, or the step numbers at which callbacks
 * ran, with values worked out from the durations. The fixture holds one object, one TweenId that
 * owns sequences, and a log that NoteStep callbacks fill. A second of Wait is 60 steps, so a delay
 * of 0.1 comes due on step 6.
 */
#include <gmock/gmock.h>

#include "support/test_world.h"

namespace ww {
namespace {

using ::testing::ElementsAre;

class Tweening : public ::testing::Test {
 protected:
  Callback NoteStep() {
    return [this] { steps.push_back(FrameCount()); };
  }

  TestWorld game;
  // Declared after game because members are built in order and the object needs a world to live
  // in.
  Object& thing = NewObject("Thing");
  TweenId id;
  std::vector<int> steps;
};

TEST_F(Tweening, RelativeMovesAddUpWithEachOtherAndWithDirectWrites) {
  MoveBy(thing, {4, 0}, 1).Play();
  MoveBy(thing, {1, 2}, 0.5f).Ease(kOutElastic).Play();
  RotateBy(thing, 800, 1).Play();
  // Written while three tweens run: the moves add {4, 0} and {1, 2} to this {10, 10} and so end at
  // {15, 12}.
  thing.SetPosition({10, 10});
  game.Wait(1);
  EXPECT_NEAR(Distance(thing.Position(), {15, 12}), 0, 1e-4);
  // 800 degrees are two full turns and 80 more.
  EXPECT_NEAR(thing.Rotation(), 80, 1e-2);
}

TEST_F(Tweening, AStartValueIsReadWhenTheTurnComesAndTheEndIsExact) {
  Sequence(id).Wait(1).Then(MoveXTo(thing, 0.3f, 1).Ease(kLinear));
  game.Wait(0.5f);
  thing.SetPosition({10.3f, 0});
  game.Wait(1);
  // Halfway from 10.3 to 0.3, so the start was read when the wait ended and not when the sequence
  // was built.
  EXPECT_NEAR(thing.Position().x, 5.3f, 1e-4);
  game.Wait(0.5f);
  EXPECT_EQ(thing.Position().x, 0.3f);
}

TEST_F(Tweening, LoopsKeepTheirRhythm) {
  Every(id, 0.1f, 0.025f, NoteStep());
  game.Step(12);
  // After step 6 the period is 1.5 steps, so the due times 7.5, 9, 10.5 and 12 land on steps 8, 9,
  // 11 and 12.
  EXPECT_THAT(std::exchange(steps, {}), ElementsAre(6, 8, 9, 11, 12)) << "the remainder is carried";
  id.Kill();

  Sequence(id).Call(NoteStep()).Loop();
  game.Step(3);
  EXPECT_THAT(std::exchange(steps, {}), ElementsAre(13, 14, 15)) << "no length is once a step";
  id.Kill();

  Sequence(id).Wait(1).Call(NoteStep()).Yoyo(4).OnComplete(NoteStep());
  game.Wait(10);
  // Counted from step 15, the far end comes after 60 and 180 steps; the fourth leg ends after 240,
  // which runs OnComplete at 255.
  EXPECT_THAT(steps, ElementsAre(75, 195, 255)) << "a yoyo calls at its far end only";
}

TEST_F(Tweening, ACallbackMayKillItsSequenceOrItsOwnerAndWhatItStartsWaitsAStep) {
  const auto restart = [&] {
    id.Kill();
    Sequence(id).Call(NoteStep());
  };
  Sequence(id).Call(restart).Call([] { FAIL(); }).OnComplete([] { FAIL(); });
  auto owner = std::make_unique<TweenId>();
  Sequence(*owner).Call([&] { owner.reset(); }).Call([] { FAIL(); });
  game.Step(5);
  // The restart happens in step 1, and the sequence it starts first runs in step 2.
  EXPECT_THAT(steps, ElementsAre(2));
}

TEST_F(Tweening, ASequenceEndsSilentlyWithItsTargetAndAStaleHandleKillsNoSuccessor) {
  Sequence stale = Sequence(id).Then(MoveBy(thing, {1, 0}, 1)).Call([] { FAIL(); });
  thing.Destroy();
  game.Step(2);
  EXPECT_FALSE(stale.IsPlaying());
  After(id, 1, NoteStep());
  stale.Kill();
  game.Wait(2);
  // After was called at step 2, and its second takes 60 steps; the stale handle's Kill must not
  // stop it although both used the same id.
  EXPECT_THAT(steps, ElementsAre(62));
}

TEST_F(Tweening, KillingByTargetSparesSequencesAndOnlyUnscaledOnesRunInAPause) {
  MoveXTo(thing, 1, 1).Play().Unscaled();
  Sequence(id).Then(MoveYTo(thing, 1, 1)).Unscaled();
  // Shares the id with the sequence above without ending it, as the final y of 1 shows.
  Sequence(id).Call(NoteStep());
  KillTweens(thing);
  SetTimeScale(0);
  game.Wait(2);
  EXPECT_EQ(thing.Position(), Vec3(0, 1));
  EXPECT_TRUE(steps.empty());
}

TEST(TweenPool, AChangeOfSceneGivesBackIdleTimelinesAndSparesThoseStillPlaying) {
  TestWorld game({{"empty", [] {}}});
  int halves = 0;
  int seconds = 0;
  int later = 0;
  const TweenId lasting;
  std::vector<Sequence> stale;
  const auto brief = [&] {
    // Tied to an object of the scene, so the change of scene must end these long before their 5
    // seconds are up.
    for (int made = 0; made < 40; ++made) stale.push_back(After(NewObject("Brief"), 5, [] { FAIL(); }));
  };
  brief();
  After(lasting, 0.5f, [&] { ++halves; });
  brief();
  // The pool's last timeline.
  Every(lasting, 1, 1, [&] { ++seconds; });

  game.world.EnterScene(0);
  EXPECT_TRUE(std::ranges::none_of(stale, &Sequence::IsPlaying));
  // More than the 80 brief timelines, so these depend on the ended ones having been given back.
  for (int made = 0; made < 100; ++made) After(NewObject("Later"), 0.1f, [&] { ++later; });
  game.Wait(2.05f);
  EXPECT_EQ(halves, 1);
  EXPECT_EQ(seconds, 2);
  EXPECT_EQ(later, 100);
}

}  // namespace
}  // namespace ww
