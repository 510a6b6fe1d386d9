#pragma once

#include "engine/engine.h"

namespace ww {

/// The pilot's level and the way to the next, on the end screen. It starts transparent.
class XPBar : public Component {
 public:
  static Box Build(float width);

  void Init();
  void FadeXpBar(float alpha, float seconds);
  /// Keeps the bar up to date from now on.
  void StartUpdateBar();
  void UpdateBar();
  void LevelUp();

  Skeleton* GetAnimator() const { return xpBg; }
  Label* GetLabel() const { return levelLabel; }

 private:
  CanvasGroup* group = nullptr;
  Skeleton* xpBg = nullptr;
  Image* xpSliderFill = nullptr;
  Label* levelLabel = nullptr;
  Sequence refresh;
};

}  // namespace ww
