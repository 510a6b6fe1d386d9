#pragma once

#include <string_view>

#include "pilot/hands.h"

// Working the menus: by the pointer if the hands have one, and by the selection alone with a pad. Each leaves time for
// what it opens or closes, and throws `Stuck` if that device cannot do it.
namespace ww {

/// Waits for the control of that name, and presses it.
void Choose(Hands& hands, std::string_view name);
void Choose(Hands& hands, const Object& control);
/// Brings the pointer down on it, or the selection to it.
void Pick(Hands& hands, std::string_view name);
/// Presses a control that leaves the scene, and waits for the next one.
void LeaveBy(Hands& hands, std::string_view name);
void LeaveBy(Hands& hands, const Object& control);
/// By its corner button, or by Cancel.
void Close(Hands& hands, const Component& window);

/// Whether there is a pointer to press things with.
inline bool CanPoint(const Hands& hands) { return hands.device != Device::kPad; }

/// Dismisses the cards of the end screen and opens its chest, until it offers the ways out or leaves by itself.
void CollectRewards(Hands& hands);

}  // namespace ww
