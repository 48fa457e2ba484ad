#include "engine/platform/TextEncoding.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace rivetta {
namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view lettersAndDigits = alphabet.substr(0, 62);

constexpr uint8_t notADigit = 0xff;
constexpr auto digitValues = [] {
  std::array<uint8_t, 256> values;
  values.fill(notADigit);
  for (uint8_t value = 0; const char digit : alphabet) values[static_cast<uint8_t>(digit)] = value++;
  return values;
}();

constexpr auto isUnreserved = [] {
  std::array<bool, 256> table{};
  for (const char character : lettersAndDigits) table[static_cast<uint8_t>(character)] = true;
  for (const char character : std::string_view("-._~")) table[static_cast<uint8_t>(character)] = true;
  return table;
}();

bool IsAnyOf(char character, std::string_view characters) {
  return characters.find(character) != characters.npos;
}

}  // namespace

std::string ToBase64(std::string_view bytes) {
  const size_t size = bytes.size();
  const auto byteAt = [=](size_t at) { return at < size ? static_cast<uint8_t>(bytes[at]) : 0; };
  std::string text((size + 2) / 3 * 4, '=');
  char* digit = text.data();
  for (size_t at = 0; at < size; at += 3, digit += 4) {
    const int group = byteAt(at) << 16 | byteAt(at + 1) << 8 | byteAt(at + 2);
    digit[0] = alphabet[group >> 18];
    digit[1] = alphabet[group >> 12 & 63];
    if (at + 1 < size) digit[2] = alphabet[group >> 6 & 63];
    if (at + 2 < size) digit[3] = alphabet[group & 63];
  }
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  std::string bytes;
  uint32_t bits = 0;
  int bitCount = 0;
  size_t digitCount = 0;
  size_t padCount = 0;
  for (const char character : text) {
    if (const uint8_t value = digitValues[static_cast<uint8_t>(character)];
        value != notADigit && padCount == 0) {
      ++digitCount;
      bits = bits << 6 | value;
      bitCount += 6;
      if (bitCount < 8) continue;
      bitCount -= 8;
      bytes += static_cast<char>(bits >> bitCount);
    } else if (character == '=') {
      ++padCount;
    } else if (!IsAnyOf(character, " \t\r\n")) {
      return std::nullopt;
    }
  }
  if (padCount > 2 || (digitCount + padCount) % 4 != 0) return std::nullopt;
  return bytes;
}

std::size_t Base64DecodedLength(std::string_view text) {
  const auto digits = std::ranges::count_if(
      text, [](char character) { return digitValues[static_cast<uint8_t>(character)] != notADigit; });
  return static_cast<std::size_t>(digits) * 6 / 8;
}

std::string PercentEncode(std::string_view text) {
  constexpr std::string_view hexDigits = "0123456789ABCDEF";
  std::size_t length = text.size();
  for (const char character : text) length += isUnreserved[static_cast<uint8_t>(character)] ? 0 : 2;
  std::string encoded(length, '%');
  char* out = encoded.data();
  for (const char character : text) {
    const auto byte = static_cast<uint8_t>(character);
    if (isUnreserved[byte]) {
      *out++ = character;
    } else {
      out[1] = hexDigits[byte >> 4];
      out[2] = hexDigits[byte & 15];
      out += 3;
    }
  }
  return encoded;
}

}  // namespace rivetta
