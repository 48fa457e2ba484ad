/*
 * Answers a renderer's questions about which cells are carpeted, reading the board and the carpet
 * at the time of each call. Nothing here redraws by itself: RefreshCarpet pushes the present state
 * to the fill and the borders. Init has to come first, since both pointers start null.
 */
#include "match3/view/obstacles/CarpetSpreadBehaviour.h"

#include "match3/game/Match3Game.h"
#include "match3/model/obstacles/spreading/CarpetSpread.h"
#include "match3/view/tiles/TilesBorderRenderer.h"

namespace rivetta::NXMatch3 {

using Provider = CarpetSpreadBehaviour::RendererTilesSlotsProvider;

void Provider::Init(const Match3Game* owner, const CarpetSpread* carpetSpread) {
  game = owner;
  carpet = carpetSpread;
}

int Provider::MaxSlots() const { return game->board->size.x * game->board->size.y; }

Vec2 Provider::StartPosition(float slotSize) const {
  // Half the board back from the origin, which centres it: 9 cells of size 1 start at -4.5.
  return Vec2(game->board->size.ToVector3()) * (-slotSize * 0.5f);
}

Provider::Slot Provider::GetSlot(IntVector2 position) const {
  return {.position = position, .isOccupied = carpet->HasCarpet(position)};
}

const std::vector<Provider::Slot>& Provider::GetAllSlots() {
  // The list is a member that each call refills, so a reference from an earlier call shows the new
  // contents.
  allSlots.clear();
  for (const CarpetSpread::SlotData& cell : carpet->slots) {
    if (cell.hasCarpet) allSlots.push_back({.position = cell.position, .isOccupied = true});
  }
  return allSlots;
}

void CarpetSpreadBehaviour::RefreshCarpet() {
  if (slotsRenderer) slotsRenderer->ShowSlotsOnLevel(slotsProvider);
  for (TilesBorderRenderer* border : borderRenderers) {
    if (border) border->ShowBorderOnLevel(slotsProvider);
  }
}

}  // namespace rivetta::NXMatch3
