#pragma once

#include <string>

#include "engine/render/bitmap.h"
#include "engine/render/draw_stats.h"

// Drawing for tools and tests, with real GL but no display. Call these between steps; the picture has the world's
// screen size. They throw `std::runtime_error` on failure.
namespace ww {

class World;

/// Draws one frame and waits until it is finished.
DrawStats DrawOffscreen(const World& world);
/// Likewise, as a window's frames are drawn: a frame too busy to be on time has its world drawn smaller.
DrawStats DrawOffscreenOnTime(const World& world);
/// With the world drawn at that share of the screen's size.
Bitmap CaptureFrame(const World& world, float worldScale = 1);
/// Saves a frame as a PNG file, making its folder if need be.
void Screenshot(const World& world, const std::string& path);
void SavePng(const Bitmap& bitmap, const std::string& path);

}  // namespace ww
