/*
 * Forwards the game's drawing requests to the meshes that make up the board's look. Conveyors and
 * the cut-out are groups of three meshes that are switched together, while hint outlines are
 * borrowed from a pool and handed back.
 */
#include "match3/view/layers/BoardMeshes.h"

#include "app/helpers/NXUtil.h"
#include "match3/view/layers/LayerRenderers.h"
#include "match3/view/layers/SlotsRendererPool.h"
#include "match3/view/tiles/BorderTilemapRenderer.h"
#include "match3/view/tiles/TilesBorderRenderer.h"

namespace rivetta::NXMatch3 {

void BoardMeshes::ShowBoard(const LevelDefinition& level, float slotSize) {
  // Both meshes get the same slot size before they are drawn, so that the frame fits the floor.
  frame->style.slotSize = floor->style.slotSize = slotSize;
  frame->ShowBorderOnLevel(level);
  floor->ShowSlotsOnLevel(level);
}

void BoardMeshes::ShowConveyors(TilesSlotsProvider& cells) {
  SetConveyorsActive(true);
  conveyorFill->ShowSlotsOnLevel(cells);
  conveyorBorder->ShowBorderOnLevel(cells);
  conveyorHole->ShowBorder(cells);
}

void BoardMeshes::SetConveyorsActive(bool active) {
  NXUtil::SetActive(conveyorFill, active);
  NXUtil::SetActive(conveyorBorder, active);
  NXUtil::SetActive(conveyorHole, active);
}

void BoardMeshes::RenderLayers(Match3Game& game) {
  baskets->DisplayChocolate(game);
  snow->Render(game);
  hiddenElements->Render(game);
  bubbles->Render(game);
}

// The outline stays the pool's: until it comes back through ReturnHintOutline it is not reused,
// and further hints take other renderers.
GameObject* BoardMeshes::ShowHintOutline(TilesSlotsProvider& cells) {
  TilesBorderRenderer& outline = slotsRendererPool->Next();
  outline.ShowBorderOnLevel(cells);
  return &outline.gameObject();
}

void BoardMeshes::ReturnHintOutline(GameObject* outline) {
  if (outline) slotsRendererPool->ReturnRenderer(outline->GetComponent<TilesBorderRenderer>());
}

// Only draws the three meshes; whether they are seen is up to SetCutOutActive.
void BoardMeshes::DrawCutOut(TilesSlotsProvider& cells) {
  tilesMaskRenderer->ShowSlotsOnLevel(cells);
  borderMaskRenderer->ShowBorderOnLevel(cells);
  cutOutBorder->ShowBorderOnLevel(cells);
}

void BoardMeshes::SetCutOutActive(bool active) {
  NXUtil::SetActive(tilesMaskRenderer, active);
  NXUtil::SetActive(borderMaskRenderer, active);
  NXUtil::SetActive(cutOutBorder, active);
}

}  // namespace rivetta::NXMatch3
