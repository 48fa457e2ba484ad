/*
 * Draws a level as a centred grid of pooled widgets, turns world points into cells, and brackets a
 * run on the game screen. The slot template's size is the unit of the geometry. Cell positions are
 * worked out unscaled, and DrawBoard puts the scale on the inner container, where
 * WorldToBoardPosition reads it back, so a level has to be drawn before points are looked up on
 * it. StartRun hides the board and EndRun shows it again.
 */
#include "editor/LevelBoardView.h"

#include "app/dialogs/MessageDialog.h"
#include "app/helpers/NXUtil.h"
#include "app/navigation/NavigationManager.h"
#include "editor/widgets/LevelEditorElements.h"
#include "editor/widgets/LevelEditorSlot.h"
#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/scene/RectTransform.h"
#include "match3/game/Match3GameParams.h"
#include "match3/model/level/LevelFile.h"
#include "match3/view/screen/GameScreen.h"

namespace rivetta::NXMatch3 {

Vec2 LevelBoardView::BoardSize(const LevelDefinition& level) const {
  return slotPool.templateSizeDelta() * Vec2(level.size.width, level.size.height);
}

Vec2 LevelBoardView::FillingScales(const LevelDefinition& level) const {
  return container->rect().size() / BoardSize(level);
}

// Half a cell leads to the cell's centre, and half the board centres the grid. With cells 100 wide
// and 9 columns, column 0 lies at 50 - 450 = -400 and column 4 at 0.
Vec3 LevelBoardView::GetLocalPosition(const LevelDefinition& level, IntVector2 position) const {
  return {slotPool.templateSizeDelta() * (Vec2(position.ToVector3()) + 0.5f) - BoardSize(level) / 2.0f, 0};
}

Vec3 LevelBoardView::GetWorldPosition(const LevelDefinition& level, IntVector2 position) const {
  return innerContainer->TransformPoint(GetLocalPosition(level, position));
}

IntVector2 LevelBoardView::WorldToBoardPosition(Vec3 worldPos, const LevelDefinition& level) const {
  const Vec2 scale = innerContainer->localScale();
  // The point is taken in the outer container, which does not carry the inner one's scale, so the
  // scale is applied here. With cells 100 wide, 9 columns and scale 0.5, x = -10 gives (-10 + 225)
  // / 50 = 4.3, column 4.
  const Vec2 fromCorner = Vec2(container->InverseTransformPoint(worldPos)) + BoardSize(level) * scale / 2.0f;
  const Vec2 cells = fromCorner / (slotPool.templateSizeDelta() * scale);
  // Rounding down gives -1 just left of the board, where a cast to int would give column 0.
  return {FloorToInt(cells.x), FloorToInt(cells.y)};
}

bool LevelBoardView::IsWorldToPositionOnBoard(Vec3 worldPos, const LevelDefinition& level) const {
  return level.GetSlot(WorldToBoardPosition(worldPos, level)) != nullptr;
}

void LevelBoardView::DrawBoard(const LevelDefinition& level, float scale) {
  innerContainer->SetLocalScale({scale, scale, 1});
  slotPool.ShowEach<LevelEditorSlot>(level.slots, [&](LevelEditorSlot& widget, const SlotDefinition& slot) {
    widget.Init(level, slot);
    widget.gameObject().SetLocalPosition(GetLocalPosition(level, slot.position));
  });
  burriedElementPool.ShowEach<LevelEditorBurriedElement>(
      level.burriedElements.elements,
      [&](auto& widget, const auto& element) { widget.Init(*this, level, element); });
}

bool LevelBoardView::CheckPlayable(const LevelDefinition& level) {
  try {
    ValidateLevel(level, level.name);
    return true;
  } catch (const DataError& error) {
    ReportProblem("Cannot play", error.what());
    return false;
  }
}

void LevelBoardView::StartRun(Match3GameParams params) {
  NavigationManager::Find<GameScreen>()->Show(std::make_shared<Match3GameParams>(std::move(params)));
  NXUtil::Hide(container);
}

void LevelBoardView::EndRun() {
  NXUtil::Show(container);
  NavigationManager* navigation = NavigationManager::instance();
  // The game screen may no longer be on top, and popping then would take away some other layer.
  if (navigation && navigation->IsCurrentScreen(navigation->GetObject<GameScreen>())) navigation->Pop();
}

void ReportProblem(std::string_view heading, std::string_view problem) {
  // Logged first, so that the problem is on record even when there is no dialog to show it.
  log::Error("{}", problem);
  if (MessageDialog* dialog = MessageDialog::instance()) dialog->ShowOk(heading, problem, "OK");
}

}  // namespace rivetta::NXMatch3
