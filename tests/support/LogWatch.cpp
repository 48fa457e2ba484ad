/*
 * Stores the log lines as they come and judges errors on the spot, with checks that let the test
 * run on. An error has to be announced before it is logged; whether the announced ones came is
 * settled in the destructor.
 */
#include "support/LogWatch.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace rivetta {

// The redirection is the last member, so the vectors that OnLine fills exist before it begins.
LogWatch::LogWatch()
    : redirection([this](log::Level level, std::string_view line) { OnLine(level, line); }) {}

LogWatch::~LogWatch() {
  for (const auto& [part, wasSeen] : expectedErrors)
    EXPECT_TRUE(wasSeen) << "No error was logged with: " << part;
}

int LogWatch::Count(std::string_view part) const {
  return static_cast<int>(
      std::ranges::count_if(lines, [part](const std::string& line) { return line.find(part) != line.npos; }));
}

void LogWatch::OnLine(log::Level level, std::string_view line) {
  lines.emplace_back(line);
  if (level == log::Level::Warning) warnings.emplace_back(line);
  if (level != log::Level::Error) return;
  bool isExpected = false;
  // Does not stop at the first match: one line can fulfil several announcements.
  for (ExpectedError& expected : expectedErrors) {
    if (line.find(expected.part) != line.npos) isExpected = expected.wasSeen = true;
  }
  EXPECT_TRUE(isExpected) << "Unexpected error: " << line;
}

}  // namespace rivetta
