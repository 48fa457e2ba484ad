// The visualiser's screen: the board, and a control for each of its operations and settings.
#pragma once

namespace rivetta {
class GameObject;
}

namespace rivetta::NXMatch3 {

void LayOutLevelVisualizer(GameObject& layer);

}  // namespace rivetta::NXMatch3
