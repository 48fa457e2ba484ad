// Small operations on texts.
#pragma once

#include <string>
#include <string_view>

namespace rivetta {

// Changes only the letters A to Z.
inline std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) {
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  }
  return lower;
}

}  // namespace rivetta
