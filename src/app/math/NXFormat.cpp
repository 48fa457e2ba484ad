/*
 * Builds each text with fmt from integer parts. Prices and time spans are cut into groups by
 * division and remainder, and the JSON encoder works byte by byte through `Escaped`.
 */
#include "app/math/NXFormat.h"

#include <fmt/format.h>

namespace rivetta::NXFormat {
namespace {

std::string Escaped(char character) {
  switch (character) {
    case '\b': return "\\b";
    case '\t': return "\\t";
    case '\n': return "\\n";
    case '\f': return "\\f";
    case '\r': return "\\r";
    case '"': return "\\\"";
    case '\\': return "\\\\";
    default: break;
  }
  // Where char is signed, the bytes of a multi-byte UTF-8 character are negative and would pass
  // for control codes. As unsigned values they are 128 or more and go through unchanged.
  const auto code = static_cast<uint8_t>(character);
  const bool isUnsafe = code < ' ' || character == '\'' || character == '<' || character == '>';
  return isUnsafe ? fmt::format("\\u{:04x}", code) : std::string(1, character);
}

}  // namespace

std::string FormatPrice(int64_t price, bool rem) {
  // Applies to the leading group alone: 12345 gives "12 345", or "012 345" with `rem`, and 5 gives
  // "005".
  const int width = rem ? 3 : 1;
  if (price >= 1'000'000) {
    return fmt::format("{:0{}} {:03} {:03}", price / 1'000'000, width, price / 1000 % 1000, price % 1000);
  }
  if (price >= 1000) return fmt::format("{:0{}} {:03}", price / 1000, width, price % 1000);
  return fmt::format("{:0{}}", price, width);
}

// In 32-bit floats 0.7 × 100 is exactly 70; in doubles it falls just short.
std::string FormatPercent(float p) { return fmt::to_string(static_cast<int>(p * 100.0f)); }

std::string FormatTime(int n) { return fmt::format("{}{}", n > 9 ? "" : "0", n); }

std::string FormatTimeSpan(TimeSpan span) {
  using namespace std::chrono_literals;
  const auto field = [](int64_t count) { return FormatTime(static_cast<int>(count)); };
  std::string text;
  // A span of a day also passes the next test, so the hours are never skipped after days: 24h
  // gives "01:00:00:00".
  if (span >= 24h) text += field(span / 24h) + ":";
  if (span >= 1h) text += field(span / 1h % 24) + ":";
  return text + field(span / 1min % 60) + ":" + field(span / 1s % 60);
}

std::string Implode(std::span<const std::string> texts, std::string_view glue) {
  return fmt::format("{}", fmt::join(texts, glue));
}

std::string JavaScriptStringEncode(std::string_view value, bool addDoubleQuotes) {
  std::string encoded;
  for (const char character : value) encoded += Escaped(character);
  return addDoubleQuotes ? fmt::format("\"{}\"", encoded) : encoded;
}

}  // namespace rivetta::NXFormat
