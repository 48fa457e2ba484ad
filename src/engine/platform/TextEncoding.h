// Bytes as text: standard Base64 (RFC 4648, padded, no line breaks) and percent-encoding (RFC 3986).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace rivetta {

std::string ToBase64(std::string_view bytes);
// Of the Base64 text of that many bytes: four characters for every three bytes, the last three padded.
constexpr std::size_t Base64Length(std::size_t bytes) { return (bytes + 2) / 3 * 4; }
// None when the text is not Base64. White space in it is ignored.
std::optional<std::string> FromBase64(std::string_view text);
// How many bytes `FromBase64` makes of the text when it is Base64, counted without decoding it.
std::size_t Base64DecodedLength(std::string_view text);

// Escapes everything but letters, digits and "-._~".
std::string PercentEncode(std::string_view text);

}  // namespace rivetta
