#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace ww {

struct XmlElement;
struct PListValue;
struct PListEntry;

/// A dictionary of an XML property list, in file order. Reading a key that is absent or of the wrong kind throws
/// a `DataError` that names the file and the key; only `Has` and the `Find` functions forgive.
///
///     const float health = boss["Stats"]["health"].Float("value");
class PList {
 public:
  using Array = std::vector<PListValue>;
  using Date = std::chrono::sys_seconds;

  PList();
  /// Reads `data/<file>.plist`.
  explicit PList(std::string_view file);
  /// Reads a whole document; errors call it `name`.
  static PList FromText(std::string_view name, std::string_view text);

  /// Replaces the content. After an error the list is as it was.
  void Load(std::string_view file);

  bool Has(std::string_view key) const { return index.contains(key); }
  int Count() const { return static_cast<int>(index.size()); }
  const PListEntry* begin() const;
  const PListEntry* end() const;

  /// The nested dictionary.
  const PList& operator[](std::string_view key) const;
  const std::string& Text(std::string_view key) const;
  bool Bool(std::string_view key) const;
  /// An integer, a real or a boolean, converted. A real is rounded to the nearest integer, a half to the even one.
  int Int(std::string_view key) const;
  float Float(std::string_view key) const;
  /// Only an `<integer>`, or only a `<real>`.
  int ExactInt(std::string_view key) const;
  float ExactFloat(std::string_view key) const;
  const PListValue& At(std::string_view key) const;

  /// Null, or empty, when the key is absent or of another kind.
  const PList* FindDict(std::string_view key) const;
  std::string_view FindText(std::string_view key) const;

  /// Reports a value that has the right kind but makes no sense.
  [[noreturn]] void Fail(std::string_view key, std::string_view problem) const;

 private:
  void Parse(const XmlElement& dict);
  PListValue ParseValue(const XmlElement& element, const std::string& key) const;
  Array ParseArray(const XmlElement& array, const std::string& key) const;
  void Set(const std::string& key, PListValue value);

  template <class T>
  const T* Find(std::string_view key) const;
  template <class T>
  const T& Require(std::string_view key, std::string_view kind) const;

  std::string path;  ///< From the file down to this dictionary, for errors.
  std::vector<PListEntry> entries;
  std::map<std::string, size_t, std::less<>> index;
};

struct PListValue {
  std::variant<std::string, int, float, bool, PList::Date, PList, PList::Array> content;

  /// Null when the value is of another kind.
  template <class T>
  const T* As() const {
    return std::get_if<T>(&content);
  }
};

struct PListEntry {
  std::string key;
  PListValue value;
};

/// A numbered key: `Numbered("Gun", 2)` is "Gun2".
inline std::string Numbered(std::string_view prefix, int number) {
  return std::string(prefix) + std::to_string(number);
}

}  // namespace ww
