#pragma once

#include <array>

#include "engine/engine.h"

namespace ww {

class CustomButton;
class NavigationButton;

/// The screen before and after a survival run: the records, the last run beside them, and the way in.
class SurvivalMenu : public Component {
 public:
  static constexpr int kMissionsNeeded = 7;

  static SurvivalMenu& Create();

  void SelectStatsTab() { ChangeTab(0); }
  void SelectLBTab() { ChangeTab(1); }
  void ChangeTab(int tabIndex);
  static void StartSurvivalMode();
  /// Back to the headquarters.
  static void MainMenu();

 private:
  /// One record: alone, or under the last run's result.
  struct Stat {
    Object* normal = nullptr;
    Label* totalLabel = nullptr;
    Object* afterRun = nullptr;
    Label* maxRunLabel = nullptr;

    void ShowRecord(int best) const;
    void ShowRun(int result, int best) const;
  };

  struct Tab {
    Image* button = nullptr;
    NavigationButton* node = nullptr;
    Object* page = nullptr;
  };

  void Start() override;
  void Update() override;

  Box RecordsPanel();
  Box TabButton(std::string_view name, std::string_view textKey, int tabIndex);
  static Box StatCard(std::string_view textKey, Picture icon, Stat& stat);
  void LinkButtons();
  void ShowStats();

  Object* bgRect = nullptr;
  Object* survivalPanelRect = nullptr;
  Object* survivalLockedPanelRect = nullptr;
  Label* advice = nullptr;
  CustomButton* playButton = nullptr;
  CustomButton* lockedButton = nullptr;
  NavigationButton* defaultNavButton = nullptr;
  NavigationButton* hqButton = nullptr;
  std::array<Tab, 2> tabs;
  Stat waves;
  Stat kills;
};

}  // namespace ww
