/*
 * Lowers, searches and splits the names and paths that the conventions are written in.
 */
#include "car/authoring/Names.h"

#include <cctype>

#include "engine/scene/GameObject.h"

namespace rivetta {

// Letters change byte by byte, so the length stays and a position found here also fits the
// original name.
std::string LowerCaseName(const GameObject& object) {
  std::string name = object.name;
  for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return name;
}

bool NameHas(const GameObject& object, std::string_view part) {
  return LowerCaseName(object).find(part) != std::string::npos;
}

// The pieces are views into `text`, whose characters must outlive them. At the last piece `end` is
// npos, and npos + 1 wraps to 0, so the final remove_prefix does nothing.
std::vector<std::string_view> SplitAt(char separator, std::string_view text) {
  std::vector<std::string_view> pieces;
  for (std::size_t end = 0; end != text.npos; text.remove_prefix(end + 1)) {
    end = text.find(separator);
    pieces.push_back(text.substr(0, end));
  }
  return pieces;
}

}  // namespace rivetta
