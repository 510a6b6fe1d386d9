#pragma once

#include <string_view>

#include "engine/engine.h"

// Who is drawn by which rig. Every portrait is a bust standing on its origin, with the animations "talk" and "face"
// (the head alone); friends face right, and bosses, who can also "gloat" and "defeatTalk", face left.
namespace ww::portraits {

inline constexpr std::string_view kPlayer = "portrait_player";
inline constexpr std::string_view kMerlin = "portrait_merlin";
inline constexpr std::string_view kMechanic = "portrait_mechanic";
inline constexpr std::string_view kRocketeer = "portrait_rocketeer";

inline constexpr Vec2 kSize{260, 320};
/// The middle of the head, from the origin.
inline constexpr Vec2 kHeadCentre{0, 170};

/// The boss of an event, 0 being the first flight; empty when there is no such event.
std::string_view OfEvent(int event);

/// A head that blinks, about `diameter` across and centred on the box. The skeleton is on its first child.
Box Face(std::string_view rig, float diameter, std::string_view animation = "face");

}  // namespace ww::portraits
