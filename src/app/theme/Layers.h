// Where the screens stand in the draw order. Rooms, boards and whatever else lies under the interface use
// lower sorting layers; a screen that has to reach in between them gives that part a `SortingGroup` of its
// own.
#pragma once

#include <cstdint>

namespace rivetta::theme {

// Screens and dialogs, ordered by their places on the screen stack.
inline constexpr int screenSortingLayer = 100;
// Confetti, flying prizes and the like, over every screen.
inline constexpr int overlaySortingLayer = 200;

// The interface's camera sees the object layers 0 to 7, which leaves the rest to the 3-D cameras.
inline constexpr uint32_t flatLayersMask = 0xFF;

}  // namespace rivetta::theme
