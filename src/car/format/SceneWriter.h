// Writes a built scene, with whatever has been done to it since, as a scene file for the same model.
#pragma once

#include "car/format/SceneFile.h"

namespace rivetta {

// Objects may have been added, moved, hidden and given components, but not renamed or taken from the model.
// Throws DataError when two share a path.
Json WriteScene(GameObject& root, const SceneFile& file, const SceneOrigins& origins);

}  // namespace rivetta
