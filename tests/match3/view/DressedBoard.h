// A TestBoard with the shipped templates, and ways to look at it.
#pragma once

#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/Bitmap.h"
#include "match3/view/TransformBehaviour.h"
#include "match3/view/templates/PiecePools.h"
#include "support/Printers.h"
#include "support/TestBoard.h"

namespace rivetta::NXMatch3 {

// The caller may still change the returned setup, for instance its params, before building a board
// from it.
inline TestBoard::Setup Dressed(std::vector<GoalConfig> goals = {}) {
  return {.goals = std::move(goals), .dress = AddPiecePools};
}

// The cell must hold a chip that has such a view, as neither is checked here.
template <class View = TransformBehaviour>
View& ViewAt(const TestBoard& board, IntVector2 cell) {
  return *Handle(board.ChipAt(cell)->GetComponentBehaviour<View>());
}

// Those on the board that are showing.
template <class Part>
std::vector<Part*> Showing(const TestBoard& board) {
  // Views that are switched off are left out, so an empty result means that nothing is visible,
  // not that nothing exists.
  return board.game().gameObject().GetComponentsInChildren<Part>(Search::ActiveOnly);
}

inline testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance = 0.001f) {
  // On a failure both vectors are printed, which a bare comparison of the distance wouldn't do.
  if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << testing::PrintToString(actual) << " is not "
                                     << testing::PrintToString(expected);
}

}  // namespace rivetta::NXMatch3
