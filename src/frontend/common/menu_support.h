#pragma once

#include <string_view>

#include "core/enums.h"
#include "engine/engine.h"

namespace ww {

// What the screens outside a mission have in common.

/// Canvas orders of what opens over a screen, from the back.
enum MenuOrder { kPanelOrder = 20, kSubPanelOrder = 30, kDialogueOrder = 40, kFadeOrder = 50 };

inline constexpr Color kHighlight{1, 0.92156863f, 0.015686275f, 1};
inline constexpr Color kInactiveTab = Color::Hex(0x5a4690);
/// The part of a full-screen backdrop that may be seen, in canvas units.
inline constexpr Vec2 kBackdropSize{1400, 720};

void PlayMenuSound(std::string_view name, float volume = 1);

/// Gives a piece of the kit the name by which it is found.
Box Named(std::string_view name, Box box);
/// A hidden layer over the whole screen, which stops the pointer.
Box Overlay(std::string_view name, MenuOrder order);
/// The red cross on a panel's top right corner, named "Close".
Box CloseButton(Callback action);
/// A clear sheet over everything, for `FadeToScene`.
Box FadeSheet(Image*& sheet);
/// Stops the pointer, makes the sheet opaque and then loads the scene.
void FadeToScene(Image& sheet, SceneIndex scene, float seconds, float delay = 0);

/// The picture of a gun, plane, sidekick or unlock; none if there is no such picture.
Picture ItemIcon(std::string_view name);

/// The scale at which a picture of that size covers the canvas, rounded up to a tenth when it is close to one.
float CoverScale(Vec2 pictureSize);

}  // namespace ww
