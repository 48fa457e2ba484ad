/*
 * Builds the screen as a scrolling board between two side cards, plus an overlay of run buttons on
 * the layer's parent. The controls hold references to the view: switches and number fields write
 * straight into its settings, and buttons call its operations. Nothing is notified in the other
 * direction; small components copy the view's state into captions, visibility and sizes every
 * frame. The view is therefore created first, and it has to outlive the controls.
 */
#include "editor/autoplay/VisualizerLayout.h"

#include <charconv>

#include "app/navigation/NavigationButton.h"
#include "app/navigation/NavigationManager.h"
#include "app/theme/Layers.h"
#include "app/theme/Theme.h"
#include "editor/autoplay/LevelEditorVisualizer.h"
#include "editor/lists/OpenListDialog.h"
#include "editor/widgets/LevelEditorGeneratorSetup.h"
#include "editor/widgets/LevelEditorSlot.h"
#include "editor/widgets/WidgetLayouts.h"
#include "engine/render/RenderGroup.h"
#include "match3/model/level/LevelDB.h"
#include "match3/view/screen/GameScreen.h"

namespace rivetta::NXMatch3 {
namespace {

using namespace theme;
using Visualizer = LevelEditorVisualizer;

constexpr float sideWidth = 290;
// The card's padding of 20 on the left and right leaves 250 of its 290 for the controls.
constexpr Vec2 controlSize{sideWidth - 40, 52};
constexpr Vec2 boardAreaSize{500, 500};

// Keeps a widget showing something that the visualiser changes without telling.
class Follow : public Component {
 public:
  // The action runs every frame, so it should stay cheap, and whatever it captures by reference
  // must live as long as this component.
  explicit Follow(Action show) : show(std::move(show)) {}

 private:
  void LateUpdate() override { show(); }

