#pragma once

namespace ww {

/// The look of a mission. The numbers are those of "Background" in the mission records.
enum class BackgroundType {
  None,
  Day,
  Rain,
  Dusk,
  Snow,
  Twilight,
  Volcano,
  Night,
  Darkness,
  DarkClouds,
  Waterfall,
  UnderWater,
  AtlantisDay,
  AtlantisUnderwater,
  FTUE,
};

constexpr int kBackgroundCount = static_cast<int>(BackgroundType::FTUE);

}  // namespace ww
