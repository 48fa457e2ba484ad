// Reads a self-contained glTF file, binary or text. It never opens another file, so downloaded bytes are
// safe.
//
// The result is in the engine's space: z is mirrored, so Blender's (x, y, z) is our (x, z, y) and its cameras
// look along our +z. Colours are converted to those displayed. Materials use the "Lit" shader ("Sprite" when
// unlit), with any occlusion map as "_AO". Clips move nodes, and do not loop until told to; skins and morphs
// are ignored.
#pragma once

#include <string_view>

#include "engine/models/Model.h"

namespace rivetta {

// Throws a DataError that starts with `fileName`, also for a file whose textures would together hold more
// than `Bitmap::largestTotalPixels`: that is judged from their headers, before any picture is decoded.
Model ReadGltf(std::string_view bytes, std::string_view fileName);

}  // namespace rivetta
