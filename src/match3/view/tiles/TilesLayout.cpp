/*
 * Creates the renderers for the board and connects them with textures found by the name of a look.
 * Borders and fills share one style and differ in material and in the pieces later asked of them.
 * The cells come afterwards, through the renderer that is returned, and nothing is drawn before
 * that.
 */
#include "match3/view/tiles/TilesLayout.h"

#include <fmt/core.h>

#include "engine/scene/GameObject.h"
#include "match3/view/tiles/BorderTilemapRenderer.h"
#include "match3/view/tiles/TilesBorderRenderer.h"

namespace rivetta::NXMatch3 {

namespace {

// What the border atlases are drawn for.
constexpr TileStyle boardStyle{.borderSize = 0.3f, .borderOffset = 0.1f};

// With `boardStyle` the border band is 0.3 wide: 0.1 lies over the cell and 0.2 outside it.
// Diagonal cells stay connected, so a fill covers its whole cell and is not pulled back.
TilesBorderRenderer& MakeTiles(GameObject& object, MaterialPtr material, Sorting sorting) {
  auto& tiles = object.AddComponent<TilesBorderRenderer>();
  tiles.style = boardStyle;
  tiles.SetSharedMaterial(std::move(material));
  tiles.SetSorting(sorting);
  return tiles;
}

}  // namespace

MaterialPtr BorderMaterial(std::string_view look) {
  return Material::Unlit(Texture::Find(fmt::format("board/borders/{}", look)));
}

MaterialPtr FillMaterial(std::string_view look) {
  return Material::Unlit(Texture::Find(fmt::format("board/fills/{}", look)));
}

// Puts the renderer on `object` itself, whereas AddBorder gives it a child of its own.
TilesBorderRenderer& MakeBorder(GameObject& object, std::string_view look, Sorting sorting) {
  return MakeTiles(object, BorderMaterial(look), sorting);
}

TilesBorderRenderer& AddBorder(GameObject& parent, std::string_view look, Sorting sorting) {
  return MakeBorder(parent.AddChild(fmt::format("{} border", look)), look, sorting);
}

TilesBorderRenderer& AddFill(GameObject& parent, std::string_view look, Sorting sorting) {
  return MakeTiles(parent.AddChild(fmt::format("{} fill", look)), FillMaterial(look), sorting);
}

BorderTilemapRenderer& AddAutotiles(GameObject& parent, std::string_view look, Sorting sorting) {
  auto& tiles = parent.AddChild(fmt::format("{} tiles", look)).AddComponent<BorderTilemapRenderer>();
  // No material is set here: the tilemap carries its own, and ShowBorder gives it the texture and
  // hands it to the renderer.
  tiles.tilemap = BorderTilemap::OfStandardSheet(Texture::Find(fmt::format("board/autotiles/{}", look)));
  tiles.SetSorting(sorting);
  return tiles;
}

}  // namespace rivetta::NXMatch3
