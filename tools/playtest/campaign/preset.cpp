/*
 * Writes the stored progress as a property list of whole numbers. The basic keys are written
 * whatever their value, and the gains only when above zero. The current mission in Save() names
 * the file, while the values come from Saved().
 */
#include "campaign/preset.h"

#include <fstream>

#include "core/data/game_data.h"
#include "core/data/store_keys.h"

namespace ww {
namespace {

using namespace keys;

constexpr std::string_view kAlwaysWritten[] = {
    kFirstLaunch,           kFirstTimeOnUpdate, kCurrentMission, kMissionsCompleted, kCurrentEvent, kPlayerLevel,
    "TrainingLevel",        kPlayerXP,          kCoins,          kPlayerHearts,      kShopTutorial, kDashTutorial,
    kLastLevelVisitingShop, kSideKickUnlocked,  kCategory1,      kCategory2,         kCategory3,    kCategory5};
// Needs a name of its own, because the spans in kGains only point at their keys.
constexpr std::array kIsland{kIsIslandUnlocked, kNewIslandAnimationPlayed};
/// These are left out until they are gained. Everyone has the first plane.
constexpr std::span<const std::string_view> kGains[] = {kIsland, kFrontGuns, kRearGuns, std::span(kPlanes).subspan(1),
                                                        kSidekicks};

}  // namespace

void WritePreset(const std::filesystem::path& folder) {
  // The stream below cannot create folders. One that exists already is no error.
  std::filesystem::create_directories(folder);
  const std::filesystem::path path = folder / Format("{}.plist", Save().currentMission);
  std::ofstream file(path);
  const auto write = [&file](std::string_view key, int value) {
    file << Format("  <key>{}</key><integer>{}</integer>\n", key, value);
  };

  file << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n";
  for (std::string_view key : kAlwaysWritten) write(key, Saved().GetInt(key));
  for (const auto& group : kGains) {
    for (std::string_view key : group) {
      if (const int level = Saved().GetInt(key); level > 0) write(key, level);
    }
  }
  file << "</dict></plist>\n";
  // The stream keeps its failed state without throwing, so a failed opening or an earlier failed
  // write also comes to light here.
  if (!file.flush()) throw std::runtime_error(Format("cannot write {}", path.string()));
}

}  // namespace ww
