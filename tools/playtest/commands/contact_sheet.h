#pragma once

#include <string>

#include "engine/engine.h"

namespace ww {

class World;

/// A page of captioned panels that flow from left to right and top to bottom, drawn by the real renderer. One unit
/// is one pixel, and the page's top left corner is the origin.
class ContactSheet {
 public:
  static constexpr float kWidth = 1800;

  ContactSheet(World& world, const std::string& title);
  ~ContactSheet();

  /// Reserves the next panel, with a caption above it, and returns its area.
  Rect AddPanel(Vec2 size, const std::string& caption);
  void BeginRow();
  /// For what is shown on the panels.
  Object& Root() { return root; }

  // Marks, which are drawn over everything else.
  void AddText(const std::string& text, const Rect& area, Color color);
  void AddLine(Vec2 from, Vec2 to, Color color);
  void AddDot(Vec2 at, Color color);

  void Save(const std::string& path);

 private:
  Object& AddFill(const Rect& area, Color color, SortingLayer layer);

  World& world;
  Object& root;
  Vec2 cursor;
  float bottom = 0;
  float right = 0;
};

/// The scale at which `content` just fits in `room`.
float ScaleToFit(const Rect& content, Vec2 room);

/// Scales `object` and moves it so that the middle of `content`, in its own coordinates, lies on `centre`.
void Frame(Object& object, const Rect& content, float scale, Vec2 centre);

}  // namespace ww
