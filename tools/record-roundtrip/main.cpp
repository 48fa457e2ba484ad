// Holds the codec against other Protocol Buffers implementations.
//
// Reads lines of the form `KEY HEX` and answers each with one line: the hex of those bytes, decoded as
// the record with that registry key and encoded again, or `error`.
// No hex stands for no bytes, both ways.
#include <charconv>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "messages/ProtoSerializer.h"

namespace {

using rivetta::ProtoSerializer;

template <class Number>
Number Parse(std::string_view digits, int base) {
  Number number{};
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, number, base);
  if (error != std::errc{} || stop != end) throw std::runtime_error("not a number: " + std::string(digits));
  return number;
}

std::string FromHex(std::string_view hex) {
  if (hex.size() % 2 != 0) throw std::runtime_error("an odd number of hex digits");
  std::string bytes;
  for (size_t at = 0; at < hex.size(); at += 2) {
    bytes += static_cast<char>(Parse<unsigned char>(hex.substr(at, 2), 16));
  }
  return bytes;
}

std::string ToHex(std::string_view bytes) {
  constexpr std::string_view digits = "0123456789abcdef";
  std::string hex;
  for (const unsigned char byte : bytes) hex += {digits[byte / 16], digits[byte % 16]};
  return hex;
}

std::string Answer(const std::string& line) {
  std::istringstream words(line);
  std::string word;
  words >> word;
  const int key = Parse<int>(word, 10);
  std::string bytes;
  while (words >> word) bytes += FromHex(word);

  const rivetta::ProtoValue record = ProtoSerializer::Deserialize(key, bytes);
  if (!record) throw std::runtime_error("no type has the key " + std::to_string(key));
  std::string encoded;
  ProtoSerializer::Serialize(key, record, encoded);
  return ToHex(encoded);
}

}  // namespace

int main() {
  // Reading a line flushes the answers before it, so a caller may converse line by line.
  for (std::string line; std::getline(std::cin, line);) {
    try {
      std::cout << Answer(line) << '\n';
    } catch (const std::runtime_error&) {
      std::cout << "error\n";
    }
  }
}
