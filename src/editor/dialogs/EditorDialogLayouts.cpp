/*
 * Builds the widget trees of the editor's dialogs in code. A dialog's function adds its component
 * to the given layer, stores in its handles the widgets that the dialog changes later, and
 * connects the buttons to its methods. Parts that repeat, such as rows, goal cards and menu
 * panels, go to a pool as a function that fills one object. No state is kept here: the number of
 * rows, their contents and the changing texts come from the dialog once it is shown.
 */
#include "editor/dialogs/EditorDialogLayouts.h"

#include "editor/dialogs/ChipSettingRows.h"
#include "editor/dialogs/CountChangeDialog.h"
#include "editor/dialogs/LevelSettingsDialog.h"
#include "editor/dialogs/MenuDialog.h"
#include "editor/dialogs/SelectGoalDialog.h"
#include "match3/view/hud/GoalsPanelGoal.h"
#include "match3/view/hud/HudLayout.h"

namespace rivetta::NXMatch3 {
namespace {

using namespace theme;

// Shared by a menu's rows and its panel. MenuPanel::LocalPositionForIndex reads the panel's width
// as the sideways step to a sub-panel, so the two must stay equal for panels to sit edge to edge.
constexpr Vec2 menuRowSize{300, 46};

// Lighter than a dialog's dimmer, since the board behind it is what is being edited.
Button& AddVeil(GameObject& layer) {
  Button& veil = TapArea(layer, "Outside");
  Picture(veil.gameObject(), "Veil", "", Fill(), palette::dusk.WithAlpha(0.35f));
  return veil;
}

GameObject& AddCellMarker(GameObject& parent) {
  return Picture(parent, "Marker", "ui/ring", Center({84, 84}), palette::brass).gameObject();
}

void LayOutChipRow(GameObject& object) {
  using Row = LevelSettingsDialogChipPercent;
  object.rect().SetSize({520, 64});
  auto& row = object.AddComponent<Row>();
  Button& type = ListRow(object, "Type", "Change", Left({190, 60}, {4, 0}));
  type.onClick.Connect(row, &Row::ButtonCallback_OnOpenChipType);
  // The picture added next spans 14 to 58 from the left, so the caption starts at 66 to stay clear
  // of it.
  Fill(66, 8, 12, 2).ApplyTo(CaptionOf(type).gameObject());
  row.image = Picture(FaceOf(type), "Picture", "board/chip_any", Left({44, 44}, {14, 3}));

  // Connect answers the number's label, so one expression wires both buttons and keeps the label
  // for the row to update.
  row.countLabel = AddStepper(object, "Weight", Center({200, 52}, {62, 0}))
                       .Connect(row, &Row::ButtonCallback_OnSub, &Row::ButtonCallback_OnAdd);
  IconButton(object, "Delete", "ui/glyphs/trash", Tint::Coral, Right({52, 52}, {10, 0}))
      .onClick.Connect(row, &Row::ButtonCallback_OnDelete);
}

void LayOutMenuRow(GameObject& object) {
  object.rect().SetSize(menuRowSize);
  auto& row = object.AddComponent<MenuPanelItem>();
  Button& button = ListRow(object, "Button", "", Fill(0, -3, 0, 0));
  button.onClick.Connect(row, &MenuPanelItem::ButtonCallback_OnClick);
  GameObject& face = FaceOf(button);
  row.label = CaptionOf(button);
  // Starts the caption at 50, past the picture, which ends at 12 + 32 = 44.
  Fill(50, 8, 32, 2).ApplyTo(row.label->gameObject());
  // A long entry keeps to one line, a little smaller.
  TextStyle oneLine = row.label->style();
  // The style is a local copy, so these changes reach the label only through SetStyle.
  oneLine.wraps = false;
  oneLine.shrinksToFit = true;
  row.label->SetStyle(oneLine);
  row.spriteImage = Picture(face, "Picture", "board/chip_any", Left({32, 32}, {12, 3}));
  // Takes the same place as the picture. MenuPanelItem::Init switches the two on separately, the
  // picture by the entry's sprite and the tick by hasCheck.
  row.check = Picture(face, "Check", "ui/icons/tick", Left({30, 30}, {12, 3})).gameObject();
  row.submenuArrow =
      Picture(face, "Arrow", "ui/glyphs/right", Right({22, 22}, {12, 3}), palette::teal).gameObject();
}

}  // namespace

Stepper AddStepper(GameObject& parent, std::string name, const Place& place) {
  GameObject& box = Box(parent, std::move(name), place);
  // The buttons are squares as high as the box, so `place` must give a real height, and a width of
  // more than twice that. A box of 190 by 60 gets two buttons of 60 and leaves 70 for the number,
  // in type of 0.62 * 60 = 37.2.
  const Vec2 button{box.rect().size().y};
  return {IconButton(box, "Less", "ui/glyphs/minus", Tint::Teal, Left(button)),
          Text(box, "Value", "", Heading(0.62f * button.y), Fill(button.x, 0, button.x, 0)),
          IconButton(box, "More", "ui/glyphs/plus", Tint::Teal, Right(button))};
}

void LayOutGoalCard(GameObject& object, float size, bool isDeletable) {
  Button& card = MakeButton(Box(object, "Select", Center(Vec2(size))));
  Panel(FaceOf(card), "Card", Surface::Card, Fill()).borderScale = 0.75f;
  GoalsPanelGoal& goal = LayOutGoalTile(object, 0.74f * size);
  // Set after the tile is laid out, so that the object ends at the card's full size whatever the
  // tile needed. SelectGoalDialog spaces its cards by the template's width.
  object.rect().SetSize(Vec2(size));
  card.onClick.Connect(goal, &GoalsPanelGoal::buttonCallback_OnSelect);
  if (!isDeletable) return;
  IconButton(object, "Delete", "ui/glyphs/cross", Tint::Coral, TopRight({36, 36}, {-22, -2}))
      .onClick.Connect(goal, &GoalsPanelGoal::ButtonCallback_OnDelete);
}

void LayOutCountChangeDialog(GameObject& layer) {
  auto& dialog = layer.AddComponent<CountChangeDialog>();
  AddVeil(layer).onClick.Connect(dialog, &CountChangeDialog::ButtonCallback_OnExit);
  // The marker is also the container: the panel is its child and goes wherever it is moved. The
  // panel's centre is 215 to the side and its half width 165, so its near edge is 50 from the
  // marker's centre, 8 clear of the ring's radius of 42.
  dialog.dialogContainer = AddCellMarker(layer);

  GameObject& panel =
      Panel(*dialog.dialogContainer, "Panel", Surface::Card, Center({330, 150}, {-215, 0})).gameObject();
  Arrive(panel, Arrival::Pop);
  dialog.titleLabel = Text(panel, "Title", "", Heading(26), Top({296, 40}, {0, 14}));
  dialog.countLabel = AddStepper(panel, "Count", BottomLeft({190, 60}, {24, 24}))
                          .Connect(dialog, &CountChangeDialog::ButtonCallback_OnSubtract,
                                   &CountChangeDialog::ButtonCallback_OnAdd);
  IconButton(panel, "Done", "ui/glyphs/tick", Tint::Green, BottomRight({60, 60}, {24, 24}))
      .onClick.Connect(dialog, &CountChangeDialog::ButtonCallback_OnExit);
}

void LayOutSelectGoalDialog(GameObject& layer) {
  auto& dialog = layer.AddComponent<SelectGoalDialog>();
  Backdrop(layer);
  const DialogParts frame = DialogFrame(layer, "Goal", {1220, 520}, Tint::Teal);
  // The box starts with no width. SelectGoalDialog::Init widens it to fit the number of kinds and
  // keeps the height of 80.
  dialog.goalsPool.SetTemplate(Box(frame.content, "Kinds", Top({0, 80}, {0, 14})), "Kind",
                               [](GameObject& object) { LayOutGoalCard(object, 79, false); });

  // This label stays blank and only holds the space between the buttons, 400 - 2 * 84 = 232 wide,
  // in which the goal tile of 160 is centred.
  Label& count = AddStepper(frame.content, "Count", Bottom({400, 84}, {0, 80}))
                     .Connect(dialog, &SelectGoalDialog::ButtonCallback_OnRemoveCollectCount,
                              &SelectGoalDialog::ButtonCallback_OnAddCollectCount);
  dialog.bigGoal = LayOutGoalTile(Box(count.gameObject(), "Choice", Center({0, 0})), 160);
  // Sets the count to 0, which therefore stands for "all" and is not an empty goal.
  TextButton(frame.buttons, "CollectAll", "Collect all", Tint::Teal, Center(buttonSize))
      .onClick.Connect(dialog, &SelectGoalDialog::ButtonCallback_OnCollectAll);
  TextButton(frame.buttons, "Done", "Done", Tint::Green, Center(buttonSize))
      .onClick.Connect(dialog, &SelectGoalDialog::ButtonCallback_OnBack);
}

void LayOutLevelSettingsDialog(GameObject& layer) {
  auto& dialog = layer.AddComponent<LevelSettingsDialog>();
  const DialogParts frame = DialogFrame(layer, "Chips", {680, 640}, Tint::Teal);

  GameObject& colors = Box(frame.content, "Colors", TopStrip(56));
  Text(colors, "Caption", "Colours:", Heading(30), Left({130, 50}));
  dialog.chipCountLabel = Text(colors, "Count", "", Heading(36, palette::teal), Left({40, 50}, {130, 0}));
  // Shifted by 140, the width of the "Use 5" button plus a gap of 10.
  TextButton(colors, "Four", "Use 4", Tint::Teal, Right({130, 54}, {140, 0}))
      .onClick.Connect(dialog, &LevelSettingsDialog::ButtonCallback_Select4Chips);
  TextButton(colors, "Five", "Use 5", Tint::Teal, Right({130, 54}))
      .onClick.Connect(dialog, &LevelSettingsDialog::ButtonCallback_Select5Chips);
  Text(frame.content, "Hint",
       "Or a weighted mix, which then decides instead:", Aligned(Body(21, palette::softInk), TextAlign::Left),
       TopStrip(30, 60));

  // The hint above ends at 60 + 30 = 90, so the well starts at 94.
  GameObject& well = Panel(frame.content, "Mix", Surface::Inset, Fill(0, 0, 0, 94)).gameObject();
  GameObject& rows = *ScrollArea(well, "Scroll", Scrolling::Vertical, Fill(8)).content;
  dialog.itemsPool.SetTemplate(rows, "Row", LayOutChipRow);
  // Shares the scrolled content with the rows, so it scrolls along with them. Its place here is
  // provisional, since LevelSettingsDialog::Init moves it below the last row each time the list is
  // rebuilt.
  Button& add = TextButton(rows, "Add", "Add a chip", Tint::Teal, Center({220, 64}));
  add.onClick.Connect(dialog, &LevelSettingsDialog::ButtonCallback_OnAddChip);
  dialog.addButton = add.gameObject();

  TextButton(frame.buttons, "Presets", "Presets", Tint::Teal, Center(buttonSize))
      .onClick.Connect(dialog, &LevelSettingsDialog::ButtonCallback_OnPresets);
  TextButton(frame.buttons, "Ok", "Ok", Tint::Green, Center(buttonSize))
      .onClick.Connect(dialog, &LevelSettingsDialog::ButtonCallback_OnOk);
}

void LayOutMenuDialog(GameObject& layer) {
  auto& dialog = layer.AddComponent<MenuDialog>();
  AddVeil(layer).onClick.Connect(dialog, &MenuDialog::ButtonCallback_OnExit);
  dialog.selectedSlot = AddCellMarker(layer);
  // Over the palette, so that the board stays in view.
  dialog.menuPanelPool.SetTemplate(
      Box(Box(layer, "Room", Fill(0, 100, 0, 20)), "Panels", Left({0, 0}, {170, 0})), "Panel",
      [](GameObject& object) {
        object.rect().SetSize(menuRowSize);
        Panel(object, "Plate", Surface::Plate, Fill(-12));
        // The panel is itself the parent of its rows, so the size set above is what MenuPanel
        // reads back through itemsPool.parent. The plate reaches 12 beyond it on each side without
        // changing that size.
        object.AddComponent<MenuPanel>().itemsPool.SetTemplate(object, "Row", LayOutMenuRow);
      });
  // Its top is at 16 + 64 = 80, under the 100 that the panels' room leaves free at the bottom, so
  // panels fitted to the room do not cover it.
  TextButton(layer, "Done", "Done", Tint::Green, BottomLeft({180, 64}, {70, 16}))
      .onClick.Connect(dialog, &MenuDialog::ButtonCallback_OnExit);
}

}  // namespace rivetta::NXMatch3
