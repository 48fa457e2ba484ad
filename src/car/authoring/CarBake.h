// Turns a designer's file into the one that the game reads: brings in linked geometry, applies the naming
// conventions, registers the variant groups, copies the colliders and measures the camera views.
#pragma once

#include "engine/data/Json.h"

namespace rivetta {

class SceneFile;

// The scene file that goes with the design's model. It needs a world, and steps it by one empty frame.
// Throws DataError for a design that cannot be built; a mistake that leaves it playable is a logged error.
Json BakeCar(const SceneFile& design);

}  // namespace rivetta
