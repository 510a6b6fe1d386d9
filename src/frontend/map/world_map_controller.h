#pragma once

#include <array>
#include <vector>

#include "engine/engine.h"

namespace ww {

class HQMenuController;
class MapMenuMobileController;
class MapTrailController;
class MissionButtonController;
class SideMenuMapMobileController;
class WorldMapNavController;
class WorldScrollLayerController;

/// Runs the scene of the headquarters and the world map: the flags, where the player lands, the second island, and
/// the keys and pad.
class WorldMapController : public Component {
 public:
  /// The whole scene.
  static WorldMapController& Create();

  // Where the scene opens.
  void LandOnHQ();
  void LandOnNextMission();
  /// Flies from the headquarters to the map, a moment from now.
  void LandOnMap();

  // Both glide if `attuned`, and jump otherwise.
  /// Centres the current mission's flag.
  void FocusMission(bool attuned);
  /// Brings the selected flag into view, if it is on the main island.
  void FocusButton(bool attuned);

  // Both do nothing before the island has risen, or during a transition.
  void IslandTransitionEnter();
  void IslandTransitionExit();

  void MoveToNextFlag();
  void MoveToPreviousFlag();

  MissionButtonController& Flag(int missionNumber) const { return *buttonArray.at(missionNumber - 1); }
  int SelectedMission() const { return currentSelected + 1; }
  /// What Submit presses at the headquarters.
  WorldMapNavController& SelectedNode() const { return *buttonSelected; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { inputActions.Disable(); }
  void Start() override { Init(); }
  void Update() override;

  // world_map_controller.cpp
  void Init();
  void RegisterEvents();
  void NewUpdateCall();
  void CreateButtons();
  void TapFlag(int missionNumber);
  Routine FlagRoutine(MissionButtonController& flag, int numberOfDots);
  void ShowNextMissionOnMap();
  void ShowNextMissionInfo();
  void SetCameraPoints();
  void ShowHeadQuarters();
  void ReturnToHeadquarters();
  void SetPointerPosition(MissionButtonController& flag);
  void WatchNextFlag();
  void ShowCurrentMissionKit();
  void HideCurrentMissionKit();
  void PlayClouds(std::string_view animation, float seconds);
  int TotalMissions() const;

  // world_map_scene.cpp
  void BuildWorld();
  void BuildInterface();
  void LinkNodes(const HQMenuController& headquarters);

  // world_map_island.cpp
  void CreateNewIsland();
  bool CanCross() const;
  void CrossFade(bool toIsland);
  void LeaveIsland();

  // world_map_input.cpp
  void OnNavigationButtonInput(Vec2 direction);
  void OnSubmitButtonInput();
  void OnBackButtonInput();
  void SelectNode(WorldMapNavController* node);
  void SelectFlag(int index);

  Camera* mapCamera = nullptr;
  WorldScrollLayerController* worldScrollLayer = nullptr;
  MapTrailController* mapTrail = nullptr;
  Skeleton* islandSkeleton = nullptr;
  Skeleton* pointerObject = nullptr;
  Object* kitCurrentMission = nullptr;
  MapMenuMobileController* mobileMenu = nullptr;
  SideMenuMapMobileController* sideMenuMobileObj = nullptr;
  Skeleton* cloudTransition = nullptr;
  std::array<Object*, 4> cornerClouds{};
  WorldMapNavController* buttonSelected = nullptr;
  WorldMapNavController* homeButton = nullptr;
  /// By mission number, less one.
  std::vector<MissionButtonController*> buttonArray;

  int currentSelected = 0;
  float mapCameraToZ = 0;
  /// Seconds of the map so far: the camera holds its size until the clouds have cleared.
  float timeDelta = 0;
  bool scheduleUpdate = false;
  bool _islandTransition = false;
  bool isCurrentMissionKitVisible = false;

  ActionSet inputActions{"Menu"};
  TweenId clouds;
  TweenId kit;
  TweenId panelOpening;
  TweenId islandFade;
};

}  // namespace ww
