/*
 * Keeps named values in memory and commits them to a folder as JSON. The constructor reads the
 * current file or, failing that, the previous one; getters and setters then touch memory only, and
 * a setter that alters something raises `changed`, without which Commit writes nothing. WriteFile
 * fills and syncs a temporary file, then moves the current one to the previous name and the new
 * one into its place. With an empty folder name the values live in memory alone.
 */
#include "engine/storage/store.h"

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "engine/base/log.h"
#include "engine/storage/save_file.h"

namespace ww {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCurrentFile = "save.json";
constexpr const char* kPreviousFile = "save.previous.json";
constexpr const char* kTemporaryFile = "save.tmp";

// An open file or folder whose every failure throws.
class Descriptor {
 public:
  Descriptor(const fs::path& path, int flags) : path(path), number(open(path.c_str(), flags | O_CLOEXEC, 0644)) {
    if (number < 0) Fail();
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { close(number); }

  void Write(std::string_view bytes) const {
    // A write may take only some of the bytes, or be interrupted by a signal, so what is left is
    // offered again.
    while (!bytes.empty()) {
      const ssize_t written = write(number, bytes.data(), bytes.size());
      if (written < 0 && errno != EINTR) Fail();
      if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
    }
  }

  void Sync() const {
    // Some file systems cannot sync a folder, and say so with EINVAL.
    if (fsync(number) != 0 && errno != EINVAL) Fail();
  }

 private:
  [[noreturn]] void Fail() const { throw std::system_error(errno, std::generic_category(), path.string()); }

  fs::path path;
  int number;
};

std::optional<Store::Values> ReadValues(const fs::path& file) {
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return std::nullopt;
  std::ostringstream text;
  text << std::ifstream(file).rdbuf();
  return ParseSaveFile(text.view());
}

// Moves an unreadable file to a name that nothing will overwrite. True if it is out of the way.
bool SetAside(const fs::path& file) {
  std::error_code error;
  // Nothing there counts as out of the way, but a check that failed does not.
  if (!fs::exists(file, error)) return !error;
  fs::path refuge;
  int attempt = 0;
  do {
    refuge = file.parent_path() / Format("save.damaged-{}.json", ++attempt);
  } while (fs::exists(refuge, error));
  fs::rename(file, refuge, error);
  if (!error) LogWarning("{} is damaged; it is kept as {}", file.string(), refuge.filename().string());
  return !error;
}

template <class T>
const T* Find(const Store::Values& values, std::string_view key) {
  // Types are not converted: an int 3 read with GetFloat gives the fallback.
  const auto entry = values.find(key);
  return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

}  // namespace

Store::Store(std::string saveFolder) : folder(std::move(saveFolder)) {
  if (folder.empty()) return;
  for (const char* name : {kCurrentFile, kPreviousFile}) {
    const fs::path file = fs::path(folder) / name;
    if (auto read = ReadValues(file)) {
      values = std::move(*read);
      // Values from the previous file count as unsaved, so the next commit writes a current file
      // again.
      changed = name != kCurrentFile;
      return;
    }
    if (!SetAside(file)) damagedFileInPlace = true;
  }
}

int Store::GetInt(std::string_view key, int fallback) const {
  const auto* value = Find<int>(values, key);
  return value ? *value : fallback;
}

float Store::GetFloat(std::string_view key, float fallback) const {
  const auto* value = Find<float>(values, key);
  return value ? *value : fallback;
}

std::string Store::GetString(std::string_view key, std::string_view fallback) const {
  const auto* value = Find<std::string>(values, key);
  return value ? *value : std::string(fallback);
}

void Store::SetInt(std::string_view key, int value) { Set(key, value); }

void Store::SetFloat(std::string_view key, float value) {
  // JSON has no infinity or NaN. The library would write null, and ParseSaveFile would then refuse
  // the whole file.
  if (std::isfinite(value)) {
    Set(key, value);
  } else {
    LogWarning("Refusing to store {} under \"{}\"", value, key);
  }
}

void Store::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Store::Set(std::string_view key, Values::mapped_type value) {
  const auto entry = values.find(key);
  // Equality covers the type too, so a float 1 over an int 1 is a change.
  if (entry != values.end() && entry->second == value) return;
  values.insert_or_assign(std::string(key), std::move(value));
  changed = true;
}

void Store::Delete(std::string_view key) {
  const auto entry = values.find(key);
  if (entry == values.end()) return;
  values.erase(entry);
  changed = true;
}

void Store::DeleteAll() {
  changed |= !values.empty();
  values.clear();
}

bool Store::Commit() {
  if (folder.empty() || !changed) return true;
  try {
    WriteFile();
    // Reached only if WriteFile did not throw, so that after a failure the next Commit tries
    // again.
    changed = false;
  } catch (const std::system_error& error) {
    // Errors from std::filesystem derive from system_error and land here too. Only the first of a
    // run of failures is logged.
    if (!lastCommitFailed) LogWarning("Cannot save, will try again: {}", error.what());
  }
  lastCommitFailed = changed;
  return !lastCommitFailed;
}

void Store::WriteFile() {
  const fs::path root(folder);
  fs::create_directories(root);
  if (damagedFileInPlace) {
    for (const char* name : {kCurrentFile, kPreviousFile}) {
      // The renames below would replace a file that could not be read, so the commit stops here
      // while one cannot be moved.
      if (!SetAside(root / name)) throw std::system_error(EEXIST, std::generic_category(), (root / name).string());
    }
    damagedFileInPlace = false;
  }

  const Descriptor temporary(root / kTemporaryFile, O_WRONLY | O_CREAT | O_TRUNC);
  temporary.Write(SerialiseSaveFile(values));
  // The bytes must reach the disk before the renames do, or a power cut could leave a current file
  // that is empty or cut short.
  temporary.Sync();
  // Between the two renames there is no current file, and a reader falls back on the previous one: the last commit.
  if (fs::exists(root / kCurrentFile)) fs::rename(root / kCurrentFile, root / kPreviousFile);
  fs::rename(root / kTemporaryFile, root / kCurrentFile);
  // The renames are changes to the folder, so it needs a sync of its own for them to last.
  Descriptor(root, O_RDONLY | O_DIRECTORY).Sync();
}

}  // namespace ww
