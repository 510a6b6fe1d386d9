#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace ww {

/// The routines that are waiting, resumed in the order in which they first waited.
class Routines {
 public:
  void Start(Routine routine, Component& owner, Lifeline id);
  void ResumeTimed();
  void ResumeAtFrameEnd();
  void DropStopped();

 private:
  struct Running {
    Routine routine;
    Handle<Component> owner;
    unsigned epoch;
    Lifeline id;
    double wakeAt = 0;
    int firstFrame = 0;
  };

  static bool IsStopped(const Running& running);
  static bool IsDue(const Running& running, bool atFrameEnd);
  void NoteWait(Running& running) const;
  void ResumeDue();

  std::vector<Running> all;
  bool atFrameEnd = false;
};

}  // namespace ww
