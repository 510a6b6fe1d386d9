/*
 * Turns a property list in XML into a tree of typed values and hands them out by key. `Load` reads
 * the file and `FromText` finds the top <dict>; from there `Parse` and `ParseValue` call each
 * other for nested lists. Entries keep the order of the file, while `index` maps a key to its
 * position. `path` grows with the nesting, so an error names the file and the full way to the key.
 */
#include "core/data/plist.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

#include "engine/engine.h"
#include "engine/storage/xml.h"

namespace ww {
namespace {

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const size_t first = text.find_first_not_of(kSpace);
  return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// Returns nothing unless the whole text is one number in range: "12" parses, "12px" and an empty
// text do not. `std::from_chars` accepts neither leading spaces nor a '+', so both are removed
// first. It does accept "inf" and "nan" for a float, which the finite test turns down.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trimmed(text);
  if (text.starts_with('+')) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number)) return {};
  return number;
}

// "2024-03-01T12:30:00Z", or the day alone.
std::optional<PList::Date> ParseDate(const std::string& text) {
  using namespace std::chrono;
  int y = 0;
  unsigned mo = 0, d = 0, h = 0, mi = 0, s = 0;
  // The separator is skipped without being counted, so a day alone gives 3 fields and leaves the
  // time at 0, while a full date gives 6. A time that breaks off early gives 4 or 5 and is
  // refused.
  const int fields = std::sscanf(text.c_str(), "%4d-%2u-%2u%*[T ]%2u:%2u:%2u", &y, &mo, &d, &h, &mi, &s);
  const year_month_day date{year{y}, month{mo}, day{d}};
  if ((fields != 3 && fields != 6) || !date.ok() || h > 23 || mi > 59 || s > 59) return {};
  return sys_days{date} + hours{h} + minutes{mi} + seconds{s};
}

}  // namespace

PList::PList() = default;

PList::PList(std::string_view file) { Load(file); }

PList PList::FromText(std::string_view name, std::string_view text) {
  const XmlElement root = ParseXml(text, name);
  const auto dict = std::ranges::find(root.children, "dict", &XmlElement::name);
  if (root.name != "plist" || dict == root.children.end())
    throw DataError(Format("{}: expected a <plist> that holds a <dict>", name));

  PList list;
  list.path = Format("{}: ", name);
  list.Parse(*dict);
  return list;
}

// The new list is complete before it is assigned, so a failed load leaves the old contents in
// place.
void PList::Load(std::string_view file) {
  const std::string name = Format("{}.plist", file);
  *this = FromText(name, ReadDataFile(name));
}

const PListEntry* PList::begin() const { return entries.data(); }
const PListEntry* PList::end() const { return entries.data() + entries.size(); }

// Null means either that the key is absent or that its value is of another kind; `Require` tells
// the two apart.
template <class T>
const T* PList::Find(std::string_view key) const {
  const auto found = index.find(key);
  return found == index.end() ? nullptr : entries[found->second].value.As<T>();
}

template <class T>
const T& PList::Require(std::string_view key, std::string_view kind) const {
  const T* value = At(key).As<T>();
  if (!value) Fail(key, Format("expected {}", kind));
  return *value;
}

const PListValue& PList::At(std::string_view key) const {
  const auto found = index.find(key);
  if (found == index.end()) Fail(key, "the key is missing");
  return entries[found->second].value;
}

const PList& PList::operator[](std::string_view key) const { return Require<PList>(key, "a <dict>"); }
const std::string& PList::Text(std::string_view key) const { return Require<std::string>(key, "a <string>"); }
bool PList::Bool(std::string_view key) const { return Require<bool>(key, "<true/> or <false/>"); }
int PList::ExactInt(std::string_view key) const { return Require<int>(key, "an <integer>"); }
float PList::ExactFloat(std::string_view key) const { return Require<float>(key, "a <real>"); }

int PList::Int(std::string_view key) const {
  // Integers skip the detour through float, which would lose digits: 16,777,217 would come back as
  // 16,777,216.
  if (const int* integer = Find<int>(key)) return *integer;
  const double rounded = std::nearbyint(Float(key));
  if (std::abs(rounded) > std::numeric_limits<int>::max()) Fail(key, "too large for an integer");
  return static_cast<int>(rounded);
}

float PList::Float(std::string_view key) const {
  if (const int* integer = Find<int>(key)) return static_cast<float>(*integer);
  if (const bool* flag = Find<bool>(key)) return *flag ? 1.0f : 0.0f;
  return Require<float>(key, "a number");
}

const PList* PList::FindDict(std::string_view key) const { return Find<PList>(key); }

std::string_view PList::FindText(std::string_view key) const {
  const std::string* text = Find<std::string>(key);
  return text ? *text : std::string_view{};
}

void PList::Fail(std::string_view key, std::string_view problem) const {
  // The callers count on this not returning: after it, `At` would use the end iterator and
  // `Require` a null pointer.
  throw DataError(Format("{}{}: {}", path, key, problem));
}

void PList::Parse(const XmlElement& dict) {
  const std::vector<XmlElement>& elements = dict.children;
  for (size_t i = 0; i < elements.size(); i += 2) {
    const std::string& key = elements[i].text;
    if (i + 1 == elements.size()) Fail(key, "the key has no value");
    Set(key, ParseValue(elements[i + 1], key));
  }
}

PListValue PList::ParseValue(const XmlElement& element, const std::string& key) const {
  const std::string& kind = element.name;
  const auto parsed = [&](auto value) {
    if (!value) Fail(key, Format("\"{}\" is not a valid <{}> (line {})", element.text, kind, element.line));
    return PListValue{*value};
  };

  if (kind == "string") return {element.text};
  if (kind == "integer") return parsed(ParseNumber<int>(element.text));
  if (kind == "real") return parsed(ParseNumber<float>(element.text));
  if (kind == "true" || kind == "false") return {kind == "true"};
  if (kind == "date") return parsed(ParseDate(element.text));
  if (kind == "array") return {ParseArray(element, key)};
  if (kind != "dict") Fail(key, Format("Unsupported element <{}> (line {})", kind, element.line));

  PList nested;
  // Set before parsing, so that errors deeper down carry the whole path, as in "GameData.plist:
  // ShopData/Total: the key is missing".
  nested.path = path + key + '/';
  nested.Parse(element);
  return {std::move(nested)};
}

PList::Array PList::ParseArray(const XmlElement& array, const std::string& key) const {
  Array values;
  // Elements are named by position from 0, so an error in the third one reads "key[2]".
  for (const XmlElement& element : array.children)
    values.push_back(ParseValue(element, Format("{}[{}]", key, values.size())));
  return values;
}

void PList::Set(const std::string& key, PListValue value) {
  // A repeated key keeps its first position but takes the later value. `entries.size()` is the
  // position of the entry about to be appended, so nothing may be added in between.
  const auto [place, isNew] = index.try_emplace(key, entries.size());
  if (isNew) entries.push_back({key, {}});
  entries[place->second].value = std::move(value);
}

}  // namespace ww
