/*
 * Throws one pooled piece of debris and moves it by hand until it is freed. `CreateWithData`
 * stores the arguments, picks the trail and calls `Init`, which draws a velocity and dresses the
 * piece as a burning plane part or a shrinking ember. `Update` then applies gravity or water. An
 * ember ends on reaching the water or through `ResetRoutine`, a plane part when `timeToLast` runs
 * out, and both ends go through `Reset`.
 */
#include "stage/gibs.h"

#include "core/globals.h"
#include "stage/cosmetic.h"

namespace ww {
namespace {

constexpr float kLifetime = 25;
constexpr float kPartScale = 1.4f;
constexpr float kSinkLine = Globals::LOWERBOUNDARY - 0.5f;
constexpr float kGravity = 12;
constexpr float kWaterDrag = 12;
constexpr float kFastestSinking = -2;
constexpr float kBuoyancyPerStep = 0.05f;
constexpr const char* kParts[] = {"sparks/cog", "sparks/plate", "sparks/fin", "sparks/blade", "sparks/wheel"};

struct TrailLook {
  int particleCount;
  float puffSize;
};
constexpr TrailLook kTrails[] = {{400, 0.2f}, {600, 0.34f}, {700, 0.42f}};

template <class T, class Argument>
T& AddPiece(Object& gibs, std::string_view name, int order, const Argument& argument) {
  T& piece = gibs.AddChild<T>(name, argument);
  piece.SetSorting(SortingLayer::kDefault, order);
  return piece;
}

ParticleSettings SmokeTrail(float puffSize) {
  return {.picture = "sparks/puff",
          .perSecond = 30,
          .duration = 3 * puffSize + 0.2f,
          .lifetime = {0.35f, 0.55f},
          .size = {0.8f * puffSize, 1.2f * puffSize},
          .growth = 1.7f,
          .speed = {0, 0.4f},
          .startColor = Color::Hex(0xffb060, 0.85f),
          .endColor = Color::Hex(0x4a3460, 0)};
}

}  // namespace

Gibs& Gibs::Create(ObjectRef parent) {
  Assembly assembly;
  Object& root = NewObject("Gibs", parent);
  Gibs& gibs = root.Add<Gibs>();
  for (size_t i = 0; i < gibs.trails.size(); ++i) {
    gibs.trails[i] = &AddPiece<Particles>(root, "Trail", 20, SmokeTrail(kTrails[i].puffSize));
  }
  gibs.fire = &AddPiece<Sprite>(root, "Fire", 21, "sparks/flame").object;
  gibs.fire->SetScale(0.8f);
  gibs.renderer = &AddPiece<Sprite>(root, "Piece", 22, Picture());

  // Under the piece, so that it burns down with it.
  Sprite& glow = AddPiece<Sprite>(gibs.renderer->object, "Strobe", 21, "sparks/glow");
  glow.color = Color::Hex(0xffa030);
  glow.object.SetScale(0.35f);
  gibs.strobe = &glow.object;
  gibs.Reset();
  return gibs;
}

void Gibs::CreateWithData(int count, float launchForce, bool upward, bool planePart) {
  particleCount = count;
  force = launchForce;
  onlyUp = upward;
  isBodyPart = planePart;
  // Matched exactly, so a count other than 400, 600 or 700 gets no trail.
  for (size_t i = 0; i < trails.size(); ++i) trails[i]->SetActive(kTrails[i].particleCount == count);
  // A routine left from an earlier throw would reset this one in flight.
  StopRoutines();
  Init();
}

void Gibs::Init() {
  Random& random = Cosmetic();
  SetActive(true);
  scheduleUpdate = true;
  fire->SetActive(isBodyPart);
  strobe->SetActive(!isBodyPart);
  velocity.x = random.Range(force, 2 * force) * (random.Value() < 0.5f ? 1 : -1);
  // With a force of 6 this is 12 to 24 upwards or up to 6 downwards.
  velocity.y = onlyUp || random.Value() < 0.6f ? random.Range(2 * force, 4 * force) : random.Range(-force, 0);
  if (isBodyPart) {
    renderer->picture = kParts[random.Int(0, std::size(kParts))];
    return;
  }
  renderer->picture = "sparks/ember";
  // A count of 600 starts at scale 2.2 and shrinks to nothing in 1 s; the piece stops at 1.5 s and
  // is freed at 4.5 s.
  renderer->object.SetScale(1 + particleCount / 500.0f);
  ScaleTo(renderer, 0, particleCount / 600.0f).Play();
  Run(ResetRoutine(1.5f, 3));
}

void Gibs::Update() {
  if (!scheduleUpdate || TimeScale() <= 0) return;
  const float dt = DeltaTime();
  if (isBodyPart && !belowWater) {
    fire->SetRotation(Heading(velocity) + 90);
    renderer->object.Rotate(-60 * velocity.x * dt);
  }
  if (Position().y > kSinkLine) {
    velocity.y -= kGravity * dt;
  } else if (!belowWater) {
    // Returns before the move below, since an ember is already reset.
    return EnterWater();
  } else {
    // A fall of -9 becomes -1.95, then -1.9, and so on up, until the part rises past the line and
    // gravity takes over again.
    velocity.y = std::max(velocity.y, kFastestSinking) + kBuoyancyPerStep;
    velocity.x -= std::copysign(kWaterDrag * dt, velocity.x);
  }
  object.Translate(velocity * (60_pt * dt));
  timeToLast -= dt;
  if (timeToLast < 0) Reset();
}

void Gibs::EnterWater() {
  if (!isBodyPart) return Reset();
  belowWater = true;
  DisableTrail();
  fire->SetActive(false);
}

Routine Gibs::ResetRoutine(float startDelay, float endDelay) {
  co_await Seconds{startDelay};
  scheduleUpdate = false;
  co_await Seconds{endDelay};
  // Comes last, because `Reset` also stops this routine.
  Reset();
}

void Gibs::DisableTrail() {
  for (Particles* trail : trails) trail->Stop();
}

void Gibs::Reset() {
  StopRoutines();
  // The shrinking of an ember would otherwise go on after the scale is restored below.
  KillTweens(renderer->object);
  timeToLast = kLifetime;
  scheduleUpdate = isInUse = belowWater = isBodyPart = false;
  for (Particles* trail : trails) trail->SetActive(false);
  SetPosition({});
  object.SetScale(1);
  object.SetRotation(0);
  renderer->picture = {};
  // `Init` sets a scale only for embers, so plane parts rely on this one.
  renderer->object.SetScale(kPartScale);
  SetActive(false);
}

}  // namespace ww
