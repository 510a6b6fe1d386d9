/*
 * Checks when the world calls components, routines, timers and tweens, and what scene loads and
 * reparenting do to objects. Witnesses write their callbacks into the fixture's shared diary. Most
 * tests compare that diary whole, so an extra or misplaced call fails just like a missing one.
 */
#include <gmock/gmock.h>

#include "support/test_world.h"

namespace ww {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Diary = std::vector<std::string>;

/// Writes each call that it gets into a diary.
class Witness : public Component {
 public:
  explicit Witness(Diary& diary, std::string prefix = "") : diary(diary), prefix(std::move(prefix)) {}

  void Note(std::string_view what) { diary.push_back(prefix + std::string(what)); }

  // The wait and the text are taken by value, since the coroutine frame must own them after the
  // caller's expression has ended.
  template <class Wait>
  Routine NoteAfter(Wait wait, std::string what) {
    co_await wait;
    Note(what);
  }

  Routine Nest() {
    Note("outer");
    co_await NoteAfter(Seconds{0.1f}, "inner");
    co_await NextFrame{};
    Note("back");
  }

  Callback onUpdate;
  Callback onDisable;
  bool notesFrames = false;

 private:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void PhysicsUpdate() override { NoteFrame("physics"); }
  void Update() override {
    NoteFrame("update");
    // The callback is emptied before it runs, so it runs once and may set a new one meanwhile.
    if (onUpdate) std::exchange(onUpdate, {})();
  }
  void LateUpdate() override { NoteFrame("late"); }
  void OnDisable() override {
    Note("disable");
    if (onDisable) std::exchange(onDisable, {})();
  }
  void OnDestroy() override { Note("destroy"); }
  void NoteFrame(std::string_view what) {
    if (notesFrames) Note(what);
  }

  Diary& diary;
  std::string prefix;
};

class Scene : public ::testing::Test {
 protected:
  // Steps once to get create, enable and start over with, then clears the diary, including the
  // notes of other witnesses.
  Witness& Started(std::string prefix = "") {
    Witness& witness = NewObject("Witness").Add<Witness>(diary, std::move(prefix));
    game.Step();
    diary.clear();
    return witness;
  }

