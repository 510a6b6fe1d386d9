#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/picture_data.h"
#include "engine/assets/rig.h"

namespace ww {

/// The rigs and picture sheets of one baked folder, each read when it is first asked for. Sheets are then kept: they
/// are small, since the pixels stay on disk. A rig stays for as long as anything holds it, and at least until the next
/// scene has loaded. What is not there is null; what is damaged throws `DataError`.
class AssetLibrary {
 public:
  using Sheet = std::vector<PictureData>;

  /// That of the current world's baked folder. It lasts as long as the program.
  static AssetLibrary& Current();

  explicit AssetLibrary(std::string folder) : folder(std::move(folder)) {}

  /// Holding it keeps it, and all pointers into it, whole.
  RigHold FindRig(std::string_view name);
  const Sheet* FindSheet(std::string_view name);
  /// By its full name, "sheet/group".
  const PictureData* FindPicture(std::string_view name);

  /// Builds a scene with `build`, and then lets go of each rig that nothing holds and that `build` did not ask for. So
  /// the rigs of the scenes before do not pile up, and those that the scene reads ahead while it loads stay.
  void ChangeScene(const std::function<void()>& build);
  /// Those read and not let go of.
  int LoadedRigCount() const;

  /// Sorted.
  std::vector<std::string> RigNames() const;
  std::vector<std::string> SheetNames() const;

 private:
  template <class T>
  using ByName = std::map<std::string, std::optional<T>, std::less<>>;

  struct RigEntry {
    /// Null if there is no such rig.
    RigHold rig;
    int askedInScene;
  };

  RigHold LoadRig(std::string_view name);
  std::optional<Sheet> LoadSheet(std::string_view name);
  const std::string& AddAtlas(std::string_view kindFolder, std::string_view name);

  std::string folder;
  /// Each once, however often its rig is read again.
  std::set<std::string, std::less<>> atlasPaths;
  std::map<std::string, RigEntry, std::less<>> rigs;
  int scene = 0;
  ByName<Sheet> sheets;
};

}  // namespace ww
