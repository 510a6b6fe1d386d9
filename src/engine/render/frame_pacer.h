#pragma once

#include <chrono>

#include "engine/render/draw_stats.h"

namespace ww {

/// Keeps frames on time where filling pixels is slow, as it is with GL done in software. From how long the frames it is
/// told of took, it learns what a screen's worth of pixels costs; a frame that would take too long at full size has its
/// world drawn smaller and scaled up to the screen, while the interface is drawn whole. Where pixels are cheap it never
/// shrinks a frame. The size falls at once, in the frame that needs it, and grows back a step a frame, but for the
/// sizes so near the whole that spreading them costs more than they save, which it passes over.
class FramePacer {
 public:
  /// What drawing may take of a 60 Hz frame, leaving room for the step, presenting and a frame misjudged.
  static constexpr double kBudgetMilliseconds = 12;
  /// The world is drawn at whole sixteenths of the screen's width and height, never below half: spread over the
  /// screen from less, its outlines show steps.
  static constexpr int kSteps = 16;
  static constexpr int kLeastSteps = 8;

  /// The share of the screen's width and height at which to draw a world that covers `worldScreens` screens, under an
  /// interface that covers `interfaceScreens`.
  float Scale(float worldScreens, float interfaceScreens);
  /// How long the frame last drawn took, from the start of drawing until GL had finished it.
  void Learn(const DrawStats& drawn, std::chrono::duration<double, std::milli> took);

 private:
  /// The expected cost of filling that many screens, or none while too little is known.
  double Cost(double screens) const;
  /// What spreading a small world over the screen costs beyond filling the small world.
  double Spreading() const;

  /// Sums of the frames seen, each weighed less by every frame since: of 1, of the screens filled, of their squares,
  /// of the milliseconds and of screens times milliseconds.
  double weight = 0;
  double screens = 0;
  double squaredScreens = 0;
  double milliseconds = 0;
  double screenMilliseconds = 0;
  /// Unknown until a world has been drawn small.
  double spreading = -1;
  int steps = kSteps;
  bool hasDrawnFirst = false;
};

}  // namespace ww
