// Every pair that can be swapped into each other to combine: two powerups, or a disco ball and a
// colour chip. The list describes the board as it was at the last Fill; its entries are values, and
// records are reused from one Fill to the next.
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
  // Work list of the score estimate. A copy starts with an empty one of its own.
  mutable std::vector<Slot*> affectedSlotsList;

  PowerupCombine() = default;
  PowerupCombine(Slot* powerupSlot, Slot* exchangeSlot)
      : powerupSlot(powerupSlot), exchangeSlot(exchangeSlot) {}
  PowerupCombine(const PowerupCombine& other)
      : powerupSlot(other.powerupSlot), exchangeSlot(other.exchangeSlot) {}
  PowerupCombine& operator=(const PowerupCombine& other) {
    Init(other.powerupSlot, other.exchangeSlot);
    return *this;
  }
  void Init(Slot* moved, Slot* exchange) {
    powerupSlot = moved;
    exchangeSlot = exchange;
  }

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
  // Moves every combine of the last Fill to the spare records.
  void ReturnToPool();
  // A spare record, or a new one, appended to the combines.
  PowerupCombine& GetCombineFromPool();

  std::vector<PowerupCombine> combinesPool;
  std::vector<PowerupCombine> filteredCombines;
};

}  // namespace rivetta::NXMatch3
