// The text functions behind the naming conventions.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rivetta {

class GameObject;

std::string LowerCaseName(const GameObject& object);
// In any letter case; `part` is given in lower case.
bool NameHas(const GameObject& object, std::string_view part);

// Empty pieces are kept, so there is always one more than there are separators.
std::vector<std::string_view> SplitAt(char separator, std::string_view text);

}  // namespace rivetta
