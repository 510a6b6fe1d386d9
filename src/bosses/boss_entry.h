#pragma once

#include <string_view>

#include "engine/engine.h"

namespace ww {

/// The banner that bursts out behind a boss as it arrives, with its name in front. It shrinks away by itself.
class BossEntry : public Component {
 public:
  /// All but the first leave the burst out.
  enum class Style { kBurst, kNameOnly, kHearts, kSplash };

  struct Look {
    /// None shows no label.
    std::string_view name = {};
    Style style = Style::kBurst;
    float scale = 1;
    Vec2 offset = {};
    /// The size of the name, whatever the banner's.
    float nameScale = 1;
    float seconds = 0.5f;
  };

  // The templates "BossEntry", "BossEntryLabel", "HeartExplosion" and "WaterEntry".
  static BossEntry& Create();
  static Object& CreateLabel();
  static Object& CreateHeartExplosion();
  static Object& CreateWaterEntry();
  /// Names the rigs of an entry of that style while a mission loads (`ForeseeRig`).
  static void Foresee(Style style);

  /// From now on it moves with the boss.
  void Show(ObjectRef boss, const Look& look);

 private:
  void ShowName(const Look& look);
  void EntryDisappear();

  Skeleton* burst = nullptr;
};

}  // namespace ww
