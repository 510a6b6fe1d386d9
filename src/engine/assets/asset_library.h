#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/picture_data.h"
#include "engine/assets/rig.h"

namespace ww {

/// The rigs and picture sheets of one baked folder, each read when it is first asked for and then kept: they are
/// small, since the pixels stay on disk. What is not there is null; what is damaged throws `DataError`.
class AssetLibrary {
 public:
  using Sheet = std::vector<PictureData>;

  /// That of the current world's baked folder. It lasts as long as the program.
  static AssetLibrary& Current();

  explicit AssetLibrary(std::string folder) : folder(std::move(folder)) {}

  const Rig* FindRig(std::string_view name);
  const Sheet* FindSheet(std::string_view name);
  /// By its full name, "sheet/group".
  const PictureData* FindPicture(std::string_view name);

  /// Sorted.
  std::vector<std::string> RigNames() const;
  std::vector<std::string> SheetNames() const;

 private:
  template <class T>
  using ByName = std::map<std::string, std::optional<T>, std::less<>>;

  std::optional<Rig> LoadRig(std::string_view name);
  std::optional<Sheet> LoadSheet(std::string_view name);
  const std::string& AddAtlas(std::string_view kindFolder, std::string_view name);

  std::string folder;
  std::deque<std::string> atlasPaths;
  ByName<Rig> rigs;
  ByName<Sheet> sheets;
};

}  // namespace ww
