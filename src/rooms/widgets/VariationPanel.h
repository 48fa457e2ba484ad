// The row of an object's variations. A choice is shown and saved at once, and a tap anywhere else closes it.
#pragma once

#include "app/helpers/ComponentPool.h"
#include "engine/scene/Component.h"

namespace rivetta {

class DecorateRoomSceneVisualItem;
class DecorateRoomScreen;

class VariationPanel : public Component {
 public:
  ComponentPool buttonPool;
  float buttonPadding = 0;

  struct InitParams {
    bool isPurchased = false;  // it was opened by buying the object
  };

  Handle<DecorateRoomSceneVisualItem> uiItem;
  InitParams initParams;
  bool isVariationChanged = false;  // a button was pressed, if only that of the same variation

  void Show(DecorateRoomScreen& owner, DecorateRoomSceneVisualItem& marker, bool isPurchased);
  void OnBackgroundClick();
  void ButtonCallback_OnChange() { isVariationChanged = true; }

 private:
  void LineUpButtons();

  Handle<DecorateRoomScreen> screen;
  int variationIndexAtStart = 0;
};

}  // namespace rivetta
