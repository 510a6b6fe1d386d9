/*
 * Lays out captioned panels in rows as objects of a scene and photographs the result. The sheet
 * starts at y = 0 and grows downwards into negative values. The cursor marks the upper left corner
 * of the next panel, while bottom and right follow the extent, from which Save works out the
 * picture's size, so content has to be added before saving.
 */
#include "commands/contact_sheet.h"

#include "engine/platform/screenshot.h"
#include "engine/scene/world.h"

namespace ww {
namespace {

constexpr float kGap = 6;
constexpr float kTextSize = 15;
constexpr float kCaptionHeight = 18;
constexpr float kLineWidth = 1.5f;
constexpr float kDotSize = 5;
constexpr Color kPageColor = Color::Hex(0x24163a);
constexpr Color kPanelColor = Color::Hex(0x6fa8d8);

}  // namespace

ContactSheet::ContactSheet(World& world, const std::string& title) : world(world), root(NewObject("Sheet")) {
  AddText(title, {{kGap, -kGap - kCaptionHeight}, {kWidth, -kGap}}, Color::Hex(0xffd23f));
  bottom = -kGap - kCaptionHeight;
  // The picture is at least this wide, however small the panels are.
  right = kWidth / 3;
  BeginRow();
}

ContactSheet::~ContactSheet() {
  root.Destroy();
  world.Step();
}

// Bottom is the lowest edge so far, so the new row clears the tallest panel above it.
void ContactSheet::BeginRow() { cursor = {kGap, bottom - kGap / 2}; }

Rect ContactSheet::AddPanel(Vec2 size, const std::string& caption) {
  // Wraps only if the row already holds a panel. One wider than the sheet therefore gets a row to
  // itself, and right grows to take it in.
  if (cursor.x + size.x + kGap > kWidth && cursor.x > kGap) BeginRow();
  const float top = cursor.y - kCaptionHeight;
  const Rect area{{cursor.x, top - size.y}, {cursor.x + size.x, top}};
  AddText(caption, {{area.min.x, top}, {area.max.x, cursor.y}}, kWhite);
  AddFill(area, kPanelColor, SortingLayer::kBackground);
  cursor.x = area.max.x + kGap;
  bottom = std::min(bottom, area.min.y);
  right = std::max(right, cursor.x);
  return area;
}

void ContactSheet::AddText(const std::string& text, const Rect& area, Color color) {
  const TextStyle style{
      .font = Font::kSpeech, .size = kTextSize, .color = color, .outline = 0.1f, .align = Align::kLeft};
  Label& label = root.AddChild<Label>("Text", text, style);
  label.SetSorting(SortingLayer::kForeground, 1);
  label.object.SetSizeDelta(area.Size());
  label.SetPosition(area.Centre());
}

void ContactSheet::AddLine(Vec2 from, Vec2 to, Color color) {
  // A flat bar turned into place: from (0, 0) to (30, 40) it is 50 long and centred on (15, 20).
  const Rect area = Rect::Around((from + to) / 2, {Distance(from, to), kLineWidth});
  AddFill(area, color, SortingLayer::kForeground).SetRotation(Heading(to - from));
}

void ContactSheet::AddDot(Vec2 at, Color color) {
  AddFill(Rect::Around(at, {kDotSize, kDotSize}), color, SortingLayer::kForeground);
}

Object& ContactSheet::AddFill(const Rect& area, Color color, SortingLayer layer) {
  Sprite& fill = root.AddChild<Sprite>("Fill", Picture::Solid());
  fill.color = color;
  fill.SetSorting(layer);
  fill.SetPosition(area.Centre());
  fill.object.SetScale(area.Size());
  return fill.object;
}

void ContactSheet::Save(const std::string& path) {
  // Bottom is negative: -200.5 gives 206.5, which is rounded up to 207.
  const Vec2 size{std::ceil(right), std::ceil(kGap - bottom)};
  Camera& camera = root.AddChild<Camera>("Camera");
  camera.orthographic = true;
  // The orthographic size is half the visible height, so from the sheet's middle the view reaches
  // exactly from top to bottom.
  camera.orthographicSize = size.y / 2;
  camera.background = kPageColor;
  camera.SetPosition({size.x / 2, -size.y / 2, -10});
  world.Resize(size);
  Screenshot(world, path);
}

float ScaleToFit(const Rect& content, Vec2 room) {
  // The smaller ratio makes both sides fit: 200 by 50 in a room of 100 by 100 gives 0.5. Empty
  // content has no size to divide by and keeps its scale.
  return content.IsEmpty() ? 1 : std::min(room.x / content.Size().x, room.y / content.Size().y);
}

void Frame(Object& object, const Rect& content, float scale, Vec2 centre) {
  object.SetScale(scale);
  // Scaling also moves the content's centre: at scale 2, a centre of (10, 0) meant for (100, 0)
  // puts the object at (80, 0).
  object.SetPosition(centre - content.Centre() * scale);
}

}  // namespace ww
