/*
 * Sets the plane, the play area and the zoom globals by hand, lets the camera settle for some
 * simulated seconds and then checks where it stands and what it sees. The rig that follows the
 * plane and the lens that shakes are separate objects, so the tests read the rig's position, the
 * visible rectangle and the lens on their own.
 */
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/mission/game_manager.h"
#include "core/mission/game_shared_data.h"
#include "enemies/enemy.h"
#include "stage/camera_movement.h"
#include "stage/dynamic_zoom.h"
#include "support/test_game.h"

namespace ww {
namespace {

constexpr float kPlayDistance = 1050_pt;

Vec3 Rig() { return Director().cameraMovement->Position(); }
Rect View() { return Camera::Main()->ViewAt(); }

// The game member is built before the constructor's body runs, so these boundaries replace those
// that the mission set.
struct CameraTest : testing::Test {
  CameraTest() {
    globals.LEFTBOUNDARY = -60;
    globals.RIGHTBOUNDARY = 60;
  }
  TestGame game{{.mission = 4, .quiet = true}};
};

TEST_F(CameraTest, FollowsThePlaneAndStopsAtTheEdgesOfThePlayArea) {
  game.PinPlane({10, 5});
  game.Wait(8);
  EXPECT_LT(Distance(Rig(), {10, 5}), 0.2f);
  EXPECT_NEAR(Rig().z, -kPlayDistance, 0.1f);

  game.PinPlane({59, 11});
  game.Wait(8);
  // The view may reach 450_pt past the boundary at the side, and 1.67 below the lower one. The
  // plane at x 59 is therefore no longer in the middle.
  EXPECT_NEAR(View().max.x, 60 + 450_pt, 0.01f);
  EXPECT_NEAR(Rig().z, 2 - kPlayDistance, 0.1f);

  game.PinPlane({0, -2});
  game.Wait(8);
  EXPECT_NEAR(View().min.y, Globals::LOWERBOUNDARY - 1.67f, 0.01f);
}

TEST_F(CameraTest, AViewLargerThanThePlayAreaHoldsStill) {
  game.PinPlane({1, 0});
  globals.UPPERBOUNDARY = 2;
  globals.LEFTBOUNDARY = -2;
  globals.RIGHTBOUNDARY = 6;
  globals.zoomValueWhileGame = 1200_pt;
  game.Wait(8);
  // The play area runs from -2 to 6, so its middle is 2. Ten single steps are checked because a
  // camera pulled between two edges could look right in any one of them.
  for (int step = 0; step < 10; ++step) {
    game.Step();
    EXPECT_NEAR(Rig().x, 2, 0.001f);
    EXPECT_NEAR(View().min.y, Globals::LOWERBOUNDARY - 1.67f, 0.01f);
  }
}

TEST_F(CameraTest, ZoomsToTheBossForTheTimeAskedAndComesBack) {
  game.PinPlane({0, 5});
  globals.bossPosition = {20, 6};
  globals.zoomValueOnBoss = 6;
  globals.zoomToBossForSec = 2;
  // Still inside the two seconds asked for, so the camera must be fully on the boss, at the
  // distance of 6 set above.
  game.Wait(1.5f);
  EXPECT_LT(Distance(Rig(), {20, 6}), 0.01f);
  EXPECT_NEAR(Rig().z, -6, 0.01f);
  game.Wait(7);
  EXPECT_LT(Distance(Rig(), {0, 5}), 0.2f);
  EXPECT_NEAR(Rig().z, -kPlayDistance, 0.1f);
}

TEST_F(CameraTest, FramesABossWithThePlaneButNotInTheNextMission) {
  game.PinPlane({0, 5});
  Enemy& boss = game.Spawn("DRANVIK1", {14, 5});
  boss.isBoss = true;
  boss.SetEnabled(false);
  globals.bossShouldStayOnScreen = true;
  game.Wait(6);
  // The plane is at x 0, so half the boss's x is the point midway between them: 7 for a boss at
  // 14.
  EXPECT_NEAR(Rig().x, boss.Position().x / 2, 0.2f);
  EXPECT_LT(Rig().z, -13);

  game.EnterMission(4);
  // The flag is a global and outlives the mission that set it, so entering a mission has to clear
  // it.
  EXPECT_FALSE(globals.bossShouldStayOnScreen);
}

TEST_F(CameraTest, TheLensOpensToShowABossWholeUntilItsWreckIsGone) {
  game.PinPlane({0, -1});
  Enemy& boss = game.Spawn("DRANVIK1", {0, 10.5f});
  boss.isBoss = true;
  boss.SetEnabled(false);
  globals.bossShouldStayOnScreen = true;
  game.Wait(6);
  EXPECT_GT(View().max.y, boss.enemySprite->WorldBounds().max.y + 1);
  EXPECT_LT(View().min.y, -2.4f);

  // The boss leaves the enemy list and the flag is cleared, but its object remains as a wreck. The
  // view must still take in x 12 until that object is destroyed, and only then does the lens
  // return to 60.
  Pools().enemyList.clear();
  globals.bossShouldStayOnScreen = false;
  boss.SetPosition({12, 2});
  game.Wait(8);
  EXPECT_GT(View().max.x, 12.5f);

  boss.object.Destroy();
  game.Wait(12);
  EXPECT_NEAR(Camera::Main()->fieldOfView, 60, 0.5f);
}

TEST_F(CameraTest, AShakeMovesOnlyTheLensAndEndsWhereItBegan) {
  const Object& lens = Camera::Main()->object;
  Director().cameraMovement->ShakeCamera(1, 8);
  game.Step(2);
  EXPECT_NE(lens.LocalPosition(), Vec3{});
  Director().cameraMovement->ShakeCamera(1, 0);
  game.Wait(0.15f);
  // Compared exactly, so a shake may not leave even a small offset behind.
  EXPECT_EQ(lens.LocalPosition(), Vec3{});
}

TEST_F(CameraTest, AWatcherBoundsTheZoomNearAndFarUntilItsTargetGoes) {
  game.PinPlane({0, 5});
  Object& target = NewObject("Target");
  target.SetPosition({3, 0});
  globals.zoomValueWhileGame = 4;
  DynamicZoom::Create(target, 2, 6, 10);

  globals.zoomValueWhileGame = 12;
  // The wish for 12 is brought down to about 8. With the target 30 away, the wish for 1 is raised
  // to about 4, and the boss position follows the target.
  game.Wait(2);
  EXPECT_NEAR(globals.zoomValueWhileGame, 8, 0.11f);

  target.SetPosition({30, 0});
  globals.zoomValueWhileGame = 1;
  game.Wait(2);
  EXPECT_NEAR(globals.zoomValueWhileGame, 4, 0.11f);
  EXPECT_EQ(globals.bossPosition.x, 30);

  target.Destroy();
  // One step lets the watcher notice that its target is gone. After that the value of 1 must be
  // left alone.
  game.Step();
  globals.zoomValueWhileGame = 1;
  game.Wait(1);
  EXPECT_EQ(globals.zoomValueWhileGame, 1);
}

}  // namespace
}  // namespace ww
