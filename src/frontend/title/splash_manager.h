#pragma once

#include "engine/engine.h"

namespace ww {

/// The first scene: sends a new player to the intro and the first flight, and everyone else to the title.
class SplashManager : public Component {
 public:
  static SplashManager& Create();

  void EndOfSplash();
  /// Starts the first launch; only the first call counts.
  void LoadFTUX();
  void FirstLaunch() { LoadFTUX(); }

 private:
  enum class SplashState { PLATFORM, KESTRIM, FTUX, END };

  void Start() override;

  SplashState currentState = SplashState::PLATFORM;
  bool didEnd = false;
};

/// Moves on to the following scene after a second.
class NextScene : public Component {
 public:
  static void StartNextScene() { LoadScene(ActiveScene() + 1); }

 private:
  void Start() override { After(*this, 1, StartNextScene); }
};

}  // namespace ww
