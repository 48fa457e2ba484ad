/*
 * Builds the level editor's screen and hands its parts to the screen component. LayOutLevelEditor
 * adds that component first, since the helpers connect buttons to it and store in it the objects
 * it fills later, such as the count labels, the board's container and the goals panel.
 * InGameLevelEditorScreen::OnEnable already reads several of these, so the layout has to be
 * finished before the editor is first enabled.
 */
#include "editor/EditorLayout.h"

#include "app/theme/Theme.h"
#include "editor/InGameLevelEditorScreen.h"
#include "editor/LevelEditorGoalsPanel.h"
#include "editor/dialogs/EditorDialogLayouts.h"
#include "editor/tools/PaletteLayout.h"
#include "editor/widgets/WidgetLayouts.h"
#include "engine/render/Camera.h"

namespace rivetta::NXMatch3 {
namespace {

using namespace theme;
using Editor = InGameLevelEditorScreen;

// AddBoardArea and AddTools work out the room between the side panels from these, so a new width
// moves the board and the tool strip too.
constexpr float barHeight = 72;
constexpr float paletteWidth = 456;
constexpr float goalsWidth = 176;

Label& AddHistoryButton(GameObject& bar, Editor& editor, const std::string& name, std::string_view glyph,
                        void (Editor::*travel)(), float left) {
  Button& button = IconButton(bar, name, glyph, Tint::Teal, Left({58, 58}, {left, 0}));
  button.onClick.Connect(editor, travel);
  return Text(button.gameObject(), "Count", "", Outlined(24, Tint::Coral), BottomRight({34, 28}, {-8, -4}));
}

void AddTopBar(GameObject& layer, Editor& editor) {
  GameObject& bar = Box(layer, "Bar", TopStrip(barHeight));
  IconButton(bar, "Back", "ui/glyphs/back", Tint::Coral, Left({58, 58}, {12, 0}))
      .onClick.Connect(editor, &Editor::ButtonCallback_Back);

  float left = 82;
  for (const auto& [name, callback] : {std::pair{"Open", &Editor::ButtonCallback_OpenFile},
                                       {"Save", &Editor::ButtonCallback_SaveFile},
                                       {"Chips", &Editor::ButtonCallback_Settings}}) {
    // Each button takes the old left and moves it on by 128, its width of 122 and a gap of 6,
    // which gives 82, 210 and 338.
    TextButton(bar, name, name, Tint::Teal, Left({122, 58}, {std::exchange(left, left + 128), 0}))
        .onClick.Connect(editor, callback);
  }
  editor.undoCount = AddHistoryButton(bar, editor, "Undo", "ui/glyphs/undo", &Editor::Callback_OnUndo, 490);
  editor.redoCount = AddHistoryButton(bar, editor, "Redo", "ui/glyphs/redo", &Editor::Callback_Redo, 560);
  editor.autosaveText = Text(bar, "Autosave", "", Aligned(Heading(24, palette::cream), TextAlign::Right),
                             Right({420, 40}, {goalsWidth + 28, 0}));
  TextButton(bar, "Play", "Play", Tint::Green, Right({goalsWidth - 8, 58}, {12, 0}))
      .onClick.Connect(editor, &Editor::PlayGame);
}

// `side` points from the board's centre to that edge.
void AddResizeButtons(GameObject& edge, Editor& editor, std::string name, Vec2 side, void (Editor::*add)(),
                      void (Editor::*remove)()) {
  // For the top, {0, 1}, both anchors are {0.5, 1}, the middle of that edge, and the pair lies 22
  // outside it.
  GameObject& pair = Box(edge, std::move(name), {side / 2.0f + 0.5f, side / 2.0f + 0.5f, side * 22.0f});
  // Swapping the axes lines the two buttons up along the edge: side by side at top and bottom, one
  // above the other at left and right. Centres 42 apart leave 4 between buttons of 38.
  const Vec2 along = Vec2(std::abs(side.y), std::abs(side.x)) * 21.0f;
  IconButton(pair, "Add", "ui/glyphs/plus", Tint::Green, Center({38, 38}, along))
      .onClick.Connect(editor, add);
  IconButton(pair, "Remove", "ui/glyphs/minus", Tint::Coral, Center({38, 38}, -along))
      .onClick.Connect(editor, remove);
}

void AddBoardArea(GameObject& layer, Editor& editor) {
  editor.container = Box(layer, "Board", Fill(paletteWidth + 56, 108, goalsWidth + 56, barHeight + 44));
  // It has no size yet: ShowLevel gives it that of the drawn board, and the frame and the resize
  // buttons anchored to it follow.
  GameObject& edge = *(editor.levelContainerEdge = Box(*editor.container, "Edge", Center({0, 0})));
  Picture(edge, "Frame", "ui/rounded", Fill(-3), colors::black.WithAlpha(0.25f)).borderScale = 0.4f;
  AddResizeButtons(edge, editor, "Top", {0, 1}, &Editor::Callback_TopAddColumn,
                   &Editor::Callback_TopRemoveColumn);
  AddResizeButtons(edge, editor, "Bottom", {0, -1}, &Editor::Callback_BottomAddColumn,
                   &Editor::Callback_BottomRemoveColumn);
  AddResizeButtons(edge, editor, "Left", {-1, 0}, &Editor::Callback_LeftAddColumn,
                   &Editor::Callback_LeftRemoveColumn);
  AddResizeButtons(edge, editor, "Right", {1, 0}, &Editor::Callback_RightAddColumn,
                   &Editor::Callback_RightRemoveColumn);
  LayOutBoardView(editor);
}

void AddTools(GameObject& layer, Editor& editor) {
  // Stretches between the side panels: the negative width and the shift of 140 leave 484 free at
  // the left and 204 at the right, 28 more than each panel's width.
  GameObject& strip =
      Box(layer, "ToolBar",
          {{0, 0}, {1, 0}, {(paletteWidth - goalsWidth) / 2, 34}, {-paletteWidth - goalsWidth - 56, 52}});
  Label& caption =
      Text(strip, "Caption", "", Aligned(Heading(28, palette::cream), TextAlign::Left), Fill(0, 0, 200, 0));
  TextButton(strip, "ApplyToAll", "Apply to all", Tint::Gold, Right({190, 52}))
      .onClick.Connect(editor, &Editor::Callback_ApplyToAll);

  GameObject& card =
      Panel(layer, "Palette", Surface::Inset, BottomLeft({paletteWidth, 720 - barHeight - 6}, {6, 4}))
          .gameObject();
  editor.toolsContainer = Box(card, "Tools", Fill(18, 20, 18, 18));
  LayOutPalette(*editor.toolsContainer, caption);
}

void AddGoals(GameObject& layer, Editor& editor) {
  using Goals = LevelEditorGoalsPanel;
  GameObject& card =
      Panel(layer, "Goals", Surface::Card, BottomRight({goalsWidth, 720 - barHeight - 6}, {6, 4}))
          .gameObject();
  auto& panel = card.AddComponent<Goals>();
  editor.goalsPanel = panel;

  Text(card, "MovesTitle", "Moves", Heading(26, palette::softInk), TopStrip(34, 14));
  panel.movesCountLabel =
      AddStepper(card, "Moves", Top({148, 46}, {0, 50}))
          .Connect(panel, &Goals::ButtonCallback_LessMoves, &Goals::ButtonCallback_MoreMoves);

  Text(card, "GoalsTitle", "Goals", Heading(26, palette::softInk), TopStrip(34, 112));
  // The list starts 2 below its title, which ends at 112 + 34 = 146, and stops 8 above the button
  // below it, whose top is at 22 + 54 = 76.
  panel.goalsPool.SetTemplate(*ScrollArea(card, "List", Scrolling::Vertical, Fill(10, 84, 10, 148)).content,
                              "Goal", [](GameObject& object) { LayOutGoalCard(object, 98, true); });
  TextButton(card, "AddGoal", "Add goal", Tint::Teal, Bottom({148, 54}, {0, 22}))
      .onClick.Connect(panel, &Goals::ButtonCallback_AddGoal);
}

}  // namespace

void LayOutLevelEditor(GameObject& layer, Camera& camera) {
  auto& editor = layer.AddComponent<Editor>();
  editor.mainCamera = camera;
  Picture(HitArea(layer, "Backdrop"), "Colour", "", Fill(), palette::deepTeal);
  AddTopBar(layer, editor);
  AddBoardArea(layer, editor);
  AddTools(layer, editor);
  AddGoals(layer, editor);

  // Beside the pointer, where it neither hides the cell nor takes the press.
  editor.toolFollower = layer.AddChild("Follower");
  // UpdateMousePosition puts the follower itself at the pointer, so the offset has to sit on this
  // inner box, into which SetActiveTool copies the chosen tool.
  editor.toolFollowerInner = Box(*editor.toolFollower, "Inner", Center({0, 0}, {34, -34}));
}

}  // namespace rivetta::NXMatch3
