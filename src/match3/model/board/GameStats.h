// What happened on one board: every move made, and where matches, powerups and goals came from.
// "Inertion" is whatever a cascade did without the player.
#pragma once

#include <cstdint>
#include <vector>

#include "match3/model/IntVector2.h"

namespace rivetta::NXMatch3 {

struct GameStats {
  enum class MoveType { Unknown, Match, PowerupActivation, PowerupMix, PowerupTap };

  struct Move {
    IntVector2 fromPosition;
    IntVector2 toPosition;
    MoveType moveType = MoveType::Unknown;
    std::int64_t frameWhenActivated = 0;

    bool operator==(const Move&) const = default;
  };

  std::vector<Move> moves;
  int initialSeed = 0;
  int goalsFromPowerups = 0;
  int goalsFromUserMatches = 0;
  int goalsFromInertion = 0;
  int matchesFromUser = 0;
  int matchesFromInertion = 0;
  int powerupsCreatedFromUser = 0;
  int powerupsCreatedFromInertion = 0;
  int powerupsUsedBySwipe = 0;
  int powerupsMixed = 0;
  int powerupsUsedByTap = 0;
  int noUsefulMovesTurns = 0;

  bool operator==(const GameStats&) const = default;
};

}  // namespace rivetta::NXMatch3
