/*
 * Checks Json by parsing texts and comparing what Dump writes back, the reasons given for
 * refusals, and the time taken by a large object. Parse reports a bad text by throwing DataError,
 * while TryParse gives an empty optional for the same text.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>

#include "engine/data/Json.h"

namespace rivetta {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Json, ReadsEachKindOfValueAndKeepsTheOrderOfMembers) {
  const std::pair<std::string, std::string> cases[] = {
      {R"({"b": 1, "a": [true, null, "x", -2.5, {}], "c": {"z": false, "y": []}})",
       R"({"b":1,"a":[true,null,"x",-2.5,{}],"c":{"z":false,"y":[]}})"},
      // A key given twice keeps its first place and takes its last value.
      {R"({"a": 1, "b": 2, "a": {"c": 3, "c": 4}, "a": 5, "d": 6})", R"({"a":5,"b":2,"d":6})"},
      {R"([{"k": 1, "k": 2}, {"k": 3}])", R"([{"k":2},{"k":3}])"},
      {"18446744073709551615", "1.8446744073709552e+19"},
      {"-9223372036854775808", "-9223372036854775808"},
      {R"("\u00e9\ud83d\ude00\n")", "\"\u00e9\U0001F600\\n\""},
      {" 2.0 ", "2"},
  };
  for (const auto& [text, dumped] : cases) EXPECT_EQ(Json::Parse(text).Dump(), dumped) << text;
}

TEST(Json, SaysWhyATextIsNotJson) {
  // Column 9 is the closing brace, where a member was due after the comma. 1e999 is beyond the
  // range of a double.
  const std::pair<std::string, const char*> cases[] = {
      {"", "not JSON: parse error at line 1, column 1"},
      {R"({"a": 1,})", "not JSON: parse error at line 1, column 9"},
      {"[1] 2", "syntax error while parsing value - unexpected number literal; expected end of input"},
      {"1e999", "number overflow"},
      {"\"\xff\"", "ill-formed UTF-8 byte"},
      {std::string(201, '[') + std::string(201, ']'), "not JSON: nested too deep"},
  };
  for (const auto& [text, reason] : cases) {
    EXPECT_THAT([&] { Json::Parse(text); }, ThrowsMessage<DataError>(HasSubstr(reason))) << text;
    EXPECT_EQ(Json::TryParse(text), std::nullopt);
  }
  // The limit is 200 levels: this text is read, and the one above with a single level more is
  // refused.
  EXPECT_TRUE(Json::Parse(std::string(200, '[') + std::string(200, ']')).array());
}

TEST(Json, ReadsAnObjectOfManyMembersWithoutHoldingUpAFrame) {
  constexpr int count = 50'000;
  std::string text = "{";
  // Keys count down while values count up, so a reader that sorted its members would be found out
  // by front and back. Key 123 is written when i is 50,000 - 1 - 123 = 49,876, its value.
  for (int i = 0; i < count; ++i) text += fmt::format(R"({}"key{}": {})", i ? "," : "", count - 1 - i, i);
  text += "}";

  const auto start = std::chrono::steady_clock::now();
  const Json json = Json::Parse(text);
  // Searching the earlier members for each new key would take some 1.25 billion comparisons.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));

  ASSERT_TRUE(json.object());
  ASSERT_EQ(json.object()->size(), count);
  EXPECT_EQ(json.object()->front().first, fmt::format("key{}", count - 1));
  EXPECT_EQ(json.object()->back().first, "key0");
  EXPECT_EQ(json["key123"].integer(), count - 124);
}

}  // namespace
}  // namespace rivetta
