/*
 * Walks the rigs and picture sheets of the current library and gathers their faults as text. Unmet
 * needs are noted and the walk goes on, while a DataError ends it and becomes the last line.
 */
#include "asset_check.h"

#include <set>

#include "engine/assets/asset_library.h"
#include "engine/base/log.h"

namespace ww {

std::vector<std::string> CheckBakedArt() {
  AssetLibrary& library = AssetLibrary::Current();
  std::vector<std::string> faults;
  std::set<const AtlasPage*> pagesRead{nullptr};
  const auto readPage = [&](const PictureData& picture) {
    // The set starts with null, so pictures without a page are skipped, and a page that several
    // pictures share is read once.
    if (pagesRead.insert(picture.page).second) picture.page->ReadPixels();
  };
  try {
    for (const std::string& name : library.RigNames()) {
      const Rig& rig = *library.FindRig(name);
      for (const std::string& need : rig.UnmetNeeds()) faults.push_back(Format("rig {} lacks the {}", name, need));
      for (const RigPiece& piece : rig.pieces) readPage(piece.picture);
    }
    for (const std::string& name : library.SheetNames()) std::ranges::for_each(*library.FindSheet(name), readPage);
  } catch (const DataError& error) {
    faults.emplace_back(error.what());
  }
  return faults;
}

}  // namespace ww
