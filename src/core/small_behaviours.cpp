/*
 * Small components that work independently of one another: a frame rate label, a picture flipper,
 * a spinner, a hider driven by an animation event, and some logging aids.
 */
#include "core/small_behaviours.h"

#include "core/data/plist.h"

namespace ww {
namespace {

constexpr int kFrameCounterCanvas = 900;
constexpr float kFrameRateRefresh = 0.25f;

// A visitor for `std::visit`. The exact overloads win over the generic one, which formats the
// remaining plain values.
struct Describe {
  std::string operator()(const PList&) const { return "(dict)"; }
  std::string operator()(const PList::Array&) const { return "(array)"; }
  std::string operator()(PList::Date date) const { return Format("{} s since 1970", date.time_since_epoch().count()); }
  std::string operator()(const auto& plain) const { return Format("{}", plain); }
};

}  // namespace

FrameCounter& FrameCounter::Create() {
  Assembly assembly;
  FrameCounter& counter = Canvas::Create("FrameCounter", kFrameCounterCanvas).object.Add<FrameCounter>();
  Box("Rate")
      .In(counter)
      .At(anchor::kBottomLeft, {10, 16})
      .Text("", {.size = 16, .outline = 0.15f, .align = Align::kLeft})
      .As(counter.fpsLabel);
  return counter;
}

void FrameCounter::Start() {
  // The first counter to start keeps the place; a later one destroys itself before it can persist.
  if (instance) return object.Destroy();
  instance = this;
  object.Persist();
}

void FrameCounter::Update() {
  ++frameCount;
  // The wall clock, since the game's own always says sixty. Nothing but the label depends on it.
  const auto now = std::chrono::steady_clock::now();
  dt += std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count();
  if (dt > kFrameRateRefresh) {
    // The mean over the window: 15 frames in 0.3 seconds give 50.
    fps = static_cast<float>(frameCount) / dt;
    dt -= kFrameRateRefresh;
    frameCount = 0;
  }
  fpsLabel->SetText(Format("FPS : {:.0f}", fps));
}

void MaterialSpriteAnimation::Start() {
  // A delay of 0 becomes the length of the first frame, which gives about one picture a frame.
  if (frameDelay == 0) frameDelay = DeltaTime();
  Show(0);
}

void MaterialSpriteAnimation::Update() {
  frameTimer += DeltaTime();
  if (frameTimer >= frameDelay) Show(currentFrame + 1);
}

void MaterialSpriteAnimation::Show(size_t frame) {
  // The check for an empty list also keeps the modulo below from dividing by zero.
  if (!sprite || textures.empty()) return;
  frameTimer = 0;
  // Wraps round: with three pictures, frame 3 is picture 0 again.
  currentFrame = frame % textures.size();
  sprite->picture = textures[currentFrame];
}

void RotateObject::Update() {
  // An amount of 45 at speed 2 turns 90 degrees a second.
  const Vec3 turn = RotateAmount * (DeltaTime() * speed);
  // The tilt is left alone when the turn is about z only.
  if (turn.xy() != Vec2{}) object.SetTilt(object.Tilt() + turn.xy());
  object.Rotate(turn.z);
}

void AnimEventAction::OnCreate() {
  // The skeleton must be on the object already when this runs, or nothing is subscribed.
  if (Skeleton* skeleton = object.Get<Skeleton>()) skeleton->OnEvent(*this, "DisableSelf", [this] { DisableSelf(); });
}

void CheckBounds::Update() {
  if (shape && probe) Log("{}", shape->Contains(probe->Position()) ? "inside" : "outside");
}

Routine ParticleController::Shrink() {
  // The handle is tested again after each wait, since the emitter may be destroyed between frames.
  while (particles && particles->settings.size.most > 0) {
    Spread& size = particles->settings.size;
    Log("{}", size.most);
    // Both ends lose the same amount and stop at 0: a spread of 0.5 to 2 is 0 to 1 after a second.
    size = {std::max(0.0f, size.least - DeltaTime()), std::max(0.0f, size.most - DeltaTime())};
    co_await EndOfFrame{};
  }
}

void TestScene::LoadData() {
  const PList list("Test");
  const PList* player = list.FindDict("PlayerData");
  // Without the dictionary nothing is logged.
  if (!player) return;
  for (const auto& [key, value] : *player) Log("{}: {}", key, std::visit(Describe{}, value.content));
  Log("String: {}", player->Text("name"));
  Log("Float: {}", player->ExactFloat("num1"));
  Log("Int: {}", player->ExactInt("num2"));
}

}  // namespace ww
