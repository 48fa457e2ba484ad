// One firing of a disco ball: the ball, the colour it takes, and the cells that have that colour.
#pragma once

#include <memory>
#include <vector>

#include "match3/game/moves/InputAffectorExport.h"
#include "match3/model/ChipType.h"
#include "match3/model/ItemColor.h"
#include "match3/model/board/SlotDestroyParams.h"

namespace rivetta::NXMatch3 {

class Chip;
class Lock;
class Match3Game;
class Slot;

// How a disco ball hits a cell.
SlotDestroyParamsPtr DiscoBallHit(bool isHavingCarpet);
// What one chip becomes when a ball is combined with `powerup`. Each rocket draws its own direction.
ChipType DrawConvertedType(Match3Game& game, ChipType powerup);

struct DiscoParams {
  // `replacing` only narrows the choice of cells; the caller sets `replaceWithBombs` itself.
  void InitWithItemColor(Slot* origin, Match3Game* owner, ItemColor color, bool replacing);

  bool hasBolts() const { return !bolts.empty(); }

  // Takes the ball and the other powerup off the board, and locks their cells and the affected ones.
  // The second lock stops every generator.
  void SeizeSlots(Lock& lock, Lock& stopGeneratorsLock) const;
  // Hits the affected cells and the ball's own. Unless they have been turned into powerups, their
  // neighbours feel it as they would a match.
  SlotDestroyParamsPtr DestroySlots(bool withCarpet) const;

  Match3Game* game = nullptr;
  Slot* originSlot = nullptr;
  std::shared_ptr<Chip> originBomb{};
  std::vector<Slot*> affectedSlotsList{};
  // Turn the chips into powerups of `bombType` first.
  bool replaceWithBombs = false;
  ChipType bombType = ChipType::Chip;
  std::shared_ptr<Chip> otherBomb{};
  bool isInstant = false;
  bool isHavingCarpet = false;
  // What the move's preview drew, and for how many seconds.
  Bolts bolts{};
  float affectorDuration = 0;
  ItemColor itemColor = ItemColor::Red;
};

}  // namespace rivetta::NXMatch3
