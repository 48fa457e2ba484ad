/*
 * Builds the button that marks a spot on the car, and three sheets: choosing a variation, dragging
 * a piece to its place, and spraying. The sheets are created switched off, get their controller,
 * and are then filled by helpers that write widgets into the controller's fields. Some helpers
 * read fields that earlier steps have set, so the order of the calls matters. Each `Add` function
 * returns its controller with the sheet still hidden.
 */
#include <utility>

#include "app/theme/Theme.h"
#include "car/format/SceneFile.h"
#include "car/layouts/CarLayouts.h"
#include "car/screen/CarDragButton.h"
#include "car/screen/CarDragTarget.h"
#include "car/screen/CarVariantInteractionButton.h"
#include "car/screen/CarVariationButton.h"
#include "car/screen/CarVariationPanel.h"
#include "car/spray/CarSprayTool.h"
#include "car/spray/CarSprayToolTarget.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/Trail.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/ClipMask.h"
#include "engine/ui/ScrollView.h"
#include "meta/layouts/LayoutParts.h"

namespace rivetta {

using namespace theme;

namespace {

// The sheet is off before anything is added, so its contents are built under an inactive parent.
// Showing it is left to whoever holds the returned controller.
GameObject& HiddenSheet(GameObject& parent, std::string name) {
  GameObject& sheet = Box(parent, std::move(name));
  sheet.SetActive(false);
  return sheet;
}

// Needs `buyButtonContanier` to be set. The message box has no size and sits 40 above the spot, so
// scaling it makes the bubble grow out of that point. The bubble's lower edge ends up 40 + 74 - 58
// = 56 above the spot, clear of the button, which reaches 32.
void AddInfoBubble(CarVariantInteractionButton& button) {
  button.messageTransform = Box(*button.buyButtonContanier, "Message", Center({0, 0}, {0, 40}));
  Image& bubble = Panel(*button.messageTransform, "Bubble", Surface::Bubble, Center({340, 116}, {0, 74}));
  // The bubble takes no touches, so it does not block what lies behind it.
  bubble.raycastTarget = false;
  Picture(bubble.gameObject(), "Tail", "ui/bubble_tail", Bottom({44, 32}, {0, -18}));
  button.messageLabel = Text(bubble.gameObject(), "Text", "", Body(23), Fill(24, 22, 24, 12));
}

// Both kinds of choice share the size, button and click wiring here and differ just in what they
// draw on the returned face.
GameObject& MakeChoiceButton(CarVariationButton& choice, float size) {
  Center(Vec2(size)).ApplyTo(choice.gameObject());
  Button& button = MakeButton(choice.gameObject());
  button.onClick.Connect(choice, &CarVariationButton::OnClick);
  return FaceOf(button);
}

void LayOutVariationChoice(GameObject& object) {
  auto& choice = object.AddComponent<CarVariationButton>();
  GameObject& face = MakeChoiceButton(choice, 108);
  choice.image = Picture(face, "Card", "ui/card", Fill(4));
  choice.selectedMark = Picture(face, "Selected", "ui/card_gold", Fill()).gameObject();
  choice.topImage = Picture(face, "Item", "", Center({76, 76}, {0, 4}));
}

// Uses the same component as a variation, but `image` is the swatch to be tinted and not a card
// behind an item, and `topImage` is not assigned.
void LayOutColorChoice(GameObject& object) {
  auto& choice = object.AddComponent<CarVariationButton>();
  GameObject& face = MakeChoiceButton(choice, 64);
  // The rim is 64 - 2 = 62 across and the colour 64 - 8 = 56, which leaves an ink ring 3 wide that
  // keeps pale colours visible.
  Picture(face, "Rim", "ui/circle", Fill(1), palette::ink);
  choice.image = Picture(face, "Color", "ui/circle", Fill(4));
  Picture(face, "Gloss", "ui/glow", Center({38, 38}, {-9, 11}), colors::white.WithAlpha(0.55f));
  choice.selectedMark = Picture(face, "Selected", "ui/icons/tick", BottomRight({34, 34})).gameObject();
}

void AddColorRow(CarVariationPanel& panel, GameObject& parent) {
  // The row hangs above the tray: its top is 98 over the tray's edge and it is 64 high, so a gap
  // of 34 remains for the bubble's border and its tail.
  GameObject& row = Box(parent, "Colors", Top({620, 64}, {0, -98}));
  panel.variationPanel = row;
  panel.maxWidthContanier = Box(row, "Limits");
  // The frame starts one swatch wide. The bubble and the list both fill it, so a new width for
  // `variationContainer` carries through to both.
  GameObject& frame = Box(row, "Frame", Center({64, 64}));
  panel.variationContainer = frame;
  Panel(frame, "Bubble", Surface::Bubble, Fill(-22, -20, -22, -14));
  // The tail belongs to the row and not to the frame, so it can be placed along the row whatever
  // the frame's width is.
  panel.variationPanelConnectorToButton =
      Picture(row, "Tail", "ui/bubble_tail", Bottom({44, 32}, {0, -38})).gameObject();

  const ScrollView& colors = ScrollArea(frame, "View", Scrolling::Horizontal, Fill());
  SetUpPool(panel.variationButtonPool, *colors.content, "Color", LayOutColorChoice);
}

// `scaleParent` and `dragTarget` must be set before this call.
void AddPieceTarget(CarConfirmPurchase& widget) {
  GameObject& scaled = *widget.scaleParent;
  widget.backgroundSelected = Sunburst(scaled, Center({240, 240}), Color::Hex(0x9cf05a));
  Image& ring = Picture(scaled, "Ring", "ui/prizes/drop_target", Center({112, 112}));
  widget.dragTarget->image = ring;
  KeepMoving(ring.gameObject(), Idling::Spin);

  // The arrow has two nested boxes, so one can be placed or turned while the other is offset
  // within it. The picture lies 100 from their centre, so turning the outer box swings it around
  // the target at that distance.
  widget.arrowTransform = Box(scaled, "Arrow", Center({0, 0}));
  GameObject& bob = Box(*widget.arrowTransform, "Bob", Center({0, 0}));
  Picture(bob, "Picture", "ui/icons/arrow", Center({62, 62}, {0, -100}))
      .gameObject()
      .SetLocalRotation(Euler(0, 0, 180));
}

// Has to follow `AddPieceTarget`, since it looks up the "Bob" box under `arrowTransform`. The
// piece is a child of "Home", so moving the piece leaves its starting place where it was.
void AddPieceButton(CarConfirmPurchase& widget) {
  widget.dragSourceRectTransform = Box(*widget.scaleParent, "Home", Center({0, 0}));
  GameObject& object = HitArea(*widget.dragSourceRectTransform, "Piece", Center({124, 124}));
  widget.dragButton = object.AddComponent<CarDragButton>();
  widget.dragButton->arrowOffsetTransform = widget.arrowTransform->Find("Bob");
  // The widget and the button share one trail.
  widget.trailRenderer = widget.dragButton->trailRenderer = AddDragTrail(object);

  // The face is smaller than its touch area, 108 against 124, which gives the finger a margin of 8
  // on each side.
  GameObject& face = Picture(object, "Face", "ui/buttons/round_gold", Center({108, 108})).gameObject();
  widget.dragButton->offsetTransform = face;
  Picture(face, "Icon", "ui/icons/hand", Center({70, 70}, {0, 5}));
  widget.dragSourceItemNameText =
      Text(face, "Name", "", Outlined(28, Tint::Gold), Bottom({260, 38}, {0, -28}));
}

void AddSprayGauge(CarSprayTool& tool) {
  GameObject& gauge = Panel(tool.gameObject(), "Gauge", Surface::Plate, Top({520, 92}, {0, 14})).gameObject();
  Arrive(gauge, Arrival::FromTop);
  // The bar is shifted by 22 to make room for the icon. It starts (520 - 420) / 2 + 22 = 72 from
  // the left, and the icon reaches 104 - 22 = 82, so they overlap by 10. "Bar" is also the name
  // that the next line looks up.
  tool.fillImage = ProgressBar(gauge, "Bar", Tint::Green, Center({420, 46}, {22, 2}));
  tool.fillText = Text(*gauge.Find("Bar"), "Share", "", Outlined(30, Tint::Green), Fill(0, 3, 0, 0));
  Picture(gauge, "Icon", "ui/icons/paint", Left({104, 104}, {-22, 6}));
}

void AddSprayHandle(CarSprayTool& tool) {
  GameObject& object = HitArea(tool.gameObject(), "Handle", Center({240, 240}));
  auto& handle = object.AddComponent<CarSprayToolTarget>();
  tool.sprayTool = handle;
  // This box hangs from the sheet and not from the handle, so dragging the handle does not carry
  // it along.
  handle.sizeOffsetTransform = Box(tool.gameObject(), "StreamOffset", Center({130, 0}));
  handle.sprayParticleSystem = AddParticles(Box(object, "Mist", Center({0, 0})), "cars/handle_mist");

  GameObject& idle = Box(object, "Idle");
  KeepMoving(Picture(idle, "Ring", "ui/ring", Center({230, 230}), palette::brass).gameObject(), Idling::Pulse,
             2);
  KeepMoving(Picture(idle, "Hand", "ui/icons/hand", Center({90, 90}, {78, -82})).gameObject(), Idling::Pulse,
             3);
  Text(idle, "Hint", "Hold and drag", Outlined(30, Tint::Gold), Center({260, 40}, {0, 142}));
  GameObject& held =
      Picture(object, "Held", "ui/glow", Center({120, 120}), colors::white.WithAlpha(0.2f)).gameObject();
  // Both looks are in the list of things to hide, and each style names the one that it shows. A
  // new look needs an entry in both places, while the mist is in neither and is not switched by
  // them.
  handle.widgetsToHide = {idle, held};
  handle.notPressedStyle.Show(idle);
  handle.pressedStyle.Show(held);
}

}  // namespace

void LayOutWorldButton(GameObject& object) {
  auto& button = object.AddComponent<CarVariantInteractionButton>();
  // The spot holds the button and the message side by side. The alpha group is on the button
  // alone, so fading the button leaves the message readable.
  button.buyButtonContanier = Box(object, "Spot", Center({0, 0}));
  GameObject& canvas = Box(*button.buyButtonContanier, "Button", Center({64, 64}));
  button.buttonCanvas = canvas.AddComponent<AlphaGroup>();
  Button& press = MakeButton(canvas);
  press.onClick.Connect(button, &CarVariantInteractionButton::ButtonCallback_OnClick);

  GameObject& face = FaceOf(press);
  Picture(face, "Plate", "ui/buttons/round_cream", Fill());
  // The task look is one box that can be switched as a whole. Its gold plate reaches 7 past the
  // cream one on each side, so the cream plate need not be hidden.
  button.taskStyle = Box(face, "Task");
  KeepMoving(
      Picture(*button.taskStyle, "Halo", "ui/glow", Fill(-38), palette::brass.WithAlpha(0.8f)).gameObject(),
      Idling::Pulse, 5);
  Picture(*button.taskStyle, "Plate", "ui/buttons/round_gold", Fill(-7));
  button.spriteImage = Picture(face, "Icon", "", Center({44, 44}, {0, 4}));
  button.defaultImage = Picture(face, "Default", "cars/icons/info", Center({44, 44}, {0, 4})).gameObject();
  AddInfoBubble(button);
}

CarVariationPanel& AddCarVariationPanel(GameObject& parent) {
  GameObject& sheet = HiddenSheet(parent, "Variations");
  auto& panel = sheet.AddComponent<CarVariationPanel>();
  panel.buttonPadding = 10;
  Button& background = TapArea(sheet, "Background");
  // A tap beside the tray and the tick button below run the same handler, so both ways out behave
  // alike.
  background.onClick.Connect(panel, &CarVariationPanel::OnBackgroundClick);
  panel.backgroundClickArea = background.gameObject();

  GameObject& tray = Panel(sheet, "Tray", Surface::Plate, Bottom({480, 146}, {0, 10})).gameObject();
  Arrive(tray, Arrival::FromBottom);
  panel.scroll = ScrollArea(tray, "View", Scrolling::Horizontal, Center({400, 112}, {0, 2}));
  // The content starts as large as the view and has its pivot in the middle, so a change of width
  // spreads evenly to both sides and a short list stays centred.
  Center({400, 112}).ApplyTo(*panel.scroll->content);
  panel.scroll->content->rect().SetPivot({0.5f, 0.5f});
  SetUpPool(panel.buttonPool, *panel.scroll->content, "Variation", LayOutVariationChoice);
  // The colours are a child of the tray and arrive together with it.
  AddColorRow(panel, tray);
  Sounding(IconButton(tray, "Done", "ui/glyphs/tick", Tint::Green, Right(iconButtonSize, {-46, 0})),
           SFXType::ButtonConfirm)
      .onClick.Connect(panel, &CarVariationPanel::OnBackgroundClick);
  return panel;
}

CarConfirmPurchase& AddCarConfirmPurchase(GameObject& parent) {
  GameObject& sheet = HiddenSheet(parent, "Drag");
  auto& widget = sheet.AddComponent<CarConfirmPurchase>();
  widget.distanceOfSourceFromTarget = 200;
  Button& background = TapArea(sheet, "Background");
  background.onClick.Connect(widget, &CarConfirmPurchase::OnBackgroundClicked);
  widget.backgroundClickArea = background.gameObject();

  // The order from here on is fixed: `AddPieceTarget` reads `dragTarget` and `scaleParent`, and
  // `AddPieceButton` reads the arrow that it creates. Target and piece both end up under
  // `scaleParent`, so one scale acts on both.
  GameObject& target = Box(sheet, "Target", Center({112, 112}));
  widget.dragTarget = target.AddComponent<CarDragTarget>();
  widget.scaleParent = Box(target, "Scaled");
  AddPieceTarget(widget);
  AddPieceButton(widget);
  return widget;
}

CarSprayTool& AddCarSprayTool(GameObject& parent) {
  GameObject& sheet = HiddenSheet(parent, "Spray");
  auto& tool = sheet.AddComponent<CarSprayTool>();
  // Against a drag, so that the view opens on the side that the finger is heading for.
  tool.viewportSpeed = {-320, -200, 0};
  tool.viewportBoundsY = 0.8f;
  tool.sandBlasterTemplate = AddPropTemplate(sheet, "blaster");
  // The aim is a child of the sheet, so it can be placed apart from the handle.
  tool.targetTransform =
      Picture(sheet, "Aim", "ui/ring", Center({44, 44}), colors::white.WithAlpha(0.7f)).gameObject();
  AddSprayHandle(tool);
  AddSprayGauge(tool);

  Button& finish = TextButton(sheet, "Finish", "Finish", Tint::Teal, BottomRight({180, 70}, {20, 18}));
  Arrive(finish.gameObject(), Arrival::FromRight, 1);
  Sounding(finish).onClick.Connect(tool, &CarSprayTool::ButtonCallback_OnFinish);
  return tool;
}

}  // namespace rivetta
