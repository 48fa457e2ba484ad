// Small levels for the journeys through the level screen.
#pragma once

#include <utility>
#include <vector>

#include "support/LevelJourney.h"
#include "support/TestBoard.h"

namespace rivetta::NXMatch3 {

// Nothing refills. One move matches the three reds, another the three blues, and more are left after both.
inline LevelDefinition RedsAndBlues(int moves, std::vector<GoalConfig> goals) {
  LevelDefinition level = DrawLevel({"R R G R Y",
                                     "B Y B P O",
                                     "G B Y O P",
                                     "Y G # P O"});
  level.goals = {moves, std::move(goals)};
  return level;
}
inline void MatchReds(LevelJourney& game) { game.Swipe({3, 3}, {2, 3}); }
inline void MatchBlues(LevelJourney& game) { game.Swipe({1, 1}, {1, 2}); }

inline int BrightnessAt(const Bitmap& picture, Vec2 screenPoint) {
  const Pixel pixel = picture.At(static_cast<int>(screenPoint.x), static_cast<int>(screenPoint.y));
  return pixel.r + pixel.g + pixel.b;
}

}  // namespace rivetta::NXMatch3
