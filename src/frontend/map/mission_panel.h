#pragma once

#include <array>
#include <string_view>

#include "engine/engine.h"

namespace ww {

class MissionPicture;

/// What both forms of the mission panel show and do: the current mission's texts, picture and unlocks, and the way
/// into it.
class MissionPanel : public Component {
 public:
  /// Opens it, or refreshes it, for the save record's current mission, and sets the game type and boss for that.
  virtual void ShowMissionInfo() = 0;
  virtual void CloseButtonCall() = 0;
  virtual void OnPlayButtonCall() = 0;
  virtual bool IsOpen() const = 0;

  /// Run at every close.
  Callback addedCloseFunction;

 protected:
  // Pieces for a layout to place.
  Box NumberRibbon(float width);
  Box NameLabel(Vec2 size, Align align);
  Box DescriptionLabel(Vec2 size, Align align);
  Box PictureFrame();
  Box UnlockSlots();

  void ShowCurrentMission();
  /// The sounds and the callback of a close.
  void AnnounceClose() const;
  /// Fades into the mission.
  void Leave();
  bool IsLeaving() const { return fadeImage->IsActive(); }

  Image* fadeImage = nullptr;

 private:
  struct Slot {
    Object* frame = nullptr;
    Image* icon = nullptr;
    Object* lock = nullptr;
  };

  void ShowUnlocks();
  void ShowInSlot(size_t index, std::string_view iconName);

  Label* missionNumber = nullptr;
  Label* missionName = nullptr;
  Label* missionDescription = nullptr;
  Object* unlocksCaption = nullptr;
  MissionPicture* picture = nullptr;
  std::array<Slot, 3> abilityRenderer;
  TweenId locks;
};

}  // namespace ww
