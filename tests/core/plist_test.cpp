/*
 * Feeds small property lists to the reader and checks what it keeps, converts and refuses. Read()
 * wraps a fragment in the outer tags, so a test shows only the entries that matter. Some errors
 * arise while reading the text and others when a value is asked for, but both are a DataError that
 * names the file.
 */
#include "core/data/plist.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/test_world.h"

namespace ww {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

PList Read(std::string_view body) {
  return PList::FromText("Sample.plist", Format("<plist><dict>{}</dict></plist>", body));
}

TEST(PList, ReadsEveryKindInFileOrder) {
  // The key count comes twice: the later value -7 wins, but the entry keeps its first place.
  // Spaces inside a string are kept, those around a number are not.
  const PList list = Read(R"(
      <key>z</key><string>Tom &amp; Pip </string> <!-- a comment -->
      <key>count</key><integer>1</integer>
      <key>a</key><array><true/><dict><key>deep</key><real>-1.5e1</real></dict><array/></array>
      <key>day</key><date>1970-01-02T00:01:05Z</date>
      <key>count</key><integer> -7 </integer>
      <key>blank</key><string> </string>)");

  std::string keys;
  for (const PListEntry& entry : list) keys += entry.key + ' ';
  EXPECT_EQ(keys, "z count a day blank ");
  EXPECT_EQ(list.Text("z"), "Tom & Pip ");
  EXPECT_EQ(list.ExactInt("count"), -7);
  // One day and 65 seconds after the epoch: 86400 + 65.
  EXPECT_EQ(list.At("day").As<PList::Date>()->time_since_epoch().count(), 86465);
  const PList::Array& array = *list.At("a").As<PList::Array>();
  ASSERT_EQ(array.size(), 3u);
  EXPECT_EQ(array[1].As<PList>()->ExactFloat("deep"), -15);
  // A value of another kind gives null and a missing text gives an empty one, where the stricter
  // calls throw.
  EXPECT_EQ(list.FindDict("z"), nullptr);
  EXPECT_EQ(list.FindText("absent"), "");
}

TEST(PList, ConvertsNumbersWithHalvesToEven) {
  // A half goes to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. The largest int must come
  // through unchanged.
  const std::pair<std::string_view, int> cases[] = {{"<real>2.5</real>", 2},
                                                    {"<real>3.5</real>", 4},
                                                    {"<real>-0.6</real>", -1},
                                                    {"<true/>", 1},
                                                    {"<integer>2147483647</integer>", 2147483647}};
  for (const auto& [value, expected] : cases)
    EXPECT_EQ(Read(Format("<key>n</key>{}", value)).Int("n"), expected) << value;
}

TEST(PList, ErrorsNameTheFileAndTheKey) {
  // Each row holds the entries and a part of the expected message. 2147483648 is one more than an
  // int can hold, and 1e20 is a good real that no int can take.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"<key>other</key><integer>1</integer>", "missing"},
      {"<key>hp</key>", "no value"},
      {"<key>hp</key><string>3</string>", "expected a number"},
      {"<key>hp</key><integer>2147483648</integer>", "not a valid"},
      {"<key>hp</key><integer>3 lives</integer>", "not a valid"},
      {"<key>hp</key><real>nan</real>", "not a valid"},
      {"<key>hp</key><real>1e20</real>", "too large"},
      {"<key>hp</key><date>2024-02-30</date>", "not a valid"},
      {"<key>hp</key><data>AA==</data>", "Unsupported"},
  };
  for (const auto& [body, problem] : cases) {
    const std::string nested = Format("<key>Boss</key><dict>{}</dict>", body);
    // Reading and asking happen in the same call, since a bad date already fails in the first and
    // a missing key only in the second. The dict around it proves that the whole path is named.
    EXPECT_THAT(
        [&] { Read(nested)["Boss"].Int("hp"); },
        ThrowsMessage<DataError>(testing::AllOf(HasSubstr("Sample.plist: Boss/hp"), HasSubstr(std::string(problem)))))
        << body;
  }
  // The exact form refuses a real even if its value is whole.
  EXPECT_THROW(Read("<key>n</key><real>1</real>").ExactInt("n"), DataError);
  EXPECT_THROW(PList::FromText("Sample.plist", "<plist><array/></plist>"), DataError);
}

TEST(PList, LoadReplacesTheContentUnlessItFails) {
  TestWorld world;
  PList list = Read("<key>old</key><true/>");
  // A failed load must leave the old content in place, as the next line checks.
  EXPECT_THAT([&] { list.Load("Nowhere"); }, ThrowsMessage<DataError>(HasSubstr("Nowhere")));
  EXPECT_TRUE(list.Has("old"));
  list.Load("Test");
  EXPECT_FALSE(list.Has("old"));
  EXPECT_EQ(list["PlayerData"].Text("name"), "Pip");
}

}  // namespace
}  // namespace ww
