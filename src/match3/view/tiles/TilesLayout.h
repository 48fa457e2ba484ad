// Meshes over sets of cells, dressed in the board's art. They are empty until they are given their cells.
#pragma once

#include <string_view>

#include "engine/render/Material.h"
#include "engine/render/RenderGroup.h"

namespace rivetta::NXMatch3 {

class BorderTilemapRenderer;
class TilesBorderRenderer;

// With the textures of that name in "board/borders", "board/fills" and "board/autotiles".
MaterialPtr BorderMaterial(std::string_view look);
MaterialPtr FillMaterial(std::string_view look);
TilesBorderRenderer& MakeBorder(GameObject& object, std::string_view look, Sorting sorting);
TilesBorderRenderer& AddBorder(GameObject& parent, std::string_view look, Sorting sorting);
TilesBorderRenderer& AddFill(GameObject& parent, std::string_view look, Sorting sorting);
BorderTilemapRenderer& AddAutotiles(GameObject& parent, std::string_view look, Sorting sorting);

}  // namespace rivetta::NXMatch3
