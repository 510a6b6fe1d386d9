/*
 * Checks how skeletons play a rig's animations, how poses written by hand mix with them, and how
 * colliders and followers keep to their bones. The fixture builds a world and one crane whose
 * event names collect in a list; tests move it by whole steps with Step or by seconds with
 * Advance. The last test builds a world of its own to see when the library reads rigs and lets
 * them go.
 */
#include <gmock/gmock.h>

#include "app/build_info.h"
#include "engine/assets/asset_library.h"
#include "engine/render/foresight.h"
#include "support/test_world.h"

namespace ww {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kClose = 1e-3f;

/// Plays tests/assets/crane.rig.json.
class SkeletonTest : public testing::Test, public Driver {
 protected:
  SkeletonTest() {
    SetLogLevel(LogLevel::kSilent);
    crane.OnEvent(crane, [this](const SkeletonEvent& event) { heard.emplace_back(event.name); });
  }

  // The order of these members matters: the world takes the store, the crane is added after the
  // world, and the bones are looked up on the crane.
  Store store;
  World world{{.dataDir = DefaultDataDir(), .bakedDir = WW_TEST_BAKED_DIR}, store};
  Skeleton& crane = NewObject("Crane").Add<Skeleton>("crane");
  Bone base = crane.FindBone("base");
  Bone arm = crane.FindBone("arm");
  Bone tip = crane.FindBone("tip");
  std::vector<std::string> heard;
};

TEST_F(SkeletonTest, EventsFireOnceAPassAtAnySpeed) {
  // Each pair plays 11.5 s of a lift that lasts 1 s. Starting a quarter of the way in, it reaches
  // 11.75 passes, so "half" is heard 12 times, "end" and "start" 11 times each, even when a single
  // step covers it all.
  for (auto [speed, steps] : {std::pair{0.5f, 1380}, {1.0f, 690}, {11.5f, 60}, {690.0f, 1}}) {
    heard.clear();
    crane.timeScale = speed;
    crane.Play("lift", kLoop, {.progress = 0.25f});
    Step(steps);
    std::vector<std::string> expected{"half"};
    for (int pass = 0; pass < 11; ++pass) expected.insert(expected.end(), {"end", "start", "half"});
    EXPECT_EQ(heard, expected) << "speed " << speed;
  }
}

TEST_F(SkeletonTest, AOneShotEndsOnTimeAndHoldsItsLastPose) {
  // The finish goes into the same list as the events, to show that it comes after "end" and just
  // once.
  crane.OnFinished(crane, [&](std::string_view name) { heard.emplace_back(name); });
  crane.Play("lift");
  Step(59);
  EXPECT_FALSE(crane.IsFinished());
  Step();
  EXPECT_TRUE(crane.IsFinished());
  Step(100);
  EXPECT_THAT(heard, ElementsAre("start", "half", "end", "lift"));
  EXPECT_NEAR(tip.SkeletonPosition().y, 30, kClose);
}

TEST_F(SkeletonTest, ListenersMayChangeTheAnimationAndTheListeners) {
  TweenId once;
  crane.OnEvent(once, "half", [&] {
    once.Kill();
    crane.OnEvent(crane, "start", [&] { crane.Play("lift"); });
    crane.Play("slide", kLoop, {.track = 17});
    crane.Play("lift");
  });
  crane.Play("lift");
  // The lift played from inside the listener uses none of the time left in this Advance, so its
  // "start" is heard in the next one. There the new listener restarts the lift again, which is why
  // no second "half" follows.
  crane.Advance(5);
  EXPECT_THAT(heard, ElementsAre("start", "half"));
  crane.Advance(5);
  EXPECT_THAT(heard, ElementsAre("start", "half", "start"));
}

TEST_F(SkeletonTest, AQueueFollowsALoopAtTheEndOfItsPassAndCarriesTheTimeLeft) {
  crane.Queue("slide", kLoop);
  crane.Advance(1.2f);
  crane.Queue("none");
  crane.Queue("lift");
  crane.Advance(0.2f);
  EXPECT_EQ(crane.CurrentAnimation(), "slide");
  // In all 1.2 + 0.2 + 0.35 = 1.75 s have passed. The lift took over at 1.5 s, within this
  // Advance, and gets the remaining 0.25 s instead of starting at zero.
  crane.Advance(0.35f);
  EXPECT_THAT(heard, ElementsAre("tick", "start"));
  EXPECT_NEAR(crane.TrackTime(), 0.25f, kClose);

  crane.Queue("slide");
  // Play drops the queued slide, which would otherwise follow the loop within these steps.
  crane.Play("none", kLoop);
  Step(100);
  EXPECT_EQ(crane.CurrentAnimation(), "none");
}

TEST_F(SkeletonTest, HigherTracksOverrideOnlyWhatTheyKey) {
  crane.Play("liftAndSlide");
  // This animation keys the arm but not the base, so the base still shows the track below.
  crane.Play("level", kLoop, {.track = 3});
  crane.Advance(0.75f);
  EXPECT_NEAR(base.LocalPosition().x, 5, kClose);
  EXPECT_EQ(arm.Rotation(), -20);
  crane.ClearTrack(3);
  EXPECT_EQ(arm.Rotation(), 40);
  crane.Advance(1);
  EXPECT_NEAR(base.LocalPosition().x, 10, kClose);
}

TEST_F(SkeletonTest, AMixFadesBetweenPosesAndBackToRest) {
  crane.SetMix("liftAndSlide", "level", 0.2f);
  crane.Play("liftAndSlide");
  crane.Advance(1);
  crane.Play("level");
  // Halfway through the 0.2 s mix the arm is midway from 40 to -20, at 10. The base, which "level"
  // does not key, is midway from 10 to its rest at 0.
  crane.Advance(0.1f);
  EXPECT_NEAR(arm.Rotation(), 10, kClose);
  EXPECT_NEAR(base.LocalPosition().x, 5, kClose);
  crane.Advance(0.1f);
  EXPECT_EQ(arm.Rotation(), -20);
  EXPECT_EQ(base.LocalPosition().x, 0);
}

TEST_F(SkeletonTest, WritesStayUntilAnAnimationKeysThemWhetherOrNotThePoseIsRead) {
  arm.SetRotation(33);
  arm.SetScaleY(2);
  crane.SetAttachment("lamp", "broken");
  crane.Play("slide", kLoop);
  Step(40);
  EXPECT_EQ(arm.Rotation(), 33);

  crane.Play("lift");
  // This one step of lift keys the arm's rotation, so the written 33 is gone and slide shows the
  // rest value, though nobody read the pose in between. Scale and lamp are not keyed and keep what
  // was written.
  Step();
  crane.Play("slide");
  EXPECT_EQ(arm.Rotation(), 0);
  EXPECT_EQ(arm.Scale().y, 2);
  EXPECT_EQ(crane.Attachment("lamp"), "broken");

  crane.ResetToRest();
  EXPECT_EQ(arm.Scale().y, 1);
  EXPECT_EQ(crane.Attachment("lamp"), "lit");
}

TEST_F(SkeletonTest, SteppedKeysAreExact) {
  crane.Play("signal");
  crane.Advance(0.4f);
  // Compared without tolerance: a stepped key gives its stored value, with no blend toward the
  // next.
  EXPECT_EQ(tip.ShearX(), 0.1f);
  EXPECT_EQ(crane.Attachment("lamp"), "lit");
  crane.Advance(0.2f);
  EXPECT_EQ(tip.ShearX(), 0.2f);
  EXPECT_EQ(crane.Attachment("lamp"), "broken");
}

TEST_F(SkeletonTest, BonesAndFollowersAccountForMirrorsAndTheObject) {
  crane.object.SetPosition({100, 0, 3});
  crane.object.SetScale({-2, 2});
  base.SetScaleX(-1);
  arm.SetRotation(30);
  // Each mirror turns an angle a into 180 - a. The base makes 30 into 150, a skeleton angle of 120
  // needs a local 60, and the object's own mirror turns 150 back to 30.
  EXPECT_NEAR(tip.SkeletonRotation(), 150, kClose);
  EXPECT_NEAR(arm.LocalRotationFor(120), 60, kClose);
  EXPECT_NEAR(tip.WorldHeading(), 30, kClose);

  Object& follower = crane.object.AddChild<BoneFollower>("Follower", crane, "tip", true).object;
  arm.SetRotation(60);
  Step();
  // The tip lies 30 along the arm: -30 * cos 60 = -15 in the mirrored skeleton, times the object's
  // -2 is 30, plus 100 gives 130.
  EXPECT_NEAR(follower.Position().x, 130, kClose);
  EXPECT_EQ(follower.Position().z, 3);
  EXPECT_NEAR(Heading(follower.WorldPlacement().xAxis), 60, kClose);
}

TEST_F(SkeletonTest, AHitShapeFollowsItsBoneAndMayBeAbsent) {
  auto& reach = crane.object.Add<SlotCollider>(crane, "reach");
  EXPECT_TRUE(reach.Contains({25, 2}));
  EXPECT_FALSE(reach.Contains({5, 8}));
  EXPECT_TRUE(reach.Bounds().Contains({5, 8}));
  arm.SetRotation(90);
  // A quarter turn takes (25, 2) to (-2, 25), and the collider follows without a step.
  EXPECT_TRUE(reach.Contains({-2, 25}));
  crane.object.SetPosition({100, 0});
  EXPECT_TRUE(reach.Contains({98, 25}));

  crane.SetSkin("bare");
  EXPECT_FALSE(reach.Contains({98, 25}));
  crane.SetSkin("default");
  crane.Play("signal", kOnce, {.progress = 1});
  EXPECT_TRUE(reach.Bounds().IsEmpty());
}

TEST_F(SkeletonTest, AHiddenSkeletonWaitsAndShowsWhatItWasLastTold) {
  auto& flash = NewObject("Flash").Add<Skeleton>("crane", "lift", kOnce);
  flash.OnEvent(flash, "half", [&] { flash.SetActive(false); });
  Step(100);
  // Shown again, the skeleton starts its animation from zero instead of resuming at "half".
  flash.SetActive(true);
  EXPECT_EQ(flash.TrackTime(), 0);

  flash.SetActive(false);
  flash.Play("slide");
  Step(10);
  flash.SetActive(true);
  EXPECT_EQ(flash.CurrentAnimation(), "slide");
  EXPECT_EQ(flash.TrackTime(), 0);
}

TEST_F(SkeletonTest, UnknownNamesAreMissesThatChangeNothing) {
  crane.Play("lift");
  crane.PlayIfPresent("dance");
  EXPECT_FALSE(crane.FindBoneIfPresent("hook"));
  EXPECT_THAT(world.Misses(), IsEmpty());

  crane.Play("dance");
  crane.SetRig("digger");
  // A missing bone still gives a Bone that can be written to without effect.
  crane.FindBone("hook").SetRotation(10);
  EXPECT_EQ(crane.CurrentAnimation(), "lift");
  EXPECT_EQ(tip.SkeletonRotation(), 0);
  EXPECT_THAT(world.Misses(), ElementsAre("animation: crane/dance", "rig: digger", "bone: crane/hook"));
}

TEST_F(SkeletonTest, UnmetNeedsAreNamed) {
  EXPECT_THAT(AssetLibrary::Current().FindRig("crane")->UnmetNeeds(),
              ElementsAre("bone \"hook\"", "event \"half\" in animation \"slide\""));
}

TEST(RigStoreTest, AChangeOfSceneLetsGoOfRigsThatNothingHoldsAndTheNewSceneDidNotName) {
  SetLogLevel(LogLevel::kSilent);
  Skeleton* built = nullptr;
  Skeleton* kept = nullptr;
  const auto build = [&] {
    built = &NewObject("Crane").Add<Skeleton>("crane");
    // The persistent chain outlives its scene, so a second visit to scene 0 must not build
    // another.
    if (kept) return;
    kept = &NewObject("Kept").Add<Skeleton>("chain");
    kept->object.Persist();
  };
  Store store;
  // The same folder by another name has a library of its own, untouched by other tests.
  World world{{.dataDir = DefaultDataDir(),
               .bakedDir = WW_TEST_BAKED_DIR "/.",
               .scenes = {{"crane", build},
                          // Asked for as it loads, and gone before it is first drawn: art read ahead.
                          {"sample", [] { NewObject("Sample").Add<Skeleton>("crane").object.Destroy(); }},
                          {"empty", [] {}},
                          {"named", [] { ForeseeRig("crane"); }}}},
              store};
  AssetLibrary& library = AssetLibrary::Current();

  world.EnterScene(0);
  // A weak pointer watches the rig without keeping it alive.
  const std::weak_ptr<const Rig> firstCrane = library.FindRig("crane");
  const Rig* chain = library.FindRig("chain").get();
  world.EnterScene(1);
  world.Step();
  EXPECT_FALSE(firstCrane.expired()) << "what a scene asked for as it loaded stays through it";
  world.EnterScene(2);
  EXPECT_TRUE(firstCrane.expired());
  EXPECT_EQ(library.FindRig("chain").get(), chain) << "a rig in use is kept, not read again";
  EXPECT_THAT(library.ReadInPlay(), IsEmpty());

  ForeseeRig("short_clip");
  EXPECT_THAT(library.ReadInPlay(), IsEmpty()) << "naming a rig in mid-play reads nothing";
  // No scene named this rig while loading, so it counts as read in mid-play, and the entry stays
  // listed across later loads.
  NewObject("Met").Add<Skeleton>("short_clip").object.Destroy();
  world.Step();
  const std::weak_ptr<const Rig> met = library.FindRig("short_clip");
  EXPECT_THAT(library.ReadInPlay(), ElementsAre("short_clip"));
  world.EnterScene(2);
  EXPECT_TRUE(met.expired()) << "what was first read in mid-play goes too";

  world.EnterScene(3);
  world.Step();
  NewObject("Named").Add<Skeleton>("crane").object.Destroy();
  world.Step();
  EXPECT_THAT(library.ReadInPlay(), ElementsAre("short_clip")) << "named as the scene loaded, it was read then";

  world.EnterScene(0);
  built->Play("lift", kOnce);
  // These 30 steps are half of the 1 s lift, which leaves the arm near 45 degrees.
  for (int step = 0; step < 30; ++step) world.Step();
  EXPECT_EQ(built->CurrentAnimation(), "lift");
  EXPECT_NEAR(built->FindBone("arm").SkeletonRotation(), 45, 1) << "read again in whole";
  EXPECT_EQ(kept->FindBone("b9").SkeletonRotation(), 0);
  EXPECT_THAT(world.Misses(), IsEmpty());
}

}  // namespace
}  // namespace ww
