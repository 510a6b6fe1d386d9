/*
 * Builds the two targets for the fuzzer, each with samples, words of its format and a read
 * function. The property-list reader parses the text and converts the numbers in it. The save
 * reader parses the text, loads it through a FileHandler, checks that a player could go on from
 * there and saves it again. In both, false means a proper refusal, while a broken promise leaves
 * as an exception, which the fuzzer keeps as its fault.
 */
#include "fuzz/targets.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "app/build_info.h"
#include "core/data/file_handler.h"
#include "core/data/plist.h"
#include "core/data/store_keys.h"
#include "core/globals.h"
#include "engine/storage/save_file.h"

namespace ww {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kFileName = "Fuzzed.plist";

constexpr std::string_view kListOfEveryKind = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist>
<plist version="1.0"><dict>
  <!-- A comment. -->
  <key>text</key><string>Fish &amp; chips &#233;<![CDATA[<raw>]]></string>
  <key>whole</key><integer> -12 </integer>
  <key>real</key><real>2.5</real>
  <key>yes</key><true/>
  <key>when</key><date>2024-02-29T12:30:59Z</date>
  <key>nested</key><dict>
    <key>real</key><real>1000</real>
    <key>list</key><array><false/><date>1999-12-31</date><array/><dict><key>a</key><string/></dict></array>
  </dict>
</dict></plist>
)";

std::string ShippedFile(std::string_view name) {
  const std::string path = Format("{}/{}.plist", DefaultDataDir(), name);
  std::ifstream file(path);
  if (!file) throw DataError(path + ": the file is missing");
  // Stream buffer iterators keep the white space that formatted reading would skip.
  return {std::istreambuf_iterator<char>(file), {}};
}

void Require(bool holds, const char* otherwise) {
  // A logic_error is not a DataError, so ReadPropertyList cannot take a failed check for a
  // refusal.
  if (!holds) throw std::logic_error(otherwise);
}

void ConvertEveryNumber(const PList& list) {
  for (const auto& [key, value] : list) {
    if (value.As<PList>()) ConvertEveryNumber(list[key]);
    if (value.As<int>() || value.As<float>() || value.As<bool>()) {
      Require(std::isfinite(list.Float(key)), "a number is not finite");
      // The result is dropped, since only an exception from the conversion matters here.
      list.Int(key);
    }
  }
}

bool ReadPropertyList(std::string_view text) {
  try {
    ConvertEveryNumber(PList::FromText(kFileName, text));
    return true;
  } catch (const DataError& error) {
    // A refusal has to name the file at the start of its message. Any other DataError is passed on
    // and so counts as a fault.
    if (!std::string_view(error.what()).starts_with(kFileName)) throw;
    return false;
  }
}

// What the game writes for a player at that preset, plus the keys that it only reads.
std::string SampleSave(const PList& design, std::string_view presetName) {
  Store store;
  for (const auto& [key, value] : PList::FromText(presetName, ShippedFile(presetName))) {
    // Entries of other types are passed over, so only whole numbers reach the store.
    if (const int* number = value.As<int>()) store.SetInt(key, *number);
  }
  FileHandler record(store, design);
  record.ReadData();
  record.SaveData();
  store.SetFloat("DRAG", 0.955f);
  store.SetFloat("SPEEDLIMIT", 10);
  return SerialiseSaveFile(store.All());
}

Store StoreOf(const Store::Values& values) {
  Store store;
  for (const auto& [key, value] : values) {
    if (const auto* integer = std::get_if<int>(&value)) store.SetInt(key, *integer);
    if (const auto* real = std::get_if<float>(&value)) store.SetFloat(key, *real);
    if (const auto* text = std::get_if<std::string>(&value)) store.SetString(key, *text);
  }
  return store;
}

void RequirePlayable(const FileHandler& record, const Store& store) {
  const auto within = [](int value, int least, auto most) {
    // The upper bound may be unsigned, as a size is, and cmp_less_equal compares the two by value
    // without converting the sign away.
    return value >= least && std::cmp_less_equal(value, most);
  };
  const auto picksOneOf = [&](std::string_view category, const auto& items) {
    // The category holds an index into its list, so for a list of five items 0 to 4 pass.
    return within(store.GetInt(category), 0, items.size() - 1);
  };
  Require(within(record.currentMission, 0, kLastMission), "there is no such mission");
  Require(picksOneOf(keys::kCategory1, keys::kFrontGuns) && picksOneOf(keys::kCategory2, keys::kRearGuns) &&
              picksOneOf(keys::kCategory3, keys::kPlanes) && picksOneOf(keys::kCategory5, keys::kSidekicks),
          "there is no such equipment");
  // Must come after the equipment check, because the stored index picks the key here and would
  // otherwise run past the list.
  Require(within(store.GetInt(keys::kFrontGuns[store.GetInt(keys::kCategory1)]), 1, kMaxItemLevel),
          "the front gun has no level");
  Require(record.PlayerHealth > 0 && record.PlayerAttack > 0 && record.PlayerEnergy > 0, "the plane cannot fight");
  Require(record.xpRequiredThisLevel > 0 && record.coins >= 0 && record.Hearts() >= 0, "a count is negative");
  Require(globals.DRAG >= 0 && globals.DRAG <= 1 && globals.SPEEDLIMIT > 0, "the plane cannot fly");
}

bool ReadSaveFile(const PList& design, std::string_view text) {
  const std::optional<Store::Values> values = ParseSaveFile(text);
  // This is the only refusal. Text that parses has to pass all the checks below, or it is a fault.
  if (!values) return false;

  Store store = StoreOf(*values);
  FileHandler record(store, design);
  record.ReadData();
  record.UpdateXpRequired();
  RequirePlayable(record, store);

  record.SaveData();
  // The comparison starts from the store as SaveData left it, not from the input, so a save may be
  // tidied on loading but must then survive writing and parsing unchanged.
  Require(ParseSaveFile(SerialiseSaveFile(store.All())) == store.All(), "saving it again changes it");
  return true;
}

}  // namespace

// The sv suffix on the last word keeps its zero byte; as a plain literal it would become an empty
// view.
FuzzTarget PropertyListTarget() {
  return {
      .samples = {std::string(kListOfEveryKind), ShippedFile("Test"), ShippedFile("GameStates/20")},
      .words = {"<dict>", "</dict>", "<array>", "</array>", "<dict/>", "<key>text</key>", "<key/><dict>", "<real>",
                "<data/>", "<!--", "<![CDATA[", "<!DOCTYPE [", "<?", "&#x110000;", "&#0;", "&", "{}", "\xff", "\0"sv},
      .read = ReadPropertyList,
  };
}

// The design is parsed once and captured by value, because the returned function is called after
// this one has ended.
FuzzTarget SaveFileTarget() {
  const PList design = PList::FromText("GameData", ShippedFile("GameData"));
  return {
      .samples = {"{\"coins\": 1}", SampleSave(design, "GameStates/1"), SampleSave(design, "GameStates/33")},
      .words = {"{", "}", "[", "]", "{\"a\":", "\"", ",", "null", "true", "-", ".5", "e9", "\\u0000", "\\ud800",
                "\"Category1\": 4,", "\xc3\xa9", "\xff", "\0"sv},
      .read = [design](std::string_view text) { return ReadSaveFile(design, text); },
  };
}

}  // namespace ww
