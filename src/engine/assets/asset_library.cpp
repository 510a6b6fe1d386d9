/*
 * Loads baked rigs and picture sheets by name and caches them, absences included. Lookups go
 * through the maps first, and on a miss a loader reads the file, decodes it and turns the record
 * into the form used for drawing. Rigs are shared and stamped with the number of the scene that
 * last asked for them, which `ChangeScene` uses to decide what to drop. Pictures and pieces point
 * at atlas paths owned by the library, so those paths are never removed.
 */
#include "engine/assets/asset_library.h"

#include <filesystem>
#include <fstream>

#include "engine/assets/baked_archive.h"
#include "engine/base/log.h"
#include "engine/scene/services.h"
#include "engine/scene/world.h"

namespace ww {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> ReadBytes(const std::string& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  // A read that fails or falls short gives the same answer as a missing file.
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

[[noreturn]] void FailOn(const std::string& path) {
  throw DataError(Format("{} is missing or damaged: build the game again", path));
}

template <class T>
std::optional<T> ReadRecord(const std::string& path) {
  const auto bytes = ReadBytes(path);
  if (!bytes) return std::nullopt;
  auto record = baked::Decode<T>(*bytes);
  // An existing file that does not decode throws instead of counting as absent. That includes an
  // empty one, which has no format tag.
  if (!record) FailOn(path);
  return record;
}

std::vector<std::string> Stems(const fs::path& folder, std::string_view extension) {
  std::vector<std::string> stems;
  std::error_code absent;
  // With the error code, a folder that cannot be opened gives an empty list instead of an
  // exception.
  for (const auto& entry : fs::directory_iterator(folder, absent)) {
    if (entry.path().extension() == extension) stems.push_back(entry.path().stem().string());
  }
  std::ranges::sort(stems);
  return stems;
}

/// Remembers what is absent too, so that asking again never goes to the disk.
const auto* FindOrLoad(auto& known, std::string_view name, const auto& load) {
  auto entry = known.find(name);
  // `load` runs before the entry is made, so if it throws nothing is remembered and the next
  // request tries again.
  if (entry == known.end()) entry = known.emplace(name, load()).first;
  return entry->second ? &*entry->second : nullptr;
}

Vec2 ToVec2(baked::Point point) { return {point.x, point.y}; }

RigPiece MakePiece(baked::Piece piece, const std::string& atlasPath) {
  // An empty piece is still returned, because the caller finds pieces by their position in the
  // list.
  if (piece.image.width == 0) return {};
  // Each side is split into length and direction: a `right` of (3, 4) gives a width of 5 along
  // (0.6, 0.8).
  const Vec2 right = ToVec2(piece.right);
  const Vec2 up = ToVec2(piece.up);
  return {{.atlasPath = &atlasPath, .image = std::move(piece.image), .bounds = {{}, {Length(right), Length(up)}}},
          {Normalized(right), Normalized(up), ToVec2(piece.corner)}};
}

}  // namespace

AssetLibrary& AssetLibrary::Current() {
  static std::map<std::string, AssetLibrary> libraries;
  const std::string& folder = World::Current().Settings().bakedDir;
  // Map entries do not move when others are added, so the returned reference stays good.
  return libraries.try_emplace(folder, folder).first->second;
}

RigHold AssetLibrary::FindRig(std::string_view name) {
  auto entry = rigs.find(name);
  if (entry == rigs.end()) {
    entry = rigs.emplace(name, RigEntry{LoadRig(name), scene}).first;
    const bool isInPlay = scene > 0 && !isChangingScene && ActiveScene() >= 0;
    // A rig can be dropped and read again in a later scene, hence the search that keeps each name
    // listed once.
    if (isInPlay && std::ranges::find(readInPlay, name) == readInPlay.end()) readInPlay.emplace_back(name);
  }
  // Stamped on every request, not just on loading, so that a cached rig also counts as wanted by
  // this scene.
  entry->second.askedInScene = scene;
  return entry->second.rig;
}

void AssetLibrary::Foresee(std::string_view name) {
  // The returned hold is dropped at once; the scene stamp alone carries the rig through the
  // clearing in `ChangeScene`.
  if (isChangingScene) FindRig(name);
}

const AssetLibrary::Sheet* AssetLibrary::FindSheet(std::string_view name) {
  return FindOrLoad(sheets, name, [&] { return LoadSheet(name); });
}

const PictureData* AssetLibrary::FindPicture(std::string_view name) {
  // "structure_shots/timerRing" leads to the sheet "structure_shots". A name without a slash is
  // taken whole as the sheet's name.
  const Sheet* sheet = FindSheet(name.substr(0, name.find('/')));
  if (!sheet) return nullptr;
  const auto picture = std::ranges::find(*sheet, name, &PictureData::name);
  return picture == sheet->end() ? nullptr : &*picture;
}

void AssetLibrary::ChangeScene(const std::function<void()>& build) {
  // Raised before `build`, so that what the new scene asks for carries its number. Clearing waits
  // until after it, so that rigs used by both scenes are not read twice.
  ++scene;
  isChangingScene = true;
  build();
  isChangingScene = false;
  // What is known to be absent stays known, so that asking again never goes to the disk.
  std::erase_if(rigs, [&](const auto& entry) {
    const auto& [rig, askedInScene] = entry.second;
    // A count of 1 means that only this map holds the rig.
    return rig && rig.use_count() == 1 && askedInScene != scene;
  });
}

std::vector<std::string> AssetLibrary::RigNames() const {
  return Stems(fs::path(folder) / baked::kRigFolder, baked::kRigExtension);
}

std::vector<std::string> AssetLibrary::SheetNames() const {
  return Stems(fs::path(folder) / baked::kSheetFolder, baked::kSheetExtension);
}

RigHold AssetLibrary::LoadRig(std::string_view name) {
  auto record = ReadRecord<baked::Rig>(Format("{}/{}/{}{}", folder, baked::kRigFolder, name, baked::kRigExtension));
  if (!record) return nullptr;
  auto rig = std::make_shared<Rig>(Rig{std::move(*record), std::string(name), {}});
  const std::string& atlasPath = AddAtlas(baked::kRigFolder, name);
  rig->pieces.reserve(rig->skins.size() * rig->attachments.size());
  // The pieces live on in the rig's own form, so the skins' copies of them would only take memory.
  for (baked::Skin& skin : rig->skins) {
    // Skin after skin, with one piece per attachment: given 40 attachments, attachment 5 of the
    // second skin is piece 45.
    for (baked::Piece& piece : skin.pieces) rig->pieces.push_back(MakePiece(std::move(piece), atlasPath));
    skin.pieces = {};
  }
  return rig;
}

std::optional<AssetLibrary::Sheet> AssetLibrary::LoadSheet(std::string_view name) {
  const auto record =
      ReadRecord<baked::Sheet>(Format("{}/{}/{}{}", folder, baked::kSheetFolder, name, baked::kSheetExtension));
  if (!record) return std::nullopt;
  const std::string& atlasPath = AddAtlas(baked::kSheetFolder, name);
  Sheet sheet;
  for (const baked::Picture& source : record->pictures) {
    // Puts the origin at the pivot: a size of (100, 40) with pivot (0.5, 0) spans (-50, 0) to (50,
    // 40).
    const Vec2 corner = -ToVec2(source.pivot) * ToVec2(source.size);
    sheet.push_back({.name = Format("{}/{}", name, source.name),
                     .atlasPath = &atlasPath,
                     .image = source.image,
                     .bounds = {corner, corner + ToVec2(source.size)},
                     .border = source.border,
                     .tiled = source.tiled});
  }
  return sheet;
}

const std::string& AssetLibrary::AddAtlas(std::string_view kindFolder, std::string_view name) {
  // Inserting a path that is already there returns the existing one, and set elements never move,
  // so pointers to it survive later loads.
  return *atlasPaths.insert(Format("{}/{}/{}{}", folder, kindFolder, name, baked::kAtlasExtension)).first;
}

}  // namespace ww
