// Dates in the fixed forms that protocols ask for.
#pragma once

#include <array>
#include <ctime>
#include <string>

#include "engine/platform/DateTime.h"

namespace rivetta {

// By a `strftime` pattern of numeric fields. No time zone is applied.
inline std::string TimeText(DateTime time, const char* pattern) {
  const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(time - DateTime::UnixEpoch()).count();
  std::tm date{};
  gmtime_r(&seconds, &date);
  std::array<char, 64> text{};
  return {text.data(), std::strftime(text.data(), text.size(), pattern, &date)};
}

}  // namespace rivetta
