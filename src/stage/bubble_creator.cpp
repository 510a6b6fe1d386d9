/*
 * Runs a fixed pool of bubbles in which an inactive object is a free one. Each bubble turns, rises
 * and shrinks under one tween id, and the end of the shrinking returns it to the pool.
 */
#include "stage/bubble_creator.h"

#include "stage/cosmetic.h"

namespace ww {

BubbleCreator& BubbleCreator::Create(ObjectRef parent) {
  Assembly assembly;
  BubbleCreator& creator = NewObject("BubbleCreator", parent).Add<BubbleCreator>();
  for (Bubble& bubble : creator.bubbles) {
    bubble.object = &NewObject("Bubble");
    bubble.object->layer = ObjectLayer::kBackgroundLayer;
    bubble.object->AddChild<Sprite>("Skin", "sparks/bubble").SetSorting(SortingLayer::kDefault, 10);
    bubble.object->SetActive(false);
  }
  return creator;
}

void BubbleCreator::SpawnBubble() {
  Every(schedulerId, 0, 0.3f, [this] { CreateBubble(); });
}

void BubbleCreator::CreateBubble() {
  const auto free = std::ranges::find_if(bubbles, [](const Bubble& bubble) { return !bubble.object->IsActive(); });
  if (free == bubbles.end()) return;
  Random& random = Cosmetic();
  Object& body = *free->object;
  body.SetActive(true);
  body.SetScale(1);
  body.SetRotation(random.Range(0, 360));
  // Placed in world space, as the bubbles are not children of the creator.
  body.SetPosition(Position().xy() + Vec2{random.Range(-0.5f, 0.5f), random.Range(-0.2f, 0.2f)});
  // Off its centre, so that turning makes it wobble.
  body.Child(0)->SetLocalPosition({-0.5_pt - 0.75_pt * random.Value() * scaleMultiplier, 0.25_pt});

  RotateTo(body, random.Range(30, 60), 1).Play(free->tweenId).Loop();
  MoveBy(body, {0, 4 * distanceMultiplier}, 5 * durationMultiplier).Play(free->tweenId);
  // With a multiplier of 1 this takes 4.5 to 6.5 s against 5 s for the rise, so a quick one
  // vanishes before it reaches the top.
  ScaleTo(body, 0, 4.5f + 2 * random.Value() * durationMultiplier).Play(free->tweenId).Call([free] { Kill(*free); });
}

void BubbleCreator::Kill(Bubble& bubble) {
  // The turning loops without end and must be stopped here, or it would still run when the bubble
  // is used again.
  bubble.tweenId.Kill();
  bubble.object->SetActive(false);
}

// The bubbles are roots of the scene, and would hang there for good.
void BubbleCreator::OnDestroy() {
  for (Bubble& bubble : bubbles) {
    if (bubble.object) bubble.object->Destroy();
  }
}

}  // namespace ww
