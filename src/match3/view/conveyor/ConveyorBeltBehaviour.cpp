/*
 * Sets up the ends of a belt and passes tile and colour on to its segments. Init puts an exit pipe
 * at the first cell and an entrance pipe at the last, both in the belt's pipe colour, while a loop
 * gets neither.
 */
#include "match3/view/conveyor/ConveyorBeltBehaviour.h"

#include "engine/scene/GameObject.h"
#include "match3/game/Match3Game.h"
#include "match3/model/level/ConveyorBelts.h"
#include "match3/model/settings/Match3Settings.h"
#include "match3/view/conveyor/ConveyorBeltSegment.h"
#include "match3/view/elements/PipeBehaviour.h"

namespace rivetta::NXMatch3 {

namespace {

// Hidden where it would stand in another cell.
PipeBehaviour* PlacePipe(Match3Game& game, IntVector2 cell, IntVector2 direction, bool isExit, Color color) {
  PipeBehaviour* pipe = game.CreatePipeDontAddToSlot();
  if (!pipe) return nullptr;
  pipe->Init(game.LocalPositionOfCenter(cell), direction.ToVector3(), isExit);
  pipe->SetColor(color);
  // Looks at the cell just outside the belt: behind the first one for an exit, ahead of the last
  // one for an entrance. For a belt running up from (0, 0) the exit checks (0, -1). A hidden pipe
  // is still returned and stays assigned.
  if (game.GetSlot(isExit ? cell - direction : cell + direction)) pipe->gameObject().SetActive(false);
  return pipe;
}

}  // namespace

void ConveyorBeltBehaviour::Init(Match3Game* game, const ConveyorBelt& conveyorBelt, int index) {
  gameObject().SetLocalPosition(Vec3{0});
  if (!conveyorBelt.isLoop) {
    const Color color = Match3Settings::instance().pipeSettings.GetColor(index);
    exitPipe =
        PlacePipe(*game, conveyorBelt.firstPosition(), conveyorBelt.firstSegment().direction(), true, color);
    entrancePipe =
        PlacePipe(*game, conveyorBelt.lastPosition(), conveyorBelt.lastSegment().direction(), false, color);
  }
  SetTile(0);
}

void ConveyorBeltBehaviour::SetTile(float tile) {
  for (ConveyorBeltSegment* segment : segments) segment->SetTile(tile);
}

// The first segment speaks for all, as SetColor gives them the same colour.
Color ConveyorBeltBehaviour::GetColor() const {
  return segments.empty() ? colors::white : segments.front()->GetColor();
}

void ConveyorBeltBehaviour::SetColor(Color color) {
  for (ConveyorBeltSegment* segment : segments) segment->SetColor(color);
}

}  // namespace rivetta::NXMatch3
