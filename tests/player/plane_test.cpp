/*
 * Checks the plane itself: speed, turning, boundaries, dash, health, levels, berserk and death,
 * then pausing and the markers for targets off screen. Most tests start a TestFlight, hold keys or
 * aim the mouse, let simulated time pass and read the plane's state. Time is part of many checks,
 * with one reading just before a limit and one just after. The marker tests go from a single
 * marker through the spacing function alone to a crowded screen with the HUD.
 */
#include "core/events.h"
#include "core/observer.h"
#include "mission_ui/hud/player_hud.h"
#include "player/player_ping.h"
#include "player/test_flight.h"
#include "player/weapons/laser_beam.h"

namespace ww {
namespace {

TEST(Flight, TopSpeedAndTurnRateFollowThePlanesRatings) {
  for (int plane : {0, 4}) {
    TestFlight game({{keys::kCategory3, plane}, {keys::Item(static_cast<PlaneType>(plane)), 1}});
    const PList& item = Design().GetShopItem(keys::kCategory3, plane);
    game.Hold(Key::kD);
    // Two seconds bring the plane to top speed, so the distance flown in the next second equals
    // that speed.
    game.Wait(2);
    const float before = Plane().Position().x;
    game.Wait(1);
    // Ratings of 0.5 and 0.25, for example, would give 1.46 * 1.5 + 1.60 * 1.25 = 4.19 units a
    // second.
    const float topSpeed = 1.46f * (ItemStat(item, 1, 1) + 1) + 1.60f * (ItemStat(item, 2, 1) + 1);
    EXPECT_NEAR(Plane().Position().x - before, topSpeed, 0.1f) << plane;

    game.AimMouse(170);
    // Five steps count as 0.1 seconds. A rating of 0 gives 25 degrees, far short of 170, so the
    // plane is still turning when it is measured.
    game.Step(5);
    EXPECT_NEAR(Plane().RotationInDegrees(), 250 * (ItemStat(item, 3, 1) + 1) * 0.1f, 0.1f) << plane;
  }
}

TEST(Flight, GlidesWhenReleasedAndBrakesWhenFiring) {
  const auto coast = [](bool firing) {
    TestFlight game;
    game.Hold(Key::kD);
    game.Wait(1);
    game.Release(Key::kD);
    if (firing) game.Hold(Key::kSpace);
    const float before = Plane().Position().x;
    game.Wait(1);
    return Plane().Position().x - before;
  };
  EXPECT_GT(coast(false), 2.5f);
  EXPECT_LT(coast(true), 1);
}

TEST(Flight, StaysNearThePlayArea) {
  TestFlight game;
  // Walls this close can be reached within the four seconds given to each key.
  globals.LEFTBOUNDARY = -5;
  globals.RIGHTBOUNDARY = 5;
  const Rect allowed{{-5 - 270_pt, Globals::LOWERBOUNDARY - 300_pt}, {5 + 270_pt, globals.UPPERBOUNDARY + 120_pt}};
  for (Key key : {Key::kD, Key::kW, Key::kA, Key::kS}) {
    game.Hold(key);
    // False means that the time ran out without the plane ever leaving the allowed area.
    EXPECT_FALSE(game.WaitUntil([&] { return !allowed.Contains(Plane().Position()); }, 4));
    game.Release(key);
  }
  // Holds only because the downward key came last in the loop.
  EXPECT_LT(Plane().Position().y, Globals::LOWERBOUNDARY) << "it may dive";
}

TEST(Flight, RollsOverToStayUpright) {
  TestFlight game;
  // The second heading starts from the flipped plane, so both directions of the roll are covered.
  for (auto [heading, facing] : {std::pair{180.0f, -1.0f}, {10.0f, 1.0f}}) {
    game.AimMouse(heading);
    game.Wait(1);
    EXPECT_EQ(Plane().GetPlaneScale(), facing);
    EXPECT_EQ(Plane().State(), "Idle");
  }
}

TEST(Dash, NeedsMovementShieldsThePlaneAndThenRests) {
  TestFlight game;
  // The plane hangs still, so no dash may start and it can still be hit.
  game.Press(Key::kMouseRight);
  EXPECT_TRUE(Plane().canHit);

  game.Hold(Key::kD);
  game.Step(2);
  game.Press(Key::kMouseRight);
  Plane().GotHit(50);
  EXPECT_EQ(Plane().stats.health, Plane().stats.maxHealth);
  EXPECT_GT(Plane().Acceleration().x, 0.35f);
  // The shield still holds about 0.4 seconds into the dash. At about 0.6 it is gone but a new dash
  // is refused, and a second later one is granted again.
  game.Wait(0.4f);
  EXPECT_FALSE(Plane().canHit);

  game.Wait(0.2f);
  game.Press(Key::kMouseRight);
  EXPECT_TRUE(Plane().canHit);
  game.Wait(1);
  game.Press(Key::kMouseRight);
  EXPECT_FALSE(Plane().canHit);
}

TEST(Health, ComesBackOnlyWhileFireIsReleased) {
  TestFlight game;
  Plane().GotHit(200);
  const float hurt = Plane().stats.health;
  game.Hold(Key::kSpace);
  game.Wait(2);
  EXPECT_EQ(Plane().stats.health, hurt);
  game.Release(Key::kSpace);
  game.Wait(2);
  // Two full seconds of healing: it starts as soon as fire is released, with no delay.
  EXPECT_FLOAT_EQ(Plane().stats.health, hurt + 2 * Plane().stats.regen);
}

TEST(Health, ALevelUpKeepsTheShareThatIsLeft) {
  TestFlight game;
  const int level = Save().playerLevel;
  const float before = Plane().stats.maxHealth;
  // Half the health is taken, so half of the new, larger maximum must be left after the level-up.
  Plane().GotHit(before / 2);
  Plane().LevelUp();
  EXPECT_GT(Plane().stats.maxHealth, before);
  EXPECT_FLOAT_EQ(Plane().stats.health, Plane().stats.maxHealth / 2);
  EXPECT_EQ(game.store.GetInt(keys::kPlayerLevel), level + 1);
  // Uses the level from before the level-up: coming from level 3 it would be 9 * 100 + 300 = 1200.
  EXPECT_EQ(Save().xpRequiredThisLevel, level * level * 100 + 300);
}

TEST(Berserk, GivesTenSecondsOfFreeFireWithoutHarm) {
  TestFlight game;
  // Emptied first, so that the full energy found later can only be due to berserk.
  Plane().stats.energy = 0;
  Plane().EnterBerzerkMode();
  game.Hold(Key::kSpace);
  // The readings at 9.5 and 10.5 seconds enclose the ten seconds that the mode lasts.
  game.Wait(9.5f);
  Plane().GotHit(100);
  EXPECT_EQ(Plane().stats.health, Plane().stats.maxHealth);
  EXPECT_EQ(Plane().stats.energy, Save().PlayerEnergy);
  EXPECT_GT(game.BulletsInFlight(), 20);
  game.Wait(1);
  EXPECT_FALSE(Plane().IsInBerzerk());
  EXPECT_EQ(Plane().stats.attackSpeed, 1);
}

TEST(Death, ThePilotBailsOutUprightAndWithoutHisBeamEvenInSlowMotionAndMidRoll) {
  TestFlight game(With(FrontGunType::Laser));
  game.Hold(Key::kSpace);
  game.Wait(1.2f);
  game.AimMouse(180);
  // The pilot has to be lost in the middle of the roll, so the test stops if the roll never
  // begins.
  ASSERT_TRUE(game.WaitUntil([] { return Plane().State() == "Flip"; }));
  SetTimeScale(0.015f);
  game.Step();
  game.LoseMission();
  EXPECT_LT(Plane().Acceleration().y, 20_pt);
  EXPECT_FALSE(game.Find<LaserBeam>()->IsActive());

  SetTimeScale(1);
  ASSERT_TRUE(game.WaitUntil([] { return Plane().Mode == PlayerController::PLAYER_MODE_DEATHDROP; }));
  // The roll towards 180 degrees would have ended at -1; the drop has to undo it.
  EXPECT_EQ(Plane().GetPlaneScale(), 1);
  EXPECT_EQ(Plane().skeletonAnimation->CurrentAnimation(), "sadKitty");
  EXPECT_NEAR(Plane().Position().y, -0.5f, 0.3f);
}

TEST(ShootDown, ThePlaneTumblesSkywardsAndTheStoryGoesOn) {
  TestGame game({.mission = 0});
  Observer::DispatchCustomEvent(events::kTutorialComplete);
  game.Wait(1);
  const float height = Plane().Position().y;
  globals.introComplete = true;
  Director().FtueEnd();
  game.Wait(2);
  EXPECT_EQ(TimeScale(), 0.75f);
  EXPECT_GT(Plane().Position().y, height + 5);
  EXPECT_TRUE(game.WaitUntil([] { return ActiveScene() == kVideoScene; }, 30));
}

TEST(Pause, ChangesNothingWhateverThePlaneIsDoing) {
  const std::function<void(TestFlight&)> doings[] = {
      [](TestFlight&) {},
      [](TestFlight& game) { game.Press(Key::kMouseRight); },
      [](TestFlight& game) { game.LoseMission(); },
  };
  for (const auto& doing : doings) {
    const auto fly = [&](bool pause) {
      TestFlight game(With(FrontGunType::Laser));
      const Target& target = Target::At({9, 3});
      game.Hold(Key::kSpace);
      game.Wait(1.2f);
      game.Hold(Key::kD);
      // A dash needs movement, so the plane gets two steps under way before the action starts.
      game.Step(2);
      doing(game);
      if (pause) {
        SetTimeScale(0);
        game.Wait(2);
        SetTimeScale(1);
      }
      game.Wait(0.5f);
      // Both runs get the same input in a fresh game, so the values must match exactly. Any
      // movement, energy use or damage that went on during the pause would make them differ.
      return std::tuple{Plane().Position().x, Plane().Position().y, Plane().stats.energy, target.DamageTaken()};
    };
    EXPECT_EQ(fly(true), fly(false));
  }
}

TEST(Pause, TheBeamBurnsOnAfterThePauseMenu) {
  TestFlight game(With(FrontGunType::Laser));
  game.Hold(Key::kSpace);
  game.Wait(1.2f);
  game.Press(Key::kEscape);
  ASSERT_EQ(TimeScale(), 0);
  const float energy = Plane().stats.energy;
  game.Wait(1);
  EXPECT_EQ(Plane().stats.energy, energy);

  game.Press(Key::kEscape);
  // The clock need not run again at once after the key, so the test waits for it before flying on.
  ASSERT_TRUE(game.WaitUntil([] { return TimeScale() == 1; }));
  game.Hold(Key::kW);
  game.Wait(0.5f);
  EXPECT_GT(Plane().Position().y, TestFlight::kStart.y + 1);
  // The fire key was never released, so the beam must go on using energy without a new press.
  EXPECT_LT(Plane().stats.energy, energy);
}

TEST(Markers, AnEdgeMarkerShowsWhileItsTargetIsOffScreenAndGoesWithIt) {
  TestFlight game;
  Object& target = NewObject("Far");
  target.SetPosition({200, 3});
  // The handle turns empty once the marker is destroyed, which the last line relies on.
  const Handle<PlayerPing> ping = &PlayerPing::Spawn(target, true, PlayerPing::Type::Yellow);
  // A marker whose target is in view is kept alive and only made transparent.
  const auto alpha = [&] { return ping->object.Get<CanvasGroup>()->color.a; };
  game.Step(2);
  EXPECT_EQ(alpha(), 1);
  EXPECT_GT(ping->Position().x, ScreenSize().x * 0.9f);
  EXPECT_LT(ping->object.WorldRect().max.x, ScreenSize().x);

  target.SetPosition({2, 3});
  game.Step();
  EXPECT_EQ(alpha(), 0);
  target.Destroy();
  game.Step(2);
  EXPECT_FALSE(ping);
}

TEST(Markers, MarkersOnOneEdgeSlideApartWithinTheirRange) {
  struct Case {
    std::string_view what;
    std::vector<EdgeSlot> slots;
    std::vector<float> centres;
  };
  // A slot holds centre, size, lowest and highest centre. Neighbours end up half of both sizes
  // apart: sizes 40 and 60 need 50, so the stacked ones go to 200, 250 and 300. At the upper end
  // the last one stays at 500 and the others move back by 40 each. Without enough room the range
  // wins and markers overlap, as 20 and 40 do.
  const std::vector<Case> cases = {
      {"apart already", {{100, 40, 20, 500}, {300, 40, 20, 500}}, {100, 300}},
      {"stacked", {{200, 40, 20, 500}, {200, 60, 20, 500}, {210, 40, 20, 500}}, {200, 250, 300}},
      {"listed out of order", {{230, 40, 20, 500}, {200, 40, 20, 500}}, {240, 200}},
      {"pushed back from the end", {{480, 40, 20, 500}, {490, 40, 20, 500}, {495, 40, 20, 500}}, {420, 460, 500}},
      {"no room for all", {{50, 40, 20, 80}, {50, 40, 20, 80}, {50, 40, 20, 80}}, {20, 40, 80}},
  };
  // Taken by value, because the slots are changed in place and the cases are const. Results stay
  // at the caller's indices, whatever their order along the edge.
  for (Case c : cases) {
    SpreadAlongEdge(c.slots);
    for (std::size_t i = 0; i < c.slots.size(); ++i) EXPECT_FLOAT_EQ(c.slots[i].centre, c.centres[i]) << c.what << i;
  }
}

TEST(Markers, WarningsForAPackOffScreenNeitherCoverEachOtherNorTheHud) {
  TestFlight game;
  std::vector<Handle<PlayerPing>> pings;
  // Four targets lie almost at one height off the right side, so their markers would cover each
  // other if they were not spread.
  for (const Vec2 at : {Vec2{200, 3}, {200, 3.1f}, {200, 3.3f}, {200, 2.8f}, {-200, 40}, {-200, 42}, {-120, 90}}) {
    Object& target = NewObject("Far");
    target.SetPosition(at);
    pings.push_back(&PlayerPing::Spawn(target, true, at.x < 0 ? PlayerPing::Type::Powerup : PlayerPing::Type::Red));
  }
  game.Wait(1);

  // Unturned, as the power-up's arrow turns about a round icon. Touching is not covering.
  const auto box = [](const Object& marker) {
    // Sizes are in canvas units. If a parent 640 wide fills 1280 pixels, a marker 50 wide covers
    // 100.
    const float pixels = ScreenSize().x / marker.Parent()->Size().x;
    return Rect::Around(marker.Position(), marker.Size() * pixels).Grown(-0.5f);
  };
  std::vector<const Label*> hudTexts;
  // A std::function, because the lambda has to call itself for the children.
  const std::function<void(const Object&)> collect = [&](const Object& object) {
    if (const Label* label = object.Get<Label>(); label && label->IsRunning() && !label->Text().empty())
      hudTexts.push_back(label);
    for (const auto& child : object.Children()) collect(*child);
  };
  collect(Director().playerHud->object);
  // Without any text the overlap checks below would pass without testing anything.
  ASSERT_FALSE(hudTexts.empty());
  for (const Label* text : hudTexts)
    ASSERT_TRUE(Rect({}, ScreenSize()).Contains(text->object.Position())) << text->Text();
  for (std::size_t i = 0; i < pings.size(); ++i) {
    // A transparent marker would pass the overlap checks too, so it has to be visible first.
    ASSERT_EQ(pings[i]->object.Get<CanvasGroup>()->color.a, 1) << i;
    EXPECT_TRUE(Rect({}, ScreenSize()).Contains(pings[i]->Position())) << i;
    for (std::size_t j = i + 1; j < pings.size(); ++j)
      EXPECT_FALSE(box(pings[i]->object).Overlaps(box(pings[j]->object))) << i << " and " << j;
    for (const Label* text : hudTexts)
      EXPECT_FALSE(box(pings[i]->object).Overlaps(text->object.WorldRect())) << i << " over " << text->Text();
  }
}

}  // namespace
}  // namespace ww
