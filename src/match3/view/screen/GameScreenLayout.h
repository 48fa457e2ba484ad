// The level screen: goals on the left, powerups on the right, and the play area between them.
#pragma once

#include <string_view>

namespace rivetta {
class GameObject;
}

namespace rivetta::NXMatch3 {

// The scene that the screen loads its boards from.
inline constexpr std::string_view boardSceneName = "Board";

void LayOutGameScreen(GameObject& layer);

}  // namespace rivetta::NXMatch3
