/*
 * Prepares a swelling piece for VanishAction by raising its sorting layer, starting the timing and
 * lighting the cell.
 */
#include "match3/game/actions/destroy/DestroyChipActionGrow.h"

#include <utility>

#include "match3/game/pieces/ChipViews.h"
#include "match3/model/board/Slot.h"
#include "match3/model/chips/Chip.h"
#include "match3/model/obstacles/lights/LightSlotComponent.h"
#include "match3/model/settings/Match3Settings.h"
#include "match3/view/TransformBehaviour.h"

namespace rivetta::NXMatch3 {

const DestroyChipActionGrow::Settings& DestroyChipActionGrow::settings() {
  return Match3Settings::instance().Get<Settings>("destroyActionGrowSettings");
}

void DestroyChipActionGrow::Init(std::shared_ptr<Chip> piece, Slot* cell) {
  // The view is looked up before Begin, because the move there leaves piece empty. A piece without
  // a view skips the sorting.
  if (TransformBehaviour* view = ViewOf(piece.get())) view->SetSortingLayer(settings().sortingLayer);
  Begin(std::move(piece), cell, settings());
  cell->light()->AddLight(settings().lightIntensity);
}

}  // namespace rivetta::NXMatch3
