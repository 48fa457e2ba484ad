// The template that every board of a stage is a copy of.
#pragma once

namespace rivetta {
class GameObject;
}

namespace rivetta::NXMatch3 {

// Makes `root` a Match3Game with everything that shows it: frame, floor, layers, pieces, effects and input.
void LayOutLevel(GameObject& root);

}  // namespace rivetta::NXMatch3
