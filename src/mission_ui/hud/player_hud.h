#pragma once

#include <array>

#include "core/enums.h"
#include "engine/engine.h"

namespace ww {

class ComboManager;
class CustomButton;
class DashPrompt;

/// The heads-up display: the pilot's gauges, the mission's progress, the pause button and the announcements that
/// events start. It waits off screen until `Init`.
class PlayerHud : public Component {
 public:
  static constexpr int kComboLights = 10;

  static PlayerHud& Create(ObjectRef canvas, Callback onPause);
  /// How far down from the top of the screen the HUD reaches, in canvas units: what stays on screen over the
  /// play must keep below it.
  static float Depth();

  /// Slides in and starts to follow the plane and the mission. Only the first call counts.
  void Init();
  void ShowHud();
  void HideHud();
  void HideProgressBar();
  void SetPauseButtonActive(bool active);
  void SetWhitePortrait();

  /// From 0 to 100.
  void UpdateHealthBar(float percentage);
  void UpdateEnergyBar();
  void UpdateLevel();
  void UpdateXpBar();
  void UpdateCoins();
  void UpdateProgress();

  /// The charge, from 0 to 100. Announces the ability when it becomes ready.
  void UpdateSpecialBar(float charge);
  void SetSpecialImage(RearGunType type);
  // The hint of what to press, for the device in use.
  void EnableSpecialAbilityButton();
  void DisableSpecialAbilityButton();
  void ShowDesktopButtons();
  void ShowControllerIndicator();

  void AddComboPoint() { UpdateComboBar(comboLevel + 1); }
  /// Lights that many lamps; all ten start berserk mode.
  void UpdateComboBar(int lights);
  int GetKillCombo() const;
  void AddKillToComboManager();

  void PlayHeartAddAnim();
  void UpdateNextWaveTimer();

  void SetInitialPosition(Vec2 position) { initialPosition = position; }
  Vec2 GetInitialPosition() const { return initialPosition; }

  ComboManager* comboManagerObj = nullptr;
  Skeleton* mainHud = nullptr;

 private:
  void Start() override;

  Box BuildGauges();
  Box BuildSpecial();
  Box BuildProgress();
  Box BuildWaveBanner();
  Box BuildHeartGain();

  void InitProgressLabel();
  void InitPauseButton();
  void UpdateHearts();
  void ShowSpecialReady();
  void ShowSpecialSpent();
  void PlayOnFrames(std::string_view animation, Playback playback, int track);
  void OnWaveCleared();
  void PayWaveBonus();
  void PlayWaveBanner();
  /// Names the wave, with the icon just before the words.
  void ShowWaveTitle();

  Skeleton* glowHud = nullptr;
  Label* levelLabel = nullptr;
  Label* coinsLabel = nullptr;
  Label* heartsLabel = nullptr;
  Image* xpBarFill = nullptr;
  std::array<Skeleton*, kComboLights> comboAnims{};
  Object* pauseButton = nullptr;

  Object* progressBarRect = nullptr;
  Label* progressLabel = nullptr;
  Image* progressBarFill = nullptr;
  Object* survivalProgressRect = nullptr;
  Label* survivalProgressLabel = nullptr;

  Image* specialImage = nullptr;
  Image* specialButtonFill = nullptr;
  Object* specialGlow = nullptr;
  Object* specialLabel = nullptr;
  CustomButton* desktopSpecialAbility = nullptr;
  CustomButton* specialAbilityPS = nullptr;
  CustomButton* specialAbilityXbox = nullptr;

  Object* waveIcon = nullptr;
  Label* waveNumberLabel = nullptr;
  Label* waveStatusLabel = nullptr;
  Label* nextWaveTimerLabel = nullptr;
  Object* heartIcon = nullptr;
  Object* addSymbol = nullptr;
  DashPrompt* dashPrompt = nullptr;

  Vec2 initialPosition;
  float initialX = 0;
  int comboLevel = 0;
  int bonusNotShown = 0;             ///< Coins of a cleared wave that the label has yet to count.
  bool canShowSpecialLabel = false;  ///< Set by `Init`.
  bool allowSpecialGlow = true;      ///< Clear while the ability is ready.
  bool startScreenLeft = false;
  bool _isComboUnlocked = false;
  TweenId tweenId;
  TweenId slideId;
  TweenId specialTweenId;
  Sequence specialBlink;
  TweenId heartAnimId;
};

}  // namespace ww
