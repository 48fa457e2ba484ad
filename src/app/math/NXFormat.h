// Numbers, times and texts as the player and the backend see them. Nothing here depends on the locale.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/platform/DateTime.h"

namespace rivetta::NXFormat {

// "1 234 567". The millions are not grouped further, nor is a negative price grouped at all. With `rem` the
// price is the remainder of a larger one, and its leading group is padded to three digits too.
std::string FormatPrice(int64_t price, bool rem = false);
// The whole percent of a fraction, truncated toward zero and without a percent sign: "25" for 0.257.
std::string FormatPercent(float p);
// At least two digits.
std::string FormatTime(int n);
// "03:04", with hours before it from one hour on, and days from one day on.
std::string FormatTimeSpan(TimeSpan span);
std::string Implode(std::span<const std::string> texts, std::string_view glue);
// Escapes a text for a JSON string, including the characters that are unsafe in HTML.
std::string JavaScriptStringEncode(std::string_view value, bool addDoubleQuotes = false);

}  // namespace rivetta::NXFormat
