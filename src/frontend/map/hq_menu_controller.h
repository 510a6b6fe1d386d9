#pragma once

#include <array>
#include <vector>

#include "frontend/map/map_hotspot.h"

namespace ww {

enum class Building { kLeaderboard = 1, kShop, kSidekicks, kSurvival };

/// A building of the headquarters. It answers only while that is in view, uncovered and not being dragged.
class HQCustomButton : public MapHotspot {
 public:
  void OnMouseEnter() override;
  void OnMouseExit() override;
  void OnMouseUp() override;

  void SetTag(Building value) { tag = value; }
  Building GetTag() const { return tag; }

  Callback onClick;
  Callback onEnter;
  Callback onExit;

 private:
  Building tag = Building::kLeaderboard;
};

/// The headquarters: its picture, its four buildings and their labels.
class HQMenuController : public Component {
 public:
  static HQMenuController& Create();

  HQCustomButton& Hotspot(Building building) const;

  static void ShopButtonCallBack();
  static void SidekicksButtonCallBack();
  static void LeaderBoardButtonCallBack();
  static void SurvivalButtonCallBack();

 private:
  struct Site;

  void Start() override { Init(); }
  void Init();
  void AddBuilding(const Site& site);
  Label& AddLabel(std::string_view text, Vec2 position, float size);
  void Light(const Site& site, Label& label, bool lit);
  void Fade(bool inView);

  Skeleton* mainHQ = nullptr;
  std::vector<HQCustomButton*> helpArray;
  std::vector<Label*> labelArray;
};

}  // namespace ww
