#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace ww {

/// Tells whether a `Tracked` thing still exists. The default one never did.
class Lifeline {
 public:
  bool IsAlive() const { return generation != 0 && generations[slot] == generation; }
  bool operator==(const Lifeline&) const = default;

 private:
  friend class Tracked;
  static inline const std::uint32_t* generations = nullptr;

  std::uint32_t slot = 0;
  std::uint32_t generation = 0;
};

/// Base of whatever can be referred to weakly, or can own timed work: objects, components and tween ids.
class Tracked {
 public:
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  Lifeline Life() const { return life; }

 protected:
  Tracked();
  ~Tracked();
  /// Cuts every lifeline given out so far.
  void Renew();

 private:
  Lifeline life;
};

/// A weak reference, which reads as null once its target is gone. Use one for anything kept beyond the current call
/// that is not part of the keeper's own object tree. `T` may be incomplete where the handle is declared.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : target(target), life(target ? target->Life() : Lifeline{}) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other) : Handle(other.Get()) {}

  T* Get() const { return life.IsAlive() ? target : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }

 private:
  T* target = nullptr;
  Lifeline life;
};

/// A name for timed work. Keep it as a member: the sequences, timers and routines started under it end when it is
/// killed or destroyed, and it can be used again at once. Kill a pooled object's ids when it is handed back.
class TweenId : public Tracked {
 public:
  /// Ends the work silently: nothing completes, and no callback runs. Safe from within that work.
  void Kill() { Renew(); }
};

}  // namespace ww
