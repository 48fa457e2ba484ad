/*
 * Checks what the log makes of values that come from outside: control characters and broken UTF-8
 * are escaped, and long values are cut. Most checks listen through a redirected sink; the last
 * test also captures stderr to see which levels are printed.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace rivetta {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// What a sink hears.
struct Heard {
  // The sink holds a pointer to this object, so a Heard must stay where it was made.
  Heard() : redirection([this](log::Level, std::string_view line) { lines.emplace_back(line); }) {}

  // Declared before the redirection, so the vector exists before the first line can arrive and
  // outlives the sink.
  std::vector<std::string> lines;
  log::Redirection redirection;
};

TEST(Log, KeepsAnOutsideValueOnOneHarmlessLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"nope\nerror: forged", R"(nope\nerror: forged)"},
      {"a\r\nb\tc", R"(a\r\nb\tc)"},
      {"\x1b[2J\x1b]0;title\x07", R"(\x1b[2J\x1b]0;title\x07)"},
      {"nul\0del\x7f"s, R"(nul\x00del\x7f)"},
      {"\xc2\x9b"
       "31m and \xc2\x85",
       R"(\u009b31m and \u0085)"},
      {"\xff\xfe broken \xe2\x82 and \xc0\x8a", R"(\xff\xfe broken \xe2\x82 and \xc0\x8a)"},
      // An overlong ESC in three and four bytes, a surrogate, and a code point past U+10FFFF.
      {"\xe0\x80\x9b \xf0\x80\x80\x9b \xed\xa0\x80 \xf4\x90\x80\x80",
       R"(\xe0\x80\x9b \xf0\x80\x80\x9b \xed\xa0\x80 \xf4\x90\x80\x80)"},
      {"Größe 5 €, 🚗, \xc2\xa0 \xe0\xa0\x80 \xed\x9f\xbf \xf4\x8f\xbf\xbf",
       "Größe 5 €, 🚗, \xc2\xa0 \xe0\xa0\x80 \xed\x9f\xbf \xf4\x8f\xbf\xbf"},
  };
  for (const auto& [value, shown] : cases) {
    Heard heard;
    log::Warning("The server said {}", value);
    EXPECT_THAT(heard.lines, ElementsAre("The server said " + shown));
  }
}

TEST(Log, CutsALongValueAndSaysHowLongItWasUnlessItIsWhole) {
  const std::string atTheLimit(log::longestText, 'a');
  // A character that would straddle the cut goes whole.
  const std::string straddling = std::string(log::longestText - 1, 'b') + "€" + std::string(100, 'b');
  // The cut counts bytes before escaping, so as many newlines as the limit allows come out as
  // twice that many characters.
  std::string escapedNewlines;
  for (std::size_t i = 0; i < log::longestText; ++i) escapedNewlines += "\\n";
  Heard heard;
  log::Error("{}", atTheLimit);
  log::Info("[{}] {}", std::string(5000, '\n'), 7);
  // The note gives the full length in bytes: 299 + 3 for the euro sign + 100 = 402.
  log::Warning("{}", straddling);
  // Width and precision apply to the raw value: two characters are kept, ESC and the bracket, and
  // only then is ESC escaped.
  log::Warning("{:>4}|{:.2}", "ab", "\x1b[31m");
  // A record of the game's own goes whole, and still on one line.
  const std::string record = std::string(1000, 'r') + "\n";
  log::Info("row {}", log::Whole{record});
  EXPECT_THAT(heard.lines, ElementsAre(atTheLimit, "[" + escapedNewlines + "… (5000 bytes)] 7",
                                       std::string(log::longestText - 1, 'b') + "… (402 bytes)",
                                       "  ab|\\x1b[", "row " + std::string(1000, 'r') + "\\n"));
}

TEST(Log, ShowsOnlyWarningsAndErrorsUntilAskedForMore) {
  const auto print = [] {
    testing::internal::CaptureStderr();
    log::Info("one {}", 1);
    log::Warning("two");
    // The newline here is in the format itself, and it is escaped just like one in a value.
    log::Error("three\n{}", "four");
    log::Write(log::Level::Info, "five");
    return testing::internal::GetCapturedStderr();
  };
  EXPECT_EQ(print(), "warning: two\nerror: three\\nfour\n");
  log::ShowFrom(log::Level::Info);
  EXPECT_EQ(print(), "one 1\nwarning: two\nerror: three\\nfour\nfive\n");
  // The level is shared by the whole process, so it is put back before other tests run.
  log::ShowFrom(log::Level::Warning);
  Heard heard;
  print();
  EXPECT_EQ(heard.lines.size(), 4) << "a sink hears every line";
}

}  // namespace
}  // namespace rivetta
