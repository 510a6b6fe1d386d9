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
/// are small, since the pixels stay on disk. What is not there is null; what is damaged throws `DataError`.
class AssetLibrary {
 public:
  using Sheet = std::vector<PictureData>;

  /// That of the current world's baked folder. It lasts as long as the program.
  static AssetLibrary& Current();

  explicit AssetLibrary(std::string folder) : folder(std::move(folder)) {}

  /// Holding it keeps it, and all pointers into it, whole.
  RigHold FindRig(std::string_view name);
  /// While a scene loads, reads the rig `name` if it is not read yet, so that the scene keeps it and need not read it
  /// in mid-play; at other times it does nothing.
  void Foresee(std::string_view name);
  const Sheet* FindSheet(std::string_view name);
  /// By its full name, "sheet/group".
  const PictureData* FindPicture(std::string_view name);

  /// Builds a scene with `build`, and then lets go of each rig that nothing holds and that this scene did not ask for
  /// as it loaded. So a rig is read with each scene that names it as it loads, and rigs do not pile up scene after
  /// scene; one that a scene reads in mid-play without having named it is read again in each scene that does so.
  void ChangeScene(const std::function<void()>& build);

  /// The rigs read from disk while a scene was running and not loading, each once, in the order first read: scenes that
  /// name as they load all that they show leave this empty.
  const std::vector<std::string>& ReadInPlay() const { return readInPlay; }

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
  std::vector<std::string> readInPlay;
  int scene = 0;
  bool isChangingScene = false;
  ByName<Sheet> sheets;
};

}  // namespace ww
