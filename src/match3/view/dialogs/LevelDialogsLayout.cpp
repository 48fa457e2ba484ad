/*
 * Builds the widget trees of three dialogs in code and wires them up. Each LayOut function adds
 * the dialog's component to the layer, fills a frame, hands the component the parts it will change
 * later, and connects the buttons to its methods. The out-of-moves and exit dialogs share
 * AddOpenGoals and AddStreakWarning, so a change to either helper shows in both.
 */
#include "match3/view/dialogs/LevelDialogsLayout.h"

#include "app/theme/Theme.h"
#include "match3/view/dialogs/BuyPowerupDialog.h"
#include "match3/view/dialogs/ExitGameConfirmDialog.h"
#include "match3/view/dialogs/OutOfMovesDialog.h"
#include "match3/view/hud/HudLayout.h"
#include "meta/pregame/RankedBoostersContainer.h"
#include "meta/pregame/RankedBoostersLayout.h"

namespace rivetta::NXMatch3 {

namespace {

using namespace theme;

constexpr Vec2 prizeSize{112, 112};
constexpr Vec2 exitDialogSize{640, 440};
// The life line at the foot of the exit dialog, and the room above it.
constexpr float lifeCostHeight = 84;
constexpr float lifeCostGap = 20;

// The pool is given both the row and the tile template made in it, and must have them before the
// dialog shows its goals.
void AddOpenGoals(GameObject& content, const std::string& caption, ComponentPool& pool) {
  Text(content, "Caption", caption, Body(26), TopStrip(36));
  GameObject& well = Panel(content, "Well", Surface::Inset, TopStrip(124, 42)).gameObject();
  pool.parent = Row(well, "Goals", 18, Fill());
  pool.templateObject = pool.parent->AddTemplate("Goal", [](GameObject& tile) { LayOutGoalTile(tile, 96); });
}

// What giving up would forfeit, beside the dialog.
RankedBoostersContainer& AddStreakWarning(GameObject& layer) {
  // The box is what slides in. The row has the same size and sits centred inside it, so it moves
  // along.
  GameObject& spot = Box(layer, "Streak", Left(rankedBoostersSize, {16, 0}));
  Arrive(spot, Arrival::FromLeft, 0.15f);
  return AddRankedBoostersRow(spot, Center(rankedBoostersSize));
}

void LayOutOfferedPowerup(GameObject& tile) {
  Center(prizeSize).ApplyTo(tile);
  auto& row = tile.AddComponent<OutOfMovesDialogPowerup>();
  tile.AddComponent<Image>(SpriteOf(Surface::GoldCard));
  Image& icon = Picture(tile, "Icon", "", Fill(12));
  // One picture serves all the powerup types, so hiding it and showing the matching entry act on
  // the same object. Init hides it first, so a type missing from the list below would show its
  // count and no picture.
  row.widgetsToHide = {icon.gameObject()};
  using enum ChipType;
  for (ChipType type : {Bomb, HorizontalRocket, VerticalRocket, DiscoBall, SeekingMissle}) {
    row.powerups.push_back({type, icon.gameObject(), icon});
  }
  row.countLabel = Badge(tile, "Count", "", Tint::Coral, BottomRight({58, 42}, {-10, -6}));
}

}  // namespace

void LayOutOutOfMovesDialog(GameObject& layer) {
  auto& dialog = layer.AddComponent<OutOfMovesDialog>();
  const DialogParts frame = DialogFrame(layer, "Out of moves!", {660, 530});
  AddOpenGoals(frame.content, "So close! You still need:", dialog.goalsPool);

  Text(frame.content, "Pitch", "Keep playing with:", Body(26), TopStrip(36, 186));
  GameObject& offer = Row(frame.content, "Offer", 18, TopStrip(prizeSize.y, 230));
  GameObject& moves = Panel(offer, "Moves", Surface::Plate, Center({150, prizeSize.y + 6})).gameObject();
  KeepMoving(moves, Idling::Pulse);
  dialog.movesCounterLabel = Text(moves, "Count", "", Headline(56), Center({120, 62}, {0, 16}));
  Text(moves, "Caption", "Moves", Heading(23, palette::cream), BottomStrip(28, 22));
  // Formatted when the dialog opens: 5 moves give "+5". Without the {0} the number would not
  // appear.
  dialog.movesCountFormat = "+{0}";
  dialog.powerupsPool.parent = offer;
  dialog.powerupsPool.templateObject = offer.AddTemplate("Powerup", LayOutOfferedPowerup);

  TextButton(frame.buttons, "GiveUp", "Give up", Tint::Coral, Center({200, buttonSize.y}))
      .onClick.Connect(dialog, &OutOfMovesDialog::OnNotBuyClicked);
  Button& buy = TextButton(frame.buttons, "Buy", "", Tint::Green, Center({340, buttonSize.y}));
  buy.onClick.Connect(dialog, &OutOfMovesDialog::OnBuyClicked);
  // The caption starts empty because the price is known only once an offer is shown.
  dialog.buttonLabel = CaptionOf(buy);
  // The icon's markup goes through the same formatting as the price, so a brace in it would be
  // read as a field.
  dialog.playButtonFormat = "Play on  {0} " + InlineIcon("coin");

  dialog.coinsLabel = Counter(layer, "Coins", "ui/icons/coin", TopRight({190, 56}, {26, 26}));
  // The label is only one part of the counter, so its parent is animated, to bring in the icon and
  // the number together.
  Arrive(*dialog.coinsLabel->gameObject().parent(), Arrival::FromTop);
  dialog.rankedBoosters = AddStreakWarning(layer);
}

void LayOutExitGameConfirmDialog(GameObject& layer) {
  auto& dialog = layer.AddComponent<ExitGameConfirmDialog>();
  const DialogParts frame = DialogFrame(layer, "Leave the level?", exitDialogSize);
  AddOpenGoals(frame.content, "You still need:", dialog.goalItemsPool);

  GameObject& cost = Row(frame.content, "Cost", 12, BottomStrip(lifeCostHeight));
  Picture(cost, "Heart", "ui/icons/heart_broken", Center({76, 76}));
  // The width is given as 0 because the fit takes it from the text.
  Text(cost, "Label", "You will lose a life.", Heading(30), Center({0, 50})).SetFit(TextFit::Width);
  dialog.lifeCost = cost;
  dialog.panel = frame.panel;
  dialog.heightWithLifeCost = exitDialogSize.y;
  // Both heights derive from exitDialogSize, so resizing the frame keeps them in step. Here the
  // life line and its gap come off: 440 - 84 - 20 = 336.
  dialog.heightWithoutLifeCost = exitDialogSize.y - lifeCostHeight - lifeCostGap;

  TextButton(frame.buttons, "Quit", "Quit", Tint::Coral, Center(buttonSize))
      .onClick.Connect(dialog, &ExitGameConfirmDialog::ButtonCallback_OnQuit);
  // The close button answers false and stays in the level, while Quit answers true.
  CloseButton(frame.panel).onClick.Connect(dialog, &ExitGameConfirmDialog::ButtonCallback_OnExit);
  dialog.rankedContainer = AddStreakWarning(layer);
}

void LayOutBuyPowerupDialog(GameObject& layer) {
  auto& dialog = layer.AddComponent<BuyPowerupDialog>();
  const DialogParts frame = DialogFrame(layer, "Powerup", {580, 480}, Tint::Teal);
  dialog.titleLabel = frame.title;

  GameObject& picture = Box(frame.content, "Picture", Top({220, 220}, {0, -4}));
  Sunburst(picture, Fill(-24));
  // Unlike the tile in the out-of-moves offer, this dialog has a separate icon for each type, all
  // stacked on one spot. Each icon must go in both lists: left out of widgetsToHide, it would stay
  // on view together with the chosen one.
  for (PowerupType type : allPowerupTypes) {
    GameObject& icon = AddPowerupIcon(picture, type, Center({168, 168})).gameObject();
    KeepMoving(icon, Idling::Sway);
    dialog.widgetsToHide.emplace_back(icon);
    dialog.icons.powerups.push_back({type, icon});
  }
  dialog.quantityLabel = Badge(picture, "Quantity", "", Tint::Coral, BottomRight({88, 62}, {-14, 14}));
  dialog.descriptionLabel = Text(frame.content, "Description", "", Body(), BottomStrip(88));

  Button& buy = TextButton(frame.buttons, "Buy", "", Tint::Green, Center({280, buttonSize.y}));
  buy.onClick.Connect(dialog, &BuyPowerupDialog::ButtonCallback_OnPressed);
  // The button's own caption is left empty and a row on its face takes its place. The price is a
  // label of its own, so it can change without touching the verb, and it borrows the caption's
  // style to match. Its width follows its digits, which keeps the coin beside them.
  GameObject& line = Row(FaceOf(buy), "Line", 10, Fill(0, 16, 0, 2));
  Text(line, "Verb", "Buy ", CaptionOf(buy).style(), Center({0, 60})).SetFit(TextFit::Width);
  dialog.priceLabel = Text(line, "Price", "", CaptionOf(buy).style(), Center({0, 60}));
  dialog.priceLabel->SetFit(TextFit::Width);
  Picture(line, "Coin", "ui/icons/coin", Center({46, 46}));
  CloseButton(frame.panel).onClick.Connect(dialog, &BuyPowerupDialog::ButtonCallback_OnHide);
}

}  // namespace rivetta::NXMatch3
