/*
 * Builds the panel on which a card is dragged to a target to confirm a purchase. One builder makes
 * the root, the panel component and the target, then passes the panel to helpers that add the
 * target's look, the arrow and the card and store them in its fields. The order counts: the
 * target's ring goes into `dragTarget` and the arrow's bob into `dragButton`, so each of those has
 * to exist first.
 */
#include "engine/particles/Trail.h"
#include "engine/render/Sprite.h"
#include "meta/drag/ConfirmPurchasePanel.h"
#include "meta/drag/DragButton.h"
#include "meta/drag/DragTarget.h"
#include "meta/layouts/HomeWidgets.h"
#include "meta/layouts/LayoutParts.h"

namespace rivetta {

using namespace theme;

namespace {

// Needs `panel.dragTarget` to be set. The highlight is one object under two fields, so what is
// done to it through one shows through the other.
void AddDropTarget(ConfirmPurchasePanel& panel, GameObject& parent) {
  GameObject& highlight = Box(parent, "Highlight", Center({290, 290}));
  Sunburst(highlight, Fill(), Color::Hex(0x9cf05a));
  Picture(highlight, "Ring", "ui/ring", Center({190, 190}), Color::Hex(0xc8ff8a));
  panel.backgroundSelected = panel.selectorTransform = highlight;
  panel.dragTarget->image = Picture(parent, "Ring", "ui/prizes/drop_target", Center({150, 150}));
  KeepMoving(panel.dragTarget->image->gameObject(), Idling::Spin);
  panel.iconSprites.push_back({"", Sprite::Find("ui/icons/star"), panel.dragTarget->image->sprite()});
}

// Answers what bobs.
GameObject& AddDragArrow(ConfirmPurchasePanel& panel, GameObject& parent) {
  // Two nested objects of no size: the panel holds the outer one and the drag button the inner
  // one, so each can move the arrow without undoing the other.
  panel.arrowTransform = Box(parent, "Arrow", Center({0, 0}));
  GameObject& bob = Box(*panel.arrowTransform, "Bob", Center({0, 0}));
  Picture(bob, "Picture", "ui/icons/arrow", Center({76, 76}, {0, -140}))
      .gameObject()
      .SetLocalRotation(Euler(0, 0, 180));
  return bob;
}

void AddDragCard(ConfirmPurchasePanel& panel, GameObject& parent) {
  constexpr Vec2 size{190, 136};
  // `Home` marks the card's place. The card is its child and has the same 190 by 136, so it starts
  // exactly over it.
  panel.dragSourceRectTransform = Box(parent, "Home", Center(size));
  GameObject& card = HitArea(*panel.dragSourceRectTransform, "Card", Center(size));
  panel.dragButton = card.AddComponent<DragButton>();

  panel.trailRenderer = panel.dragButton->trailRenderer = AddDragTrail(card);

  // All that is seen of the card hangs from this face inside the hit area, so an offset of the
  // face leaves the area where it is.
  GameObject& face = Picture(card, "Face", "ui/card_gold", Fill()).gameObject();
  panel.dragButton->offsetTransform = face;
  panel.dragSourceItemNameText = Text(face, "Name", "", Wrapping(Heading(28)), Fill(14, 68, 14, 8));
  GameObject& price = Row(face, "Price", 4, BottomStrip(56, 16));
  Picture(price, "Star", "ui/icons/star", Center({58, 58}));
  panel.dragSourcePriceText = Text(price, "Cost", "", Outlined(40, Tint::Gold), Center({40, 52}));
  panel.dragSourcePriceText->SetFit(TextFit::Width);
}

}  // namespace

ConfirmPurchasePanel& AddConfirmPurchasePanel(GameObject& parent) {
  GameObject& object = parent.AddChild("ConfirmPurchase", [](GameObject& root) {
    Fill().ApplyTo(root);
    auto& panel = root.AddComponent<ConfirmPurchasePanel>();
    panel.distanceOfSourceFromTarget = 290;
    TapArea(root, "Background").onClick.Connect(panel, &ConfirmPurchasePanel::OnBackgroundClicked);
    panel.constrainRect = Box(root, "Bounds", Fill(24));
    GameObject& target = Box(root, "Target", Center({150, 150}));
    panel.dragTarget = target.AddComponent<DragTarget>();
    GameObject& scaled = Box(target, "Scaled");
    panel.scaleParent = scaled;
    AddDropTarget(panel, scaled);
    GameObject& arrowBob = AddDragArrow(panel, scaled);
    AddDragCard(panel, scaled);
    panel.dragButton->arrowOffsetTransform = arrowBob;
    root.SetActive(false);
  });
  return *object.GetComponent<ConfirmPurchasePanel>();
}

}  // namespace rivetta
