// The layouts of the editor's list dialogs.
#pragma once

namespace rivetta {
class GameObject;
}

namespace rivetta::NXMatch3 {

void LayOutOpenListDialog(GameObject& layer);
void LayOutSaveListDialog(GameObject& layer);
void LayOutOpenMultipleListDialog(GameObject& layer);

}  // namespace rivetta::NXMatch3
