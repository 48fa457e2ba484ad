/*
 * Runs the choice of a variation for the object behind a marker. Show binds the marker, swaps its
 * buy button for the outlines, lines up one button per variation and notes the owned index. The
 * buttons change the object directly, so closing has nothing to apply: it hides the panel, tells
 * the screen and sends an analytics event if the index differs.
 */
#include "rooms/widgets/VariationPanel.h"

#include "app/helpers/NXUtil.h"
#include "rooms/scene/VisualObjectBehaviour.h"
#include "rooms/scene/VisualObjectVariation.h"
#include "rooms/screen/DecorateRoomScreen.h"
#include "rooms/widgets/DecorateRoomSceneVisualItem.h"
#include "rooms/widgets/VariationButton.h"
#include "services/analytics/MetaEvents.h"

namespace rivetta {

void VariationPanel::Show(DecorateRoomScreen& owner, DecorateRoomSceneVisualItem& marker, bool isPurchased) {
  screen = owner;
  uiItem = marker;
  initParams.isPurchased = isPurchased;
  isVariationChanged = false;

  NXUtil::Show(marker);
  marker.HideButton();
  marker.ShowMarkers();
  LineUpButtons();
  NXUtil::Show(this);

  const VisualObjectBehaviour& object = *marker.visualObjectBehaviour;
  if (VisualObjectVariation* variation = object.activeVariation()) variation->ScaleAnimation(0, false);
  // Closing compares against this, so switching to another variation and back again sends no
  // event.
  variationIndexAtStart = object.visualObject.ownedVariationIndex();
}

void VariationPanel::OnBackgroundClick() {
  // The screen's refresh hands the marker to another object.
  const VisualObjectBehaviour& object = *uiItem->visualObjectBehaviour;
  NXUtil::Hide(this);
  screen->VariationPanelCallback_OnClosed(*this);
  if (object.visualObject.ownedVariationIndex() != variationIndexAtStart) {
    Analytics::RoomItemChangedEvent(screen->DescribeForAnalytics(object)).Send();
  }
}

void VariationPanel::LineUpButtons() {
  VisualObjectBehaviour& object = *uiItem->visualObjectBehaviour;
  const int count = static_cast<int>(object.variations.size());
  const float pitch = buttonPool.templateWidth() + buttonPadding;
  // The pool is emptied, refilled from its start and then told to hide the rest, so buttons of an
  // object with more variations don't linger.
  buttonPool.Clear();
  for (int i = 0; i < count; ++i) {
    auto& button = *buttonPool.Next<VariationButton>(true);
    // Centres the row on 0: with a spacing of 180, three buttons stand at -180, 0 and 180, and two
    // at -90 and 90.
    button.gameObject().SetLocalPosition({pitch * static_cast<float>(2 * i - count + 1) / 2, 0, 0});
    button.Init(*this, object, i);
  }
  buttonPool.HideNotUsed();
}

}  // namespace rivetta
