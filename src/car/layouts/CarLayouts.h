// The layers of car restoration, and the widgets that the main one is put together from.
#pragma once

namespace rivetta {

class CarConfirmPurchase;
class CarSprayTool;
class CarVariationPanel;
class GameObject;

void LayOutAssembleCarScreen(GameObject& layer);
void LayOutCompletionDialog(GameObject& layer);
void LayOutSelectCarScreen(GameObject& layer);
void LayOutIntroScreen(GameObject& layer);

void LayOutWorldButton(GameObject& object);
// These start hidden, and need a parent that fills the screen.
CarVariationPanel& AddCarVariationPanel(GameObject& parent);
CarConfirmPurchase& AddCarConfirmPurchase(GameObject& parent);
CarSprayTool& AddCarSprayTool(GameObject& parent);

}  // namespace rivetta
