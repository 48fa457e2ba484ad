// A match that has been taken, with all that Match3Game::FinishDestroySlots needs to destroy it.
#pragma once

#include <memory>
#include <vector>

#include "match3/model/ChipType.h"
#include "match3/model/board/SlotDestroyParams.h"
#include "match3/model/obstacles/lights/BoltCollection.h"

namespace rivetta::NXMatch3 {

class Match3Game;
class Slot;

struct IslandDestruction {
  Match3Game* game = nullptr;
  std::vector<Slot*> allSlots{};
  SlotDestroyParamsPtr slotDestroyParams{};
  // Null when the match makes no powerup.
  Slot* slotWherePowerupIsCreated = nullptr;
  ChipType powerupToCreate = ChipType::Unknown;
  BoltCollection boltCollection{};
  int matchComboIndex = 0;
};

}  // namespace rivetta::NXMatch3