  Diary diary;
  TestWorld game{{{"Next", [this] { NewObject("Newcomer").Add<Witness>(diary, "new "); }}}};
};

TEST_F(Scene, AStepRunsInItsFixedOrder) {
  Witness& witness = Started();
  witness.notesFrames = true;
  witness.Run(witness.NoteAfter(NextFrame{}, "routine"));
  // The requests come in a jumbled order. The diary shows that the phases of the step decide, with
  // the load last though it was asked for first.
  witness.onUpdate = [&] {
    LoadScene("Next");
    witness.object.Destroy();
    witness.Run(witness.NoteAfter(EndOfFrame{}, "frame end"));
    Sequence(witness).Call([&] { witness.Note("tween"); });
  };
  game.Step();
  EXPECT_THAT(diary, ElementsAre("physics", "update", "routine", "tween", "late", "frame end", "disable", "destroy",
                                 "new create", "new enable", "new start"));
}

TEST_F(Scene, AnAssemblyCreatesAllBeforeEnablingAnyAndStartsGoByExecutionOrder) {
  Object* hidden = nullptr;
  {
    Assembly assembly;
    NewObject("A").Add<Witness>(diary, "a ");
    NewObject("B").Add<Witness>(diary, "b ").executionOrder = -1;
    hidden = &NewObject("C").AddChild<Witness>("Child", diary, "c ").object;
    // Under an inactive parent the child gets no create call until the parent is activated, after
    // the step.
    hidden->Parent()->SetActive(false);
    EXPECT_THAT(diary, IsEmpty());
  }
  game.Step();
  hidden->Parent()->SetActive(true);
  EXPECT_THAT(
      diary, ElementsAre("a create", "b create", "a enable", "b enable", "b start", "a start", "c create", "c enable"));
}

TEST_F(Scene, AChildCanLeaveItsParentWhileThatIsDestroyed) {
  Witness& parent = Started("parent ");
  Witness& child = Started("child ");
  const Handle<Witness> parentHandle = &parent;
  const Handle<Witness> childHandle = &child;
  child.object.SetParent(parent);
  child.onDisable = [&] { child.object.SetParent(nullptr); };
  parent.object.Destroy();
  // Destroy takes effect in the next step, so the handle still holds here.
  EXPECT_TRUE(parentHandle);
  game.Step();
  EXPECT_FALSE(parentHandle);
  EXPECT_TRUE(childHandle && childHandle->IsRunning());
}

TEST_F(Scene, OnlyPersistentObjectsAndTheirTimersSurviveALoad) {
  Witness& kept = Started("kept ");
  Witness& lost = Started("lost ");
  kept.object.Persist();
  After(kept, 0.1f, [&] { kept.Note("timer"); });
  After(lost, 0.1f, [&] { diary.emplace_back("lost timer"); });
  // All three timers are set for the same moment, but the load comes first and ends those of the
  // lost object and of the old scene.
  After(SceneOwner(), 0.1f, [&] { diary.emplace_back("scene timer"); });
  Sequence(lost).Call([] { LoadScene(0); });
  game.Wait(1);
  EXPECT_THAT(diary,
              ElementsAre("lost disable", "lost destroy", "new create", "new enable", "new start", "kept timer"));
}

TEST_F(Scene, WaitsEndOnWholeStepsOfTheirOwnClock) {
  Witness& witness = Started();
  // A step is 1/60 s: 0.135 s is 8.1 steps and so takes 9, 0.5 s takes exactly 30, and at a tenth
  // of the speed 300.
  for (auto [seconds, timeScale, steps] : {std::tuple{0.135f, 1.0f, 9}, {0.5f, 1.0f, 30}, {0.5f, 0.1f, 300}}) {
    SetTimeScale(timeScale);
    witness.Run(witness.NoteAfter(Seconds{seconds}, "done"));
    game.Step(steps - 1);
    EXPECT_THAT(diary, IsEmpty()) << seconds;
    game.Step();
    EXPECT_THAT(std::exchange(diary, {}), ElementsAre("done")) << seconds;
  }
  SetTimeScale(0);
  witness.Run(witness.NoteAfter(Seconds{0.1f}, "scaled"));
  witness.Run(witness.NoteAfter(RealSeconds{0.1f}, "real"));
  game.Wait(1);
  EXPECT_THAT(diary, ElementsAre("real"));
}

TEST_F(Scene, RoutinesNestAndEndWithTheirIdOrOnDeactivation) {
  Witness& witness = Started();
  witness.Run(witness.Nest());
  game.Wait(1);
  EXPECT_THAT(std::exchange(diary, {}), ElementsAre("outer", "inner", "back"));

  TweenId id;
  witness.Run(witness.Nest(), id);
  // Run has already written "outer" without any step, so the killed routine leaves that one note.
  id.Kill();
  game.Wait(1);
  witness.Run(witness.Nest());
  // Deactivation ends the routine for good; activating the witness again does not resume it.
  witness.SetActive(false);
  witness.SetActive(true);
  game.Wait(1);
  EXPECT_THAT(diary, ElementsAre("outer", "outer", "disable", "enable"));
}

TEST_F(Scene, ReparentingKeepsTheLookUnderMirroredAndFlattenedParents) {
  for (Vec2 scale : {Vec2{2, 2}, {-2, 2}, {0.5f, -0.5f}}) {
    Object& parent = NewObject("Parent");
    parent.SetPosition({3, 4, 1});
    parent.SetRotation(30);
    parent.SetScale(scale);
    Object& child = NewObject("Child");
    child.SetPosition({-1, 2});
    child.SetRotation(70);
    // A corner off the origin also shows errors in rotation and scale, which the child's position
    // alone would hide.
    const Vec3 corner = child.ToWorld({1, 1});
    child.SetParent(parent);
    EXPECT_NEAR(Distance(child.ToWorld({1, 1}), corner), 0, 1e-4) << scale.x << ", " << scale.y;

    // A parent scaled to zero draws every local point onto its own position, so the child ends at
    // (3, 4) whatever position it is given.
    parent.SetScale(0);
    child.SetPosition({5, 5});
    child.SetParent(nullptr);
    EXPECT_EQ(child.Position().xy(), (Vec2{3, 4}));
  }
}

}  // namespace
}  // namespace ww
