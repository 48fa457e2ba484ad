/*
 * Redraws the outlined obstacle layers, but only when a cheap check finds a change. Slates, snow
 * and bubbles compare the number of covered cells with that of the last drawing, while baskets
 * compare cell by cell. Providers are made at the first call and supply both the count and the
 * cells to draw.
 */
#include "match3/view/layers/LayerRenderers.h"

#include <utility>

#include "app/helpers/NXUtil.h"
#include "match3/game/Match3Game.h"
#include "match3/model/board/Slot.h"
#include "match3/model/obstacles/blockers/BasketBlocker.h"
#include "match3/model/obstacles/blockers/SnowCover.h"
#include "match3/model/obstacles/bubbles/BubblesPieceBlocker.h"
#include "match3/model/obstacles/buried/SlotColorSlate.h"
#include "match3/view/tiles/BorderTilemapRenderer.h"
#include "match3/view/tiles/TilesBorderRenderer.h"

namespace rivetta::NXMatch3 {

namespace {

// The unused level gives this the signature of a LevelSlotsProvider::Test, and its default allows
// a call with the slot alone.
template <class Obstacle>
bool Has(const Slot& slot, int /*minLevel*/ = 0) {
  return slot.GetSlotComponent<Obstacle>() != nullptr;
}

// A slate of level 2 passes for 1 and for 2, so the area of the first layer also runs under the
// second.
bool HasSlate(const Slot& slot, int minLevel) {
  const auto* slate = slot.GetSlotComponent<SlotColorSlate>();
  return slate && slate->blockerLevel() >= minLevel;
}

bool HasBasketAtRest(const Slot& slot, int /*minLevel*/) {
  return ChocolateBorderRenderer::ShouldBeRenderedForChocolate(slot);
}

// The provider is kept, and its list with it, for as long as the board stays the same.
LevelSlotsProvider& BoundTo(std::optional<LevelSlotsProvider>& provider, const Match3Game& game,
                            LevelSlotsProvider::Test test) {
  // A provider refers to its board, so a new board needs a new provider.
  if (!provider || !provider->IsOn(*game.board)) provider.emplace(*game.board, test);
  return *provider;
}

LevelRendererPair Layer(const Match3Game& game, LevelSlotsProvider::Test test,
                        BorderTilemapRenderer* renderer, int minLevel = 0) {
  return {std::make_unique<LevelSlotsProvider>(*game.board, test, minLevel), renderer};
}

}  // namespace

void LevelRendererPair::Render() {
  if (isHidden) return;
  const int count = levelProvider->CountColoredSlates();
  // The last count starts at 0, so a layer with no cells at first is neither drawn nor hidden.
  // Going from 5 to 3 redraws; going from 1 to 0 redraws, then hides the layer for good.
  if (std::exchange(levelProvider->lastColoredSlates, count) == count) return;
  renderer->ShowBorder(*levelProvider);
  isHidden = count == 0;
  NXUtil::SetActive(renderer, !isHidden);
}

void HiddenElementBorderRenderer::Render(const Match3Game& game) {
  if (levelRendererPairs.empty()) {
    if (useHole && holeRenderer) {
      auto holes = std::make_unique<HoleProvider>(*game.board);
      // The pointer is taken before the move, which leaves `holes` null.
      holeProvider = holes.get();
      levelRendererPairs.push_back({std::move(holes), holeRenderer});
    } else {
      NXUtil::Hide(holeRenderer);
    }
    levelRendererPairs.push_back(Layer(game, HasSlate, level1Renderer, 1));
    levelRendererPairs.push_back(Layer(game, HasSlate, level2Renderer, 2));
  }
  for (LevelRendererPair& layer : levelRendererPairs) layer.Render();
}

void SnowCoverBorderRenderer::Render(const Match3Game& game) {
  if (!snow.levelProvider) snow = Layer(game, Has<SnowCover>, levelRenderer);
  snow.Render();
}

void BubbleSlotsBorderRenderer::Render(const Match3Game& game) {
  LevelSlotsProvider& cells = BoundTo(soapSlotsProvider, game, Has<BubblesPieceBlocker>);
  const int count = cells.CountColoredSlates();
  // A count of 0 is drawn like any other, which clears the last bubbles, and the layer can grow
  // again afterwards.
  if (std::exchange(lastBubbleCount, count) != count) tilemapRenderer->ShowBorder(cells);
}

bool ChocolateBorderRenderer::ShouldBeRenderedForChocolate(const Slot& slot) {
  return Has<BasketBlocker>(slot) && !slot.isMoving();
}

void ChocolateBorderRenderer::DisplayChocolate(const Match3Game& game) {
  bool hasChanged = false;
  bool hasAny = false;
  for (Slot* slot : game.board->sortedSlotsUpdateList) {
    const bool isRendered = ShouldBeRenderedForChocolate(*slot);
    // The exchange must run for every slot to keep its flag current, which a short-circuiting ||
    // would prevent. Flags for each cell also catch a basket that leaves one cell as another
    // settles elsewhere, though the count stays the same.
    hasChanged |= std::exchange(slot->wasRenderedForChocolateLastFrame, isRendered) != isRendered;
    hasAny |= isRendered;
  }
  if (!hasChanged) return;
  NXUtil::SetActive(borderRenderer, hasAny);
  NXUtil::SetActive(slotsRenderer, hasAny);
  // With no basket at rest the meshes are already hidden, so there is nothing to draw.
  if (!hasAny) return;
  LevelSlotsProvider& cells = BoundTo(tilesSlotsProvider, game, HasBasketAtRest);
  borderRenderer->ShowBorderOnLevel(cells);
  slotsRenderer->ShowSlotsOnLevel(cells);
}

bool ColorSlotsBorderRenderer::ShouldBeRendered(const Slot& slot) { return Has<SlotColorSlate>(slot); }

void ColorSlotsBorderRenderer::DisplayChocolate(const Match3Game& game) {
  LevelSlotsProvider& cells = BoundTo(tilesSlotsProvider, game, Has<SlotColorSlate>);
  const int count = cells.CountColoredSlates();
  if (std::exchange(lastColoredSlates, count) == count) return;
  NXUtil::SetActive(borderRenderer, count > 0);
  NXUtil::SetActive(slotsRenderer, count > 0);
  if (count == 0) return;
  // The same cells go to each border and each fill, so several can be layered over one area.
  for (TilesBorderRenderer* border : borderRenderer) border->ShowBorderOnLevel(cells);
  for (TilesBorderRenderer* fill : slotsRenderer) fill->ShowSlotsOnLevel(cells);
}

}  // namespace rivetta::NXMatch3
