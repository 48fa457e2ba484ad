// The carpet: a fill and borders over the cells that have it. It borrows the game and its carpet, which
// live as long as the board does.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "match3/model/board/TilesSlotsProvider.h"

namespace rivetta::NXMatch3 {

class CarpetSpread;
class Match3Game;
class TilesBorderRenderer;

class CarpetSpreadBehaviour final : public Component {
 public:
  class RendererTilesSlotsProvider final : public TilesSlotsProvider {
   public:
    void Init(const Match3Game* owner, const CarpetSpread* carpetSpread);

    int MaxSlots() const override;
    Vec2 StartPosition(float slotSize) const override;
    Slot GetSlot(IntVector2 position) const override;
    const std::vector<Slot>& GetAllSlots() override;

   private:
    const Match3Game* game = nullptr;
    const CarpetSpread* carpet = nullptr;
  };

  std::vector<Handle<TilesBorderRenderer>> borderRenderers;
  Handle<TilesBorderRenderer> slotsRenderer;
  RendererTilesSlotsProvider slotsProvider;

  void Init(const Match3Game* game, const CarpetSpread* carpetSpread) {
    slotsProvider.Init(game, carpetSpread);
  }
  void RefreshCarpet();
};

}  // namespace rivetta::NXMatch3
