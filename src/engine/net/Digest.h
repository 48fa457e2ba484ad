// SHA-256, plain and keyed. Digests are 32 raw bytes.
#pragma once

#include <string>
#include <string_view>

namespace rivetta {

std::string Sha256(std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view bytes);

// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);

}  // namespace rivetta
