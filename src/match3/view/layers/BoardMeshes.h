// The outlines of a board that is seen: it hands each request of the game to the meshes of the level
// template, all of which must be set.
#pragma once

#include "engine/core/Handle.h"
#include "match3/game/BoardOutlines.h"

namespace rivetta::NXMatch3 {

class BorderTilemapRenderer;
class BubbleSlotsBorderRenderer;
class ChocolateBorderRenderer;
class HiddenElementBorderRenderer;
class SlotsRendererPool;
class SnowCoverBorderRenderer;
class TilesBorderRenderer;

class BoardMeshes final : public BoardOutlines {
 public:
  void ShowBoard(const LevelDefinition& level, float slotSize) override;
  void ShowConveyors(TilesSlotsProvider& cells) override;
  void HideConveyors() override { SetConveyorsActive(false); }
  void RenderLayers(Match3Game& game) override;
  GameObject* ShowHintOutline(TilesSlotsProvider& cells) override;
  void ReturnHintOutline(GameObject* outline) override;
  void DrawCutOut(TilesSlotsProvider& cells) override;
  void SetCutOutActive(bool active) override;

  Handle<TilesBorderRenderer> floor, frame;
  Handle<TilesBorderRenderer> conveyorFill, conveyorBorder;
  Handle<BorderTilemapRenderer> conveyorHole;
  Handle<ChocolateBorderRenderer> baskets;
  Handle<HiddenElementBorderRenderer> hiddenElements;
  Handle<SnowCoverBorderRenderer> snow;
  Handle<BubbleSlotsBorderRenderer> bubbles;
  Handle<SlotsRendererPool> slotsRendererPool;
  Handle<TilesBorderRenderer> tilesMaskRenderer, borderMaskRenderer, cutOutBorder;

 private:
  void SetConveyorsActive(bool active);
};

}  // namespace rivetta::NXMatch3
