/*
 * Loads the art and the audio clips and notes what fails. The first data error ends the art check,
 * while each clip is judged by itself.
 */
#include <filesystem>

#include "content/findings.h"
#include "engine/assets/asset_library.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"

namespace ww {
namespace {

void CheckArt(Findings& findings) {
  AssetLibrary& library = AssetLibrary::Current();
  // The smallest size comes last in the atlas, so this finds one that is cut short.
  const auto unpack = [](const PictureData& picture) {
    if (!picture.IsEmpty()) picture.ReadPixels(baked::kLevels - 1);
  };
  for (const std::string& name : library.RigNames()) {
    const Rig& rig = *library.FindRig(name);
    for (const std::string& need : rig.UnmetNeeds()) findings.Add(Format("rig {} lacks the {}", name, need));
    for (const RigPiece& piece : rig.pieces) unpack(piece.picture);
  }
  for (const std::string& name : library.SheetNames()) std::ranges::for_each(*library.FindSheet(name), unpack);
}

void CheckClips(std::string_view folder, Findings& findings) {
  const auto path = std::filesystem::path(World::Current().Settings().bakedDir) / folder;
  // With an error code the iterator does not throw. If the folder cannot be opened it equals the
  // end, so the loop below does nothing and the folder is a single finding.
  std::error_code error;
  const std::filesystem::directory_iterator files(path, error);
  if (error) findings.Add(Format("{}: {}", path.string(), error.message()));
  for (const auto& file : files) {
    // Clips are looked up by file name without the extension, and a length of zero or less counts
    // as unplayable.
    if (AudioSource::ClipLength(file.path().stem().string()) <= 0)
      findings.Add(file.path().string() + ": cannot be played");
  }
}

}  // namespace

void CheckAssets(Findings& findings) {
  findings.Try([&] { CheckArt(findings); });
  // Runs even when the art check was cut short.
  for (std::string_view folder : {"sounds", "music"}) CheckClips(folder, findings);
}

}  // namespace ww
