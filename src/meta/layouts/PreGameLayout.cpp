/*
 * Builds the dialog that comes before a level: a heading by difficulty, the goals, and a lower
 * strip for boosters or a reward. PreGameDialog gets handles, pools and styles from here, and its
 * styles pick which of the overlapping sections are seen. Goal rows and booster toggles are pool
 * templates, each built once by a callback and complete with a look for whatever they may have to
 * show. Two side pieces, a message plate and the ranked boosters, mirror each other across the
 * dialog.
 */
#include "meta/layouts/EconomyLayouts.h"
#include "meta/layouts/LayoutParts.h"
#include "meta/pregame/PreGameDialog.h"
#include "meta/pregame/PreGameDialogBoosterItem.h"
#include "meta/pregame/PreGameDialogGoalsItem.h"
#include "meta/pregame/RankedBoostersContainer.h"
#include "meta/pregame/RankedBoostersLayout.h"

namespace rivetta {

using namespace theme;

namespace {

constexpr Vec2 boosterToggleSize{136, 136};
constexpr float boosterToggleGap = 28;
// Sets the number of locked hollows and the width of the strip, but does not limit the pool of
// toggles. A fourth toggle would run past the strip.
constexpr int boosterPlaces = 3;

// Builds the template of the goals pool. The template comes without a place of its own, so the
// size has to be applied here first.
void LayOutGoalRow(GameObject& object) {
  Center({104, 120}).ApplyTo(object);
  auto& row = object.AddComponent<PreGameDialogGoalsItem>();
  GameObject& look = Box(object, "Look");
  row.genericIconWithText = {look, Picture(look, "Icon", "board/chip_any", Top({92, 92}, {0, 4})),
                             Text(look, "Count", "", Outlined(38, Tint::Cream), BottomStrip(44))};
  row.widgetsToHide = {look};
}

// Adds the look of one booster type to a toggle. A toggle carries a look for each type, so a
// pooled copy can stand for whichever booster it is given without being rebuilt.
void AddBoosterLook(PreGameDialogBoosterItem& toggle, GameObject& face, NXMatch3::BoosterType type) {
  GameObject& look = Box(face, EnumName(type));
  toggle.widgetsToHide.emplace_back(look);
  toggle.namedSprites.push_back({type, NXMatch3::BoosterConfig::BoosterToChipType(type)});
  // This refers to the element just pushed, so it must be taken after the push and not kept beyond
  // this call, as the next push_back may move the elements.
  PreGameDialogBoosterItemVisualConfig& config = toggle.namedSprites.back().visualConfig;
  config.visual = look;
  config.image = Picture(look, "Icon", BoosterIcon(type), Center({100, 100}, {0, 5}));
  config.label = Badge(look, "Owned", "", Tint::Coral, BottomRight({66, 44}, {-12, -8}));
  // The label sits inside its badge, so the parent is what has to be shown and hidden. Hiding the
  // label alone would leave an empty badge.
  GameObject& count = *config.label->gameObject().parent();
  GameObject& plus = AddPlusSign(look, BottomRight({50, 50}, {-10, -10}));
  // The owned count and the plus share a corner, so both start hidden and the two styles below
  // show one or the other.
  config.hideAtStart = {count, plus};
  config.ownedStyle.Show(count);
  config.notOwnedStyle.Show(plus);
  // Each type adds its own entry to the toggle's two styles, so one change of state recolours the
  // icons of all looks: full white when active, 55% opaque when not.
  toggle.activeStyle.styleChanges.push_back({config.image, colors::white});
  toggle.notActiveStyle.styleChanges.push_back({config.image, colors::white.WithAlpha(0.55f)});
}

void LayOutBoosterToggle(GameObject& object) {
  Center(boosterToggleSize).ApplyTo(object);
  auto& toggle = object.AddComponent<PreGameDialogBoosterItem>();
  Button& button = MakeButton(object);
  button.onClick.Connect(toggle, &PreGameDialogBoosterItem::ButtonCallback_OnClick);
  GameObject& face = FaceOf(button);
  Picture(face, "Card", "ui/card", Fill());
  toggle.activeImage = Picture(face, "Chosen", "ui/card_selected", Fill());
  for (const auto& booster : enumValues<NXMatch3::BoosterType>) AddBoosterLook(toggle, face, booster.value);
  // The tick is a child of the chosen card, so it comes and goes with activeImage and needs no
  // style of its own.
  Arrive(Picture(toggle.activeImage->gameObject(), "Tick", "ui/icons/tick", TopLeft({52, 52}, {-14, -14}))
             .gameObject(),
         Arrival::Pop);
  toggle.arrowAnimation =
      Picture(object, "Arrow", "ui/icons/arrow", TopLeft({48, 48}, {-8, -18})).gameObject();
  KeepMoving(*toggle.arrowAnimation, Idling::Bob);
}

// Puts three ribbons in the same place, one for each difficulty, and registers each for hiding as
// it is tied to its style. An empty warning leaves the badge out, as for the normal look.
void AddDifficultyLooks(PreGameDialog& dialog, GameObject& panel) {
  GameObject& title = Box(panel, "Heading", Top({520, 104}, {0, -30}));
  const auto add = [&](VisualStyleSet& style, std::string name, Tint tint, const std::string& warning) {
    GameObject& look = Box(title, std::move(name));
    Ribbon(look, "Ribbon", "", tint, Fill());
    if (!warning.empty()) Badge(look, "Warning", warning, tint, Top({190, 42}, {0, -30}));
    dialog.levelDifficultyWidgets.emplace_back(look);
    style.Show(look);
  };
  add(dialog.normalDifficultySlyle, "Normal", Tint::Green, "");
  add(dialog.hardDifficultySlyle, "Hard", Tint::Coral, "Hard");
  add(dialog.nightmareDifficultySlyle, "Nightmare", Tint::Purple, "Nightmare");
  // One label serves all three ribbons. It hangs from the heading and not from a look, so hiding a
  // look does not hide the stage name.
  dialog.stageNameLabel = Text(title, "StageName", "", Outlined(46, Tint::Cream), Fill(60, 34, 60, 7));
}

// The caption also becomes the name of the section's object.
GameObject& AddDialogSection(GameObject& content, const std::string& caption, const Place& place) {
  GameObject& section = Box(content, caption, place);
  Text(section, "Caption", caption, Heading(30, palette::softInk), TopStrip(38));
  return section;
}

// Boosters unlock in their order, so the toggles cover the locked places from the left.
GameObject& AddBoosterSection(PreGameDialog& dialog, GameObject& content, const Place& place) {
  GameObject& section = AddDialogSection(content, "Boosters", place);
  // Each place counts with a gap and the last gap is taken off: 3 * (136 + 28) - 28 = 464 wide.
  // Both rows use this strip, which is what lines the toggles up with the hollows.
  const Place strip = Bottom(
      {boosterPlaces * (boosterToggleSize.x + boosterToggleGap) - boosterToggleGap, boosterToggleSize.y});
  GameObject& locked = Row(section, "Locked", boosterToggleGap, strip);
  for (int i = 0; i < boosterPlaces; ++i) {
    GameObject& hollow =
        Picture(Box(locked, "Place", Center(boosterToggleSize)), "Hollow", "ui/inset", Fill(9)).gameObject();
    Picture(hollow, "Lock", "ui/icons/lock", Center({60, 60}), colors::white.WithAlpha(0.6f));
  }
  GameObject& toggles = Row(section, "Toggles", boosterToggleGap, strip);
  // Starts the toggles at the left edge. Were they centred, two toggles would lie between the
  // hollows instead of covering the first two.
  toggles.GetComponent<LayoutGroup>()->alignment.x = 0;
  SetUpPool(dialog.boostersPool, toggles, "Booster", LayOutBoosterToggle);
  return section;
}

// Answers the label beside the prize.
Label& AddRewardSection(GameObject& content, const std::string& name, std::string_view prize,
                        std::string text, const Place& place) {
  // The prize spans 30 to 170 from the left, so the text starts at 200 to stay clear of it.
  GameObject& section = Box(content, name, place);
  Sunburst(section, Left({230, 230}, {-15, -8}));
  KeepMoving(Picture(section, "Prize", prize, Left({140, 140}, {30, -8})).gameObject(), Idling::Sway);
  return Text(section, "Text", std::move(text), Wrapping(Heading(36)), Fill(200, 6, 16, 22));
}

// A plate beside the boosters, across the dialog from the win streak's.
Label& AddMessagePlate(GameObject& layer) {
  GameObject& plate = Panel(layer, "Message", Surface::Plate, Center({280, 170}, {-482, -110})).gameObject();
  Arrive(plate, Arrival::FromLeft, 0.15f);
  return Text(plate, "Text", "", Wrapping(Outlined(28)), Fill(26, 22, 26, 24));
}

}  // namespace

// Fills the frame from top to bottom, then wires the styles once each section exists, because they
// refer to the objects made here.
void LayOutPreGameDialog(GameObject& layer) {
  auto& dialog = layer.AddComponent<PreGameDialog>();
  const DialogParts frame = DialogFrame(layer, "", {660, 570});
  frame.panel.rect().SetAnchoredPosition({0, -12});
  AddDifficultyLooks(dialog, frame.panel);
  CloseButton(frame.panel).onClick.Connect(dialog, &PreGameDialog::ButtonCallback_Hide);
  Button& play = TextButton(frame.buttons, "Play", "Play", Tint::Green, Center({300, 96}));
  play.onClick.Connect(dialog, &PreGameDialog::ButtonCallback_OnPlayButtonClicked);
  KeepMoving(play.gameObject(), Idling::Pulse, 0.7f);

  GameObject& goals = AddDialogSection(frame.content, "Goals", TopStrip(186));
  GameObject& tray = Picture(goals, "Tray", "ui/inset", BottomStrip(144)).gameObject();
  SetUpPool(dialog.goalsPool, Row(tray, "Row", 6, Fill()), "Goal", LayOutGoalRow);

  // Boosters, both promises and the need section all take this one place, so a state should show
  // just one of them.
  const Place lowerHalf = BottomStrip(184, 14);
  GameObject& boosters = AddBoosterSection(dialog, frame.content, lowerHalf);
  // Turns the label that AddRewardSection answers into its section, since the promises have fixed
  // text and only their visibility changes. The need section keeps its label, because its text is
  // set later.
  const auto addPromise = [&](const std::string& name, std::string_view prize, std::string text) {
    return AddRewardSection(frame.content, name, prize, std::move(text), lowerHalf).gameObject().parent();
  };
  GameObject* star = addPromise("Reward", "ui/prizes/star", "Win the level\nto earn a star!");
  GameObject* cash = addPromise("CashReward", "ui/prizes/cash", "Win the level\nto earn cash!");
  Label& need = AddRewardSection(frame.content, "Need", "ui/prizes/cash", "", lowerHalf);
  Label& message = AddMessagePlate(layer);
  // The same message has two homes: the lower half when it replaces the boosters, and the side
  // plate when the boosters are on show.
  dialog.cashNeededText = {need, message};
  // Holds every object that the six styles below show. A new section shown by a style belongs here
  // too, or it would remain after a change of state.
  dialog.widgetsToHide = {
      goals, boosters, star, cash, need.gameObject().parent(), message.gameObject().parent()};
  dialog.collectableGoalStyle.Show(goals);
  dialog.starStyle.Show(*star);
  dialog.cashStyle.Show(*cash);
  dialog.cashNeededStyle.Show(need.gameObject().parent());
  dialog.boostersStyle.Show(boosters);
  dialog.boostersCashNeededStyle.Show(message.gameObject().parent());

  // The ranked row is not among widgetsToHide, so the styles above leave it alone.
  dialog.rankedBooster = AddRankedBoostersRow(layer, Center(rankedBoostersSize, {482, -110}));
  Arrive(dialog.rankedBooster->gameObject(), Arrival::FromRight, 0.15f);
}

}  // namespace rivetta
