// What a move is expected to achieve: the unit in which hints and the automatic player compare moves.
#pragma once

#include <fmt/core.h>

#include <string>

namespace rivetta::NXMatch3 {

struct ActionScore {
  int goalsCount = 0;
  int powerupsCreated = 0;
  int obstaclesDestroyed = 0;

  bool isZero() const { return *this == ActionScore{}; }
  int GoalsAndObstaclesScore(int goalsFactor) const { return obstaclesDestroyed + goalsFactor * goalsCount; }
  std::string ToDebugString() const {
    return fmt::format("(goals: {0}, powerups: {1}, obstacles: {2})", goalsCount, powerupsCreated,
                       obstaclesDestroyed);
  }

  ActionScore operator+(const ActionScore& other) const {
    return {goalsCount + other.goalsCount, powerupsCreated + other.powerupsCreated,
            obstaclesDestroyed + other.obstaclesDestroyed};
  }
  ActionScore& operator+=(const ActionScore& other) { return *this = *this + other; }
  bool operator==(const ActionScore&) const = default;
};

}  // namespace rivetta::NXMatch3
