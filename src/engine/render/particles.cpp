/*
 * Simulates particles and trails in `LateUpdate`, and draws them from the state left there.
 * Particles are aged, moved and removed before new ones are emitted, so a newborn is first drawn
 * at age 0. A trail keeps a list of ageing points and rebuilds its ribs from them each step; its
 * bounds and drawing read only those ribs.
 */
#include "engine/render/particles.h"

#include "engine/scene/services.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace ww {
namespace {

constexpr size_t kMostParticles = 500;
/// A longer move within one step is a jump to a new place, and leaves nothing on the way.
constexpr float kLongestStride = 3;
/// Shorter moves give a trail no steady direction.
constexpr float kShortestTrailSegment = 0.01f;

float Pick(Spread spread) { return World::Current().cosmetics.Range(spread.least, spread.most); }

/// The box, in the object's own coordinates, round a box of the world.
Rect ToLocalBox(const Object& object, const Rect& box) {
  // Under a rotation two opposite corners would not span the box, so all four are turned.
  const Vec2 corners[] = {object.ToLocal(box.min), object.ToLocal(box.max), object.ToLocal({box.min.x, box.max.y}),
                          object.ToLocal({box.max.x, box.min.y})};
  return Rect::Enclosing(corners);
}

}  // namespace

Particles::Particles(const ParticleSettings& settings) : settings(settings) { blend = settings.blend; }

void Particles::Play() {
  emitting = true;
  elapsed = 0;
  burstOwed = settings.burst;
  // Without this, a restarted emitter could leave particles along the way from where it last
  // emitted. It also has `unit` measured anew in the next update.
  lastPosition.reset();
}

// Living particles run out their time, and a burst still owed comes out in the next update.
void Particles::Stop() { emitting = false; }

void Particles::Clear() { particles.clear(); }

bool Particles::IsEmitting() const { return emitting; }

void Particles::OnEnable() {
  if (settings.playOnEnable) Play();
}

void Particles::OnDisable() {
  Stop();
  Clear();
  // Left standing, an owed burst would come out once the component is enabled again, even without
  // `Play`.
  burstOwed = 0;
}

void Particles::LateUpdate() {
  const float dt = DeltaTime();
  for (Particle& particle : particles) {
    particle.age += dt;
    // Velocity changes before position, so this step's gravity already counts in this step's move.
    // `unit` turns settings given in world units into canvas units.
    particle.velocity += settings.gravity * (unit * dt);
    particle.position += particle.velocity * dt;
    particle.rotation += particle.spin * dt;
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (!emitting && burstOwed == 0) return;

  // Attached particles are kept as offsets from the object, and `PlacementOf` adds its position,
  // so they move along with it.
  const Vec3 here = settings.attached ? Vec3{} : Position();
  if (!lastPosition) unit = object.GetInParents<Canvas>() ? Canvas::PixelsPerUnit() : 1;
  const Vec3 before = lastPosition && Distance(*lastPosition, here) < kLongestStride * unit ? *lastPosition : here;
  lastPosition = here;

  for (; burstOwed > 0; --burstOwed) Emit(here);
  const float due = emitting ? settings.perSecond * dt : 0;
  // Each is born where the object was at its moment, so that a fast emitter leaves an even line.
  for (owed += due; owed >= 1; owed -= 1) Emit(Lerp(here, before, Fraction(owed - 1, due)));
  elapsed += dt;
  // A duration of 0 goes on until `Stop` is called.
  if (settings.duration > 0 && elapsed >= settings.duration) Stop();
}

void Particles::Emit(Vec3 from) {
  // At the limit new particles are dropped, not postponed: the callers count them as emitted.
  if (particles.size() >= kMostParticles) return;
  const Placement& placement = object.WorldPlacement();
  const Vec2 right = Normalized(placement.xAxis);
  const Vec2 up = Normalized(placement.yAxis);
  // The axes are normalised, so the object's rotation turns the emission but its scale does not
  // change it.
  const auto toWorld = [&](Vec2 local) { return (right * local.x + up * local.y) * unit; };
  const Vec2 offset = settings.area * Vec2{Pick({-1, 1}), Pick({-1, 1})};
  const Vec2 heading = Direction(Pick(settings.heading));
  particles.push_back({.position = from + toWorld(offset),
                       .velocity = toWorld(heading * Pick(settings.speed)),
                       .size = Pick(settings.size) * unit,
                       .rotation = Pick(settings.rotation),
                       .spin = Pick(settings.spin),
                       .lifetime = Pick(settings.lifetime)});
}

Placement Particles::PlacementOf(const Particle& particle) const {
  // `growth` is the final width as a multiple of the first: with 2, a particle halfway through its
  // life is 1.5 times as wide.
  const float width = particle.size * Lerp(1.0f, settings.growth, Fraction(particle.age, particle.lifetime));
  // The size is a width, and one scale serves both axes, so the picture keeps its proportions.
  const float scale = Fraction(width, settings.picture.Size().x);
  return Placement::Of(particle.position + (settings.attached ? Position() : Vec3{}), particle.rotation,
                       {scale, scale});
}

Rect Particles::LocalBounds() const {
  std::vector<Vec2> corners;
  for (const Particle& particle : particles) {
    const Rect box = PlacementOf(particle).ApplyToRect(settings.picture.Bounds());
    // These boxes already lie along the world's axes, so two corners of each are enough.
    corners.insert(corners.end(), {box.min, box.max});
  }
  return corners.empty() ? Rect{} : ToLocalBox(object, Rect::Enclosing(corners));
}

void Particles::Draw(DrawList& list) const {
  const Paint base = list.PaintOf(*this);
  for (const Particle& particle : particles) {
    Paint paint = base;
    paint.color = base.color * Lerp(settings.startColor, settings.endColor, Fraction(particle.age, particle.lifetime));
    list.Add(settings.picture, PlacementOf(particle), paint);
  }
}

Trail::Trail(const TrailSettings& settings) : settings(settings) { blend = settings.blend; }

void Trail::Clear() {
  points.clear();
  ribs.clear();
}

void Trail::LateUpdate() {
  for (Point& point : points) point.age += DeltaTime();
  std::erase_if(points, [this](const Point& point) { return point.age > settings.seconds; });
  // An object at rest adds no point until its last one has expired, so its trail runs out behind
  // it.
  if (emitting && (points.empty() || Distance(points.back().position, Position()) > kShortestTrailSegment)) {
    points.push_back({Position()});
  }

  ribs.clear();
  for (size_t index = 0; index < points.size(); ++index) {
    // The course runs from the point before to the point after, which smooths bends; the first and
    // last points stand in for the neighbour they lack.
    const Vec2 course =
        points[std::min(index + 1, points.size() - 1)].position - points[index ? index - 1 : 0].position;
    const float worn = Fraction(points[index].age, settings.seconds);
    // Half the width goes to each side of the point. From a head width of 4 to a tail width of 0,
    // a point halfway through its time is 2 wide, 1 on each side.
    const Vec2 side = Normalized({-course.y, course.x}) * (Lerp(settings.headWidth, settings.tailWidth, worn) / 2);
    const Color shade = Lerp(settings.headColor, settings.tailColor, worn);
    ribs.push_back({points[index].position + side, points[index].position - side, shade, shade, 1 - worn});
  }
}

Rect Trail::LocalBounds() const { return ribs.empty() ? Rect{} : ToLocalBox(object, BoundsOf(ribs)); }

void Trail::Draw(DrawList& list) const {
  list.AddStrip(settings.picture ? settings.picture : Picture::Solid(), ribs, list.PaintOf(*this));
}

}  // namespace ww
