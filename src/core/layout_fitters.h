#pragma once

#include <vector>

#include "engine/engine.h"

// Components that size a rectangle of the interface to the screen or to its content.
namespace ww {

/// Before the first frame, scales screens to fit inside the canvas and backgrounds to cover it.
class RectScaler : public Component {
 public:
  explicit RectScaler(ObjectRef canvasRect) : canvasRect(canvasRect.Get()) {}

  void SetScreenSize(Object& screen) const;
  void SetBgSize(Object& background) const;

  std::vector<Handle<Object>> screenRect;
  std::vector<Handle<Object>> bgRect;
  Vec2 referenceSize{960, 600};
  Vec2 referenceBgSize{1350, 750};
  bool resizeBG = false;

 private:
  void Start() override;

  Handle<Object> canvasRect;
};

/// Before the first frame, scales its own size and position from a reference resolution to the canvas.
class ResizeUIElement : public Component {
 public:
  ResizeUIElement(ObjectRef canvasRect, Vec2 referenceResolution)
      : canvasRect(canvasRect.Get()), referenceResolution(referenceResolution) {}

  void ResizeItem();

 private:
  void Start() override { ResizeItem(); }

  Handle<Object> canvasRect;
  Vec2 referenceResolution;
};

/// Keeps its rectangle as large as some labels and rectangles together, plus a margin.
class ContentSizeFitter : public Component {
 public:
  void SetSize();

  std::vector<Handle<Label>> textUI;
  std::vector<Handle<Object>> miscContent;
  Vec2 offset;
  bool lockX = false;
  bool lockY = false;

 private:
  void Update() override { SetSize(); }
};

/// Keeps its rectangle as large as one label's text, plus a margin.
class TextSizeFitter : public Component {
 public:
  explicit TextSizeFitter(Label& textUI, Vec2 offset = {}) : textUI(&textUI), offset(offset) {}

  void SetSize();
  void SetOffset(float x, float y) { offset = {x, y}; }

 private:
  void Update() override { SetSize(); }

  Handle<Label> textUI;
  Vec2 offset;
};

/// A developer's aid for sizing an interface skeleton: logs the screen's scale and its own.
class SkeletonScaler : public Component {
 public:
  /// World bounds as pixels from the top left of the screen.
  static Rect BoundsToScreenRect(const Rect& bounds);

 private:
  void Start() override;
};

/// Marks an interface skeleton that keeps its size at every resolution, since the canvas scales it already.
class ResizeSkeletonUI : public Component {
 public:
  void Resize() {}
};

}  // namespace ww
