/*
 * Wraps a pointer to picture data found by name, where null means none and reads as an empty name
 * and empty bounds.
 */
#include "engine/assets/picture.h"

#include "engine/assets/asset_library.h"
#include "engine/scene/services.h"

namespace ww {

Picture::Picture(std::string_view name) : Picture(IfPresent(name)) {
  if (!data && !name.empty()) ReportMiss("picture", name);
}

Picture Picture::IfPresent(std::string_view name) {
  return name.empty() ? Picture() : Picture(AssetLibrary::Current().FindPicture(name));
}

Picture Picture::Solid() {
  // With no atlas path set, the reader fills the pixels with 0xff, hence the white.
  static const PictureData solid{.name = "solid", .image = {1, 1}, .bounds = Rect::Around({}, {1, 1})};
  return Picture(&solid);
}

std::string_view Picture::Name() const { return data ? data->name : std::string_view(); }

Rect Picture::Bounds() const { return data ? data->bounds : Rect{}; }

}  // namespace ww
