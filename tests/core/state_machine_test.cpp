/*
 * Drives the machine with states that write each exit, entry and update into one shared string, so
 * that a test can compare the exact order of calls.
 */
#include "core/state_machine.h"

#include <string>

#include <gtest/gtest.h>

namespace ww {
namespace {

template <char kName, bool kMayLeave>
struct Logged : State {
  explicit Logged(std::string& log) : log(log) {}

  std::string_view GetStateType() const override { return {&name, 1}; }
  bool IsValidNextState(const State&) const override { return kMayLeave; }
  void WillExitWithNextState(State&) override { log += {'-', kName}; }
  void UpdateState() override { log += kName; }
  // Also notes which state the machine calls current meanwhile.
  void DidEnterWithPreviousState(State*) override {
    log += {'+', kName, GetStateMachine()->GetState()->GetStateType()[0]};
  }

  std::string& log;
  // A template argument has no address, so GetStateType needs this copy to point its string_view
  // at.
  char name = kName;
};

using Open = Logged<'o', true>;
using Closed = Logged<'c', false>;
using Absent = Logged<'x', true>;

TEST(StateMachine, EnterAsksTheCurrentStateAndSetDoesNot) {
  std::string log;
  StateMachine machine;
  machine.UpdateWithDeltaTime();
  machine.AddState<Open>(log);
  machine.AddState<Closed>(log);
  EXPECT_FALSE(machine.EnterState<Absent>());

  EXPECT_TRUE(machine.EnterState<Closed>());
  EXPECT_FALSE(machine.EnterState<Open>());
  EXPECT_FALSE(machine.SetState<Closed>());
  EXPECT_EQ(std::exchange(log, ""), "+cc");

  EXPECT_TRUE(machine.SetState<Open>());
  machine.UpdateWithDeltaTime();
  EXPECT_TRUE(machine.EnterState<Closed>());
  // In "-c+oc" Closed exits first, and Closed is still the current state while Open is entered. On
  // the first entry, "+cc", the machine already named the new one.
  EXPECT_EQ(log,
            "-c+oc"
            "o"
            "-o+co");
}

}  // namespace
}  // namespace ww
