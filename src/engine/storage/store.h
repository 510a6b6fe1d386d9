#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace ww {

// Progress and settings: typed values under case-sensitive keys. Reads come from memory and see every write at once;
// only Commit touches the disk. Reading a key that is absent, or that holds another type, gives the fallback.
class Store {
 public:
  using Values = std::map<std::string, std::variant<int, float, std::string>, std::less<>>;

  // A store that lives in memory only.
  Store() = default;
  // A store kept in `folder`/save.json. A damaged file is set aside and the commit before it is used.
  explicit Store(std::string folder);

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  bool Has(std::string_view key) const { return values.contains(key); }
  const Values& All() const { return values; }

  void SetInt(std::string_view key, int value);
  // Infinities and NaN are refused, since the file could not hold them.
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void Delete(std::string_view key);
  void DeleteAll();

  // Writes all changes so that a crash at any moment leaves either the old or the new state. A failure is logged and
  // returns false; the changes stay pending for the next commit.
  bool Commit();
  bool LastCommitFailed() const { return lastCommitFailed; }

 private:
  void Set(std::string_view key, Values::mapped_type value);
  void WriteFile();

  Values values;
  std::string folder;
  bool changed = false;
  bool lastCommitFailed = false;
  bool damagedFileInPlace = false;
};

}  // namespace ww
