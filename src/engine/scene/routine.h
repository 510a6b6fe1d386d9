#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

namespace ww {

// What a routine can `co_await`, besides another routine. Waits end on whole steps, never in the step they began.
struct Seconds {
  float length;
};
/// Ignores the time scale.
struct RealSeconds {
  float length;
};
struct NextFrame {};
/// After the late calls and before the deferred destroys of this step; of the next, if this one's are under way.
struct EndOfFrame {};

/// A coroutine that does nothing until it is given to `Component::Run` or awaited by a running routine.
/// Pass its arguments by value, and never make a capturing lambda a coroutine.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  /// What the outermost routine of a chain is waiting for, and which frame goes on afterwards.
  struct Wait {
    enum Kind : std::uint8_t { kScaled, kReal, kFrameEnd };
    Kind kind = kReal;
    float seconds = 0;
    Frame resumes;
  };

  struct promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept { return ReturnToCaller{}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    std::suspend_always await_transform(Seconds wait) { return Begin(Wait::kScaled, wait.length); }
    std::suspend_always await_transform(RealSeconds wait) { return Begin(Wait::kReal, wait.length); }
    std::suspend_always await_transform(NextFrame) { return Begin(Wait::kReal, 0); }
    std::suspend_always await_transform(EndOfFrame) { return Begin(Wait::kFrameEnd, 0); }
    auto await_transform(Routine&& callee) { return EnterCallee{callee.frame}; }

    std::suspend_always Begin(Wait::Kind kind, float seconds) {
      outermost->wait = {kind, seconds, Frame::from_promise(*this)};
      return {};
    }

    Wait wait;
    promise_type* outermost = this;
    std::coroutine_handle<> caller = std::noop_coroutine();
  };

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(frame, other.frame);
    return *this;
  }
  ~Routine() {
    if (frame) frame.destroy();
  }

 private:
  friend class Routines;

  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Frame finished) noexcept { return finished.promise().caller; }
  };

  struct EnterCallee {
    Frame callee;

    bool await_ready() const noexcept { return false; }
    Frame await_suspend(Frame caller) const noexcept {
      callee.promise().caller = caller;
      callee.promise().outermost = caller.promise().outermost;
      return callee;
    }
    void await_resume() const noexcept {}
  };

  explicit Routine(Frame frame) : frame(frame) {}

  Frame frame;
};

}  // namespace ww
