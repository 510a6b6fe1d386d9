/*
 * Maps event numbers to boss portrait rigs through a fixed table, and frames the head of a
 * portrait for use as an icon.
 */
#include "mission_ui/dialogue/portraits.h"

#include <array>

namespace ww::portraits {
namespace {

constexpr float kHeadDiameter = 180;

constexpr std::array<std::string_view, 13> kBosses = {
    "portrait_zadava_rez", "portrait_spikey",    "portrait_patches",    "portrait_sugar_puff", "portrait_bark_meow",
    "portrait_tomas",      "portrait_cuteus",    "portrait_zadava_rez", "portrait_sentinel",   "portrait_dragon",
    "portrait_bots",       "portrait_duzavuzav", "portrait_rovo_zara",
};

}  // namespace

std::string_view OfEvent(int event) {
  return event >= 0 && event < std::ssize(kBosses) ? kBosses[static_cast<size_t>(event)] : std::string_view();
}

Box Face(std::string_view rig, float diameter, std::string_view animation) {
  // The shift sits inside the scaled box, so it shrinks with the rig and the head stays centred: a
  // diameter of 90 gives a scale of 0.5.
  return Box("Face").Scale(diameter / kHeadDiameter).Children({Box("Portrait").At(-kHeadCentre).Rig(rig, animation)});
}

}  // namespace ww::portraits
