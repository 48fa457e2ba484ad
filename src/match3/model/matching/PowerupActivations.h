// Every way to fire a single powerup: tapping it, or swapping it into a neighbouring cell. The list
// describes the board as it was at the last Fill; its entries are values.
#pragma once

#include <vector>

#include "match3/model/ChipType.h"
#include "match3/model/goals/ActionScore.h"

namespace rivetta::NXMatch3 {

class Match3Game;
class Match3Goals;
class Slot;

struct PowerupActivation {
  Slot* powerupSlot = nullptr;
  ChipType powerupType = ChipType::Unknown;
  Slot* exchangeSlot = nullptr;  // null for a tap

  // The type is that of the cell's chip unless it is given.
  void InitWithTap(Slot* slot);
  void InitWithTap(Slot* slot, ChipType type);
  void InitWithSwap(Slot* slot, Slot* exchange);
  void InitWithSwap(Slot* slot, Slot* exchange, ChipType type);

  bool isTap() const { return exchangeSlot == nullptr; }
  bool isSwipe() const { return exchangeSlot != nullptr; }
  ActionScore GetActionScore(Match3Game* game, const Match3Goals& goals) const;
};

class PowerupActivations {
 public:
  std::vector<PowerupActivation> powerups;

  void Fill(const Match3Game* game);

  // What a powerup could do if it stood in the cell, walls aside.
  static std::vector<PowerupActivation> CreatePotentialActivations(ChipType powerupType, Slot* slot);
  static bool IsValidPowerupInSlot(const Slot* slot);
  static bool IsValidSpaceToSwapPowerup(const Slot* slot);

 private:
  // Moves every activation of the last Fill to the spare records.
  void ReturnToPool();
  // A spare record, or a new one, appended to the activations.
  PowerupActivation& GetPowerupActivation();

  std::vector<PowerupActivation> powerupsPool;
};

}  // namespace rivetta::NXMatch3
