// The dialogs that open over a level.
#pragma once

namespace rivetta {
class GameObject;
}

namespace rivetta::NXMatch3 {

void LayOutOutOfMovesDialog(GameObject& layer);
void LayOutExitGameConfirmDialog(GameObject& layer);
void LayOutBuyPowerupDialog(GameObject& layer);

}  // namespace rivetta::NXMatch3
