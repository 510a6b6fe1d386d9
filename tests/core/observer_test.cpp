/*
 * Checks who hears an event and in what order, above all when listeners change during a dispatch.
 * Each listener adds its letter to a shared string and may then run an action, so one string shows
 * both order and omissions.
 */
#include "core/observer.h"

#include <gtest/gtest.h>

namespace ww {
namespace {

struct ObserverTest : testing::Test {
  void Listen(
      const Tracked& owner, std::string_view event, char mark, const std::function<void()>& then = [] {}) {
    // The owner decides how long the listener lives: it goes when the owner is killed or
    // unregistered.
    Observer::RegisterCustomEvent(owner, event, [this, mark, then] {
      heard += mark;
      then();
    });
  }

  std::string Dispatch(std::string_view event) {
    heard.clear();
    Observer::DispatchCustomEvent(event);
    return heard;
  }

  TweenId first;
  TweenId second;
  std::string heard;
};

TEST_F(ObserverTest, ListenersRunInOrderUntilTheyLeaveOrDie) {
  Listen(first, "go", 'a');
  Listen(second, "go", 'b');
  Listen(first, "go", 'a');
  Listen(first, "Go", 'x');
  // An empty action is accepted and adds nothing.
  Observer::RegisterCustomEvent(first, "go", {});
  EXPECT_EQ(Dispatch("go"), "aba");
  Observer::UnregisterCustomEvent(first, "go");
  EXPECT_EQ(Dispatch("go"), "b");
  second.Kill();
  EXPECT_EQ(Dispatch("go"), "");
  EXPECT_EQ(Dispatch("Go"), "x");
}

TEST_F(ObserverTest, AnActionThatUnregistersItselfSkipsTheNextOnce) {
  // Leaving moves b into the place of a, so the walk goes on with c. The next dispatch reaches b
  // again.
  Listen(first, "go", 'a', [this] { Observer::UnregisterCustomEvent(first, "go"); });
  Listen(second, "go", 'b');
  Listen(second, "go", 'c');
  EXPECT_EQ(Dispatch("go"), "ac");
  EXPECT_EQ(Dispatch("go"), "bc");
}

TEST_F(ObserverTest, ListenersAddedDuringADispatchHearIt) {
  Listen(first, "go", 'a', [this] {
    // A hundred additions make the list grow while one of its actions is still running.
    for (int added = 0; added < 100; ++added) Listen(second, "go", 'b');
  });
  EXPECT_EQ(Dispatch("go"), "a" + std::string(100, 'b'));
}

TEST_F(ObserverTest, AnOwnerDyingInANestedDispatchCostsNobodyItsTurn) {
  Listen(first, "go", 'a', [this] {
    // Unlike unregistering, a death must not shift the list, even with another dispatch inside
    // this one.
    first.Kill();
    Observer::DispatchCustomEvent("inner");
  });
  Listen(second, "go", 'b');
  Listen(second, "inner", 'i');
  EXPECT_EQ(Dispatch("go"), "aib");
}

}  // namespace
}  // namespace ww