  Action show;
};

void AddHeading(GameObject& column, const std::string& text) {
  Text(column, text, text, Aligned(Heading(22, palette::softInk), TextAlign::Left),
       Center({controlSize.x, 28}));
}

// Returns the padded column inside the card, not the card itself, so that what callers add is
// stacked under the previous control.
GameObject& AddSideCard(GameObject& layer, std::string name, const Place& place) {
  GameObject& card = Panel(layer, std::move(name), Surface::Card, place).gameObject();
  GameObject& column = Column(card, "Controls", 4, Fill(20, 22, 20, 14));
  column.GetComponent<LayoutGroup>()->alignment = {0.5f, 1};
  return column;
}

// A button that shows the present choice and opens a list of the others.
void AddChoice(GameObject& column, std::string name, std::function<std::string()> current,
               std::function<std::vector<std::string>()> choices,
               std::function<void(const std::string&)> choose) {
  Button& button = ListRow(column, std::move(name), "", Center(controlSize));
  // The component sits on the button that it captures by reference, so the two belong to the same
  // object.
  button.gameObject().AddComponent<Follow>([&button, current] { CaptionOf(button).SetText(current()); });
  button.onClick.Connect(button, [=] {
    // Asked for at each click, so the list matches the database that is chosen at that moment. The
    // row handler keeps its own copy of these names, and its index stays valid even if the source
    // changes while the dialog is open.
    const std::vector<std::string> names = choices();
    std::vector<ListItem> rows;
    for (const std::string& each : names) rows.push_back({.text = each});
    // Duplicate names select the first of them. A name that is not in the list gives the list's
    // size, one past the last row.
    const auto selected = std::ranges::find(names, current()) - names.begin();
    OpenListDialog::Pick(std::move(rows), static_cast<int>(selected), [=](int row) { choose(names[row]); });
  });
}

void AddSwitch(GameObject& column, const std::string& caption, bool& value) {
  Button& button = ListRow(column, caption, caption, Center({controlSize.x, 46}));
  GameObject& tick = Picture(FaceOf(button), "Tick", "ui/icons/tick", Right({30, 30}, {12, 3})).gameObject();
  tick.SetActive(value);
  // Flips the setting and shows the new value in one step. The tick is set only here and at
  // construction, so a change made elsewhere does not reach it.
  button.onClick.Connect(button, [&value, &tick] { tick.SetActive(value = !value); });
}

// What is not a number leaves the value alone.
void AddNumber(GameObject& column, const std::string& caption, int& value) {
  GameObject& row = Box(column, caption, Center({controlSize.x, 44}));
  Text(row, "Caption", caption, Aligned(Body(21), TextAlign::Left), Fill(4, 0, 104, 0));
  TextField& field = InputField(row, "Field", "", Right({100, 44}));
  // Filled in once; later changes to the value from other code are not shown.
  field.SetText(std::to_string(value));
  field.onValueChanged.Connect(field, [&value](const std::string& text) {
    // Reads the leading digits, with an optional minus: "12abc" stores 12, while an empty field or
    // a number too large for an int changes nothing. Each edit takes effect at once, so typing 250
    // stores 2, then 25, then 250.
    std::from_chars(text.data(), text.data() + text.size(), value);
  });
}

void AddLevelControls(GameObject& layer, Visualizer& view) {
  GameObject& column = AddSideCard(layer, "Level", BottomLeft({sideWidth, 636}, {6, 4}));
  AddHeading(column, "Database");
  AddChoice(
      column, "ChooseDatabase",
      [&view] { return view.levelDBName.empty() ? std::string(LevelDB::typeName) : view.levelDBName; },
      [&view] { return view.possibleLevelDB; },
      [&view](const std::string& name) {
        view.levelDBName = name;
        // Assigning the name redraws nothing, unlike SetLevelName below, so the redraw is asked
        // for here.
        view.Refresh();
      });

  AddHeading(column, "Level");
  const auto levelNames = [&view] {
    std::vector<std::string> names;
    // Without a database the list is simply empty.
    if (const LevelDB* database = view.levelDB()) {
      for (const LevelDefinition& level : database->levels) names.push_back(level.name);
    }
    return names;
  };
  // The caption comes from the level that is really shown, which may be the database's first when
  // the stored name matches none.
  AddChoice(
      column, "ChooseLevel", [&view] { return view.level() ? view.level()->name : ""; }, levelNames,
      [&view](const std::string& name) { view.SetLevelName(name); });

  AddHeading(column, "Change, until the game quits");
  // Lambdas supply the amount for the growing operations; the others take no arguments, so their
  // member pointers fit the same signature.
  const std::pair<std::string, std::function<void(Visualizer&)>> operations[] = {
      {"Grow", [](Visualizer& v) { v.GrowLevel(1); }},
      {"Grow wider", [](Visualizer& v) { v.GrowLevelWidth(1); }},
      {"Grow higher", [](Visualizer& v) { v.GrowLevelHeight(1); }},
      {"Trim", &Visualizer::TrimLevel},
      {"Random colours", &Visualizer::PopulateBoardRandom},
      {"Clear", &Visualizer::ClearLevel}};
  for (const auto& [caption, operation] : operations) {
    // The handler copies the operation, because the array is local and is gone by the time of a
    // click.
    TextButton(column, caption, caption, caption == "Clear" ? Tint::Coral : Tint::Teal,
               Center({controlSize.x, 58}))
        .onClick.Connect(view, [&view, operate = operation] {
          // The operations need a level, so they are skipped without one. They do not redraw,
          // hence the Refresh after them.
          if (view.level()) operate(view);
          view.Refresh();
        });
  }
}

void AddRunControls(GameObject& layer, Visualizer& view) {
  GameObject& column = AddSideCard(layer, "Runs", BottomRight({sideWidth, 636}, {6, 4}));
  AddHeading(column, "Automatic player");
  AddNumber(column, "Batch runs", view.repeatTimes);
  AddNumber(column, "Steps a frame", view.stepsPerFrame);
  AddNumber(column, "Seed", view.randomSeed);
  AddSwitch(column, "Use that seed", view.setRandomSeed);
  AddSwitch(column, "Hide the pieces", view.isHudDissabled);
  AddSwitch(column, "Watch the batch", view.humanVisibleDebug);

  GameObject& starts = Row(column, "Starts", 4, Center(controlSize));
  // Two buttons of 250 / 2 - 2 = 123 and the gap of 4 fill the 250 exactly.
  const Place half = Center({controlSize.x / 2 - 2, controlSize.y});
  TextButton(starts, "TestGame", "One run", Tint::Teal, half)
      .onClick.Connect(view, &Visualizer::PlayTestGame);
  TextButton(starts, "StartBatch", "Batch", Tint::Gold, half)
      .onClick.Connect(view, &Visualizer::PlayMultipleTests);

  AddHeading(column, "Moves needed, runs");
  GameObject& well = Panel(column, "Results", Surface::Inset, Center({controlSize.x, 178})).gameObject();
  Label& results = Text(*ScrollList(well, "Scroll", Scrolling::Vertical, 0, Fill(6)).content, "Text", "",
                        Aligned(Body(20), TextAlign::Left), Center({controlSize.x, 0}));
  // The label starts with no height and grows with its text, which gives the list something to
  // scroll.
  results.SetFit(TextFit::Height);
  // Shows the batch's percentage while it runs and its table of moves afterwards, since both are
  // written to the same string.
  well.AddComponent<Follow>([&view, &results] { results.SetText(view.resultString); });
}

// A board fills its area's shorter side and may reach far beyond the other, so it scrolls.
void AddScrollingBoard(GameObject& layer, Visualizer& view) {
  // Each side leaves 302 free: the card's 290, its margin of 6, and 6 more as a gap.
  ScrollView& scroll =
      ScrollArea(layer, "Scroll", Scrolling::Vertical, Fill(sideWidth + 12, 6, sideWidth + 12, 6));
  scroll.horizontal = true;
  RectTransform& content =
      scroll.content->rect().SetAnchor({0.5f, 0.5f}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({0, 0});
  // The container is set before the board view is laid out. The code further down uses
  // innerContainer and the slot template, which this function does not set itself, so that call
  // has to stay ahead of it.
  view.container = Box(*scroll.content, "Board", Center(boardAreaSize));
  LayOutBoardView(view);
  layer.AddComponent<Follow>([&view, &content] {
    // Without a level the content keeps its last size.
    if (!view.level()) return;
    const LevelDefinition& level = *view.level();
    // Starts from the position at the level's far corner; the generator setups stacked above the
    // board can only raise the height. Inactive chips do not count.
    Vec2 reach = view.GetLocalPosition(level, {level.size.width, level.size.height});
    for (const auto* chip :
         view.innerContainer->GetComponentsInChildren<LevelEditorGeneratorSetupChip>(Search::ActiveOnly)) {
      reach.y = std::max(reach.y, chip->gameObject().localPosition().y + editorCellSize / 2);
    }
    // The content is centred on its pivot, so it must extend equally both ways: twice the farthest
    // reach, scaled from board to content units. A reach of 300 by 450 at scale 0.5 gives 300 by
    // 450.
    content.SetSize(2.0f * reach * Vec2(view.innerContainer->localScale()));
  });

  GameObject& inner = *view.innerContainer;
  view.monsterElementPool.SetTemplate(inner.AddChild("Monsters"), "Monster", LayOutMonsterWidget);
  view.generatorSetupPool.SetTemplate(inner.AddChild("Setups"), "Setup", LayOutGeneratorSetupWidget);
  // The marker is a copy of the board's own slot template, so it is built like the slots that it
  // stands over.
  view.markerSlot = view.slotPool.templateObject->Instantiate(&inner, false).GetComponent<LevelEditorSlot>();
}

void AddRunButtons(GameObject& canvas, Visualizer& view) {
  GameObject& overlay = Box(canvas, "VisualizerButtons", TopRight({sideWidth, 60}, {6, 10}));
  // Built hidden; the view receives the handle below, and nothing in this function shows it.
  overlay.SetActive(false);
  overlay.AddComponent<SortingGroup>().sorting = {overlaySortingLayer, 0};
  view.buttonsContainer = overlay;
  GameObject& row = Row(overlay, "Row", 4, Fill());
  Label& progress = Text(overlay, "Progress", "", Outlined(30, Tint::Cream), BottomStrip(40, -40));

  // This sits on the overlay and not on the row, so that hiding the row does not also switch off
  // the code that shows it again.
  overlay.AddComponent<Follow>([&view, &row, &progress] {
    // From beneath a dialog a run can be neither stopped nor started.
    const NavigationManager& navigation = *NavigationManager::instance();
    const bool isRunOnTop = navigation.IsCurrentScreen(navigation.GetObject<GameScreen>());
    row.SetActive(isRunOnTop || navigation.IsCurrentScreen(&view));
    // Blank during a single run, even if an earlier batch left its summary in the string, and
    // blank in a batch until its first run has ended.
    progress.SetText(isRunOnTop && view.hasBatchProgress() ? view.resultString : "");
  });

  const Place half = Center({sideWidth / 2 - 2, 56});
  TextButton(row, "StopBatch", "Stop batch", Tint::Coral, half)
      .onClick.Connect(view, &Visualizer::StopMultipleTests);
  Button& play = TextButton(row, "TogglePlay", "", Tint::Green, half);
  play.onClick.Connect(view, &Visualizer::Callback_TogglePlay);
  // The button is created without a caption; the view gets the label so that it can set the text.
  view.buttonLabel = CaptionOf(play);
}

}  // namespace

void LayOutLevelVisualizer(GameObject& layer) {
  auto& view = layer.AddComponent<Visualizer>();
  view.possibleLevelDB = {std::string(LevelDB::typeName), "NXMatch3.LevelDB.Tarvik"};
  Picture(HitArea(layer, "Backdrop"), "Colour", "", Fill(), palette::deepTeal);
  AddScrollingBoard(layer, view);
  AddLevelControls(layer, view);
  AddRunControls(layer, view);
  // Goes on the parent so that the buttons do not belong to this layer, which means the layer must
  // already have a parent.
  AddRunButtons(*layer.parent(), view);

  Navigating(IconButton(layer, "Back", "ui/glyphs/back", Tint::Coral, TopLeft({58, 58}, {12, 10})),
             NavigationButton::ActionType::Pop);
  Text(layer, "Title", "Visualiser", Aligned(Outlined(36), TextAlign::Left), TopLeft({210, 56}, {82, 10}));
}

}  // namespace rivetta::NXMatch3
