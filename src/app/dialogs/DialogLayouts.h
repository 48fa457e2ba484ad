// The layouts of the dialogs and overlays that any screen can raise. Each fills an object that covers the
// screen.
#pragma once

namespace rivetta {

class GameObject;

void LayOutDialog(GameObject& layer);
void LayOutMessageDialog(GameObject& layer);
void LayOutTextDialog(GameObject& layer);
void LayOutScreenMessagePanel(GameObject& layer);
void LayOutWaitForTap(GameObject& layer);
void LayOutLoadingPanel(GameObject& layer);

}  // namespace rivetta
