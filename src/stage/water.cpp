#include "stage/water.h"

#include "core/globals.h"

namespace ww {
namespace {

constexpr int kSprings = 161;
constexpr float kLength = 48;
constexpr float kSpacing = kLength / (kSprings - 1);
constexpr float kBottom = -5.6f;
constexpr float kMaxForce = 4;
constexpr float kCrestRise = 0.05f;
/// Water without a colour of its own is a brine pool on the sea floor, with a glowing rim.
constexpr Color kBrineGlow = Color::Hex(0x38b8d8);

// Per step.
constexpr float kTension = 0.025f;
constexpr float kDampening = 0.04f;
constexpr float kSpread = 0.02f;
constexpr int kSpreadPasses = 8;

struct Sheet {
  SortingLayer layer;
  int order;
  float restHeight;
  float swellPhase;
  float crestDepth;  ///< Of the line of foam and the sheen below it.
  float crestWhiteness;
};
constexpr Sheet kSheets[] = {
    {SortingLayer::kForeground, 0, Globals::LOWERBOUNDARY, 0, 0.85f, 0.75f},
    {SortingLayer::kPropLayer1, 2000, Globals::LOWERBOUNDARY + 0.14f, 2.6f, 0.5f, 0.25f},
};

/// The sea's own gentle motion. It is tied to the world, so that it slides past as the plane flies.
float Swell(float x, float phase) {
  const double time = Now();
  return static_cast<float>(0.06 * std::sin(2.2 * x - 1.9 * time + phase) +
                            0.04 * std::sin(0.9 * x + 1.2 * time - phase));
}

}  // namespace

Water& Water::Create(ObjectRef parent, Side side) {
  Assembly assembly;
  const Sheet& sheet = kSheets[static_cast<int>(side)];
  Water& water = NewObject("Water", parent).Add<Water>();
  water.side = side;
  water.executionOrder = 1;  // After the camera, whose view it fills.
  water.body = &water.object.Add<Strip>();
  water.body->SetSorting(sheet.layer, sheet.order);
  water.crest = &water.object.Add<Strip>("sky/crest");
  water.crest->SetSorting(sheet.layer, sheet.order + 1);
  return water;
}

void Water::Start() {
  if (globals.GROUND_ENABLED) return SetEnabled(false);
  springs.resize(kSprings);
  ApplyColor();
}

void Water::HitWater(Vec3 position, float forceFactor) {
  if (globals.GROUND_ENABLED) return;
  Splash(std::clamp(ColumnAt(position.x), 0, kSprings - 1), -kMaxForce * forceFactor);
}

void Water::Splash(int index, float speed) {
  if (index >= 0 && index < std::ssize(springs)) springs[index].speed = speed;
}

float Water::DisplacementAt(float x) const {
  const int index = ColumnAt(x);
  return index >= 0 && index < std::ssize(springs) ? springs[index].height : 0;
}

/// The nearest column, the left one of two. The count runs on past both ends.
int Water::ColumnAt(float x) const {
  return static_cast<int>(std::ceil((x - Position().x + kLength / 2) / kSpacing - 0.5f));
}

void Water::Update() {
  constexpr float kStill = 1e-6f;
  for (WaterColumn& column : springs) {
    column.speed -= column.height * kTension + column.speed * kDampening;
    column.height += column.speed;
    // Left to decay for ever, the values would become denormal, and slow to compute with.
    if (std::abs(column.height) + std::abs(column.speed) < kStill) column = {};
  }
  for (int pass = 0; pass < kSpreadPasses; ++pass) SpreadWaves();
}

void Water::SpreadWaves() {
  float fromLeft = 0;
  for (int i = 0; i < kSprings; ++i) {
    const float toRight = i + 1 < kSprings ? kSpread * (springs[i].height - springs[i + 1].height) : 0;
    springs[i].speed += fromLeft - toRight;
    springs[i].height += fromLeft - toRight;
    fromLeft = toRight;
  }
}

void Water::ApplyColor() {
  topColor = color1;
  bottomColor = color2;
  const Color foam = Lerp(color1.WithAlpha(1), kWhite, kSheets[static_cast<int>(side)].crestWhiteness);
  crest->color = color1.WithAlpha(1) == kBlack ? kBrineGlow : foam;
}

void Water::DrawWater() {
  const Sheet& sheet = kSheets[static_cast<int>(side)];
  const Rect view = Camera::Main()->ViewAt().Grown(1);
  const float origin = Position().x;
  body->ribs.clear();
  crest->ribs.clear();
  for (int i = ColumnAt(view.min.x), last = ColumnAt(view.max.x); i <= last; ++i) {
    const float x = i * kSpacing - kLength / 2;
    const float y = sheet.restHeight + DisplacementAt(origin + x) + Swell(origin + x, sheet.swellPhase);
    body->ribs.push_back({{x, y}, {x, kBottom}, topColor, bottomColor});
    crest->ribs.push_back({{x, y + kCrestRise}, {x, y + kCrestRise - sheet.crestDepth}});
  }
}

}  // namespace ww
