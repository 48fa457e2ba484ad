// Every pair that can be swapped into each other to combine: two powerups, or a disco ball and a
// colour chip. The list describes the board as it was at the last Fill; its entries are values.
#pragma once

#include <vector>

#include "match3/model/ChipType.h"
#include "match3/model/goals/ActionScore.h"

namespace rivetta::NXMatch3 {

class Match3Game;
class Match3Goals;
class Slot;

enum class CombineType {
  Unknown,
  DoubleSeekingMissle,
  DoubleRocket,
  DoubleBomb,
  DoubleDiscoBall,
  DiscoBallColor,
  DiscoBallSeekingMissle,
  DiscoBallRocket,
  DiscoBallBomb,
  RocketSeekingMissle,
  RocketBomb,
  BombSeekingMissle,
};

struct PowerupCombine {
  Slot* powerupSlot = nullptr;   // the one that is moved
  Slot* exchangeSlot = nullptr;  // where the two meet

  CombineType combineType() const;
  // How many of the two cells hold a chip of the type, or of either type.
  int Count(ChipType type) const;
  int Count(ChipType type, ChipType otherType) const;
  // An estimate, which refills the game's area lists and may refill the goals' table.
  ActionScore GetActionScore(Match3Game* game, Match3Goals& goals) const;

  static bool IsChipType(const Slot* slot, ChipType type);
  static bool IsChipType(const Slot* slot, ChipType type, ChipType otherType);
};

class PowerupCombines {
 public:
  std::vector<PowerupCombine> combines;

  void Fill(const Match3Game* game);
  // The next call overwrites the list.
  const std::vector<PowerupCombine>& FilterCombines(CombineType type);

  static bool IsValidPowerupInSlot(const Slot* slot);
  static bool IsValidPowerupInSlot(ChipType movedPowerup, const Slot* neighbour);

 private:
  std::vector<PowerupCombine> filteredCombines;
};

}  // namespace rivetta::NXMatch3
