// The templates with which a level is drawn for editing.
#pragma once

namespace rivetta {
class GameObject;
}

namespace rivetta::NXMatch3 {

class LevelBoardView;

inline constexpr float editorCellSize = 100;

// Gives the view its inner container, with the pools of cells and buried pictures, inside its `container`.
void LayOutBoardView(LevelBoardView& view);

void LayOutMonsterWidget(GameObject& object);
void LayOutGeneratorSetupWidget(GameObject& object);

}  // namespace rivetta::NXMatch3
