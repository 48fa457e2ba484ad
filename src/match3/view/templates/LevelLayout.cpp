/*
 * Builds the scene tree that a board is drawn under and keeps its renderers in one BoardMeshes,
 * which the game owns in the end. DressLevel sets the order: the shaker and the board container
 * come first, because the outlines, the piece pools and the finger trail all hang below the
 * container. The helpers above it fill separate fields of the same BoardMeshes, and AddFrame also
 * gives the game's difficultyChanger its materials.
 */
#include "match3/view/templates/LevelLayout.h"

#include <utility>

#include "app/helpers/NXUtil.h"
#include "match3/game/Match3Game.h"
#include "match3/game/input/PlayerInput.h"
#include "match3/game/input/PlayerInputFollower.h"
#include "match3/game/sequences/CameraShaker.h"
#include "match3/view/layers/BoardMeshes.h"
#include "match3/view/layers/LayerRenderers.h"
#include "match3/view/layers/SlotsRendererPool.h"
#include "match3/view/templates/BoardSorting.h"
#include "match3/view/templates/PiecePools.h"
#include "match3/view/tiles/BorderTilemapRenderer.h"
#include "match3/view/tiles/TilesBorderRenderer.h"
#include "match3/view/tiles/TilesLayout.h"

namespace rivetta::NXMatch3 {

namespace {

void AddFrame(GameObject& parent, BoardMeshes& meshes, DifficultyChanger& changer) {
  using enum DifficultyChanger::Difficulty;
  meshes.floor = AddFill(parent, "board", sorting::floor);
  meshes.frame = AddBorder(parent, "board", sorting::frame);
  // Two difficulties with two entries each make four changes, so floor and frame change together.
  // The entries are appended, which means that dressing the same game twice would list them twice.
  for (const auto& [difficulty, look] : {std::pair{Hard, "hard"}, std::pair{Nightmare, "nightmare"}}) {
    changer.changes.push_back({difficulty, FillMaterial(look), meshes.floor});
    changer.changes.push_back({difficulty, BorderMaterial(look), meshes.frame});
  }
}

void AddConveyors(GameObject& parent, BoardMeshes& meshes) {
  meshes.conveyorFill = AddFill(parent, "conveyor", sorting::hole);
  meshes.conveyorHole = AddAutotiles(parent, "conveyor_hole", sorting::hole);
  meshes.conveyorBorder = AddBorder(parent, "conveyor", sorting::layerBorder);
}

void AddLayers(GameObject& parent, BoardMeshes& meshes) {
  meshes.baskets = parent.AddComponent<ChocolateBorderRenderer>();
  meshes.baskets->slotsRenderer = AddFill(parent, "basket", sorting::carpet);
  meshes.baskets->borderRenderer = AddBorder(parent, "basket", sorting::layerBorder);

  meshes.hiddenElements = parent.AddComponent<HiddenElementBorderRenderer>();
  meshes.hiddenElements->useHole = true;
  meshes.hiddenElements->holeRenderer = AddAutotiles(parent, "hole", sorting::hole);
  meshes.hiddenElements->level1Renderer = AddAutotiles(parent, "slate_1", sorting::lawn);
  meshes.hiddenElements->level2Renderer = AddAutotiles(parent, "slate_2", sorting::lawn);

  meshes.snow = parent.AddComponent<SnowCoverBorderRenderer>();
  meshes.snow->levelRenderer = AddAutotiles(parent, "snow", sorting::snow);
  meshes.bubbles = parent.AddComponent<BubbleSlotsBorderRenderer>();
  meshes.bubbles->tilemapRenderer = AddAutotiles(parent, "bubbles", sorting::carpet);
}

void AddHintOutlines(GameObject& parent, BoardMeshes& meshes) {
  meshes.slotsRendererPool = parent.AddComponent<SlotsRendererPool>();
  meshes.slotsRendererPool->parent = parent;
  meshes.slotsRendererPool->templateObject = parent.AddTemplate(
      "hint border", [](GameObject& object) { MakeBorder(object, "hint", sorting::hintOutline); });
}

// The two masks only mark the stencil, which the level screen's dimmers then leave alone.
void AddCutOut(GameObject& parent, BoardMeshes& meshes) {
  // The argument is worked out before the material is replaced, so the new stencil material still
  // gets the old one's texture and the mask keeps its shape. Returning the same renderer lets the
  // result be stored in the same statement.
  const auto asStencil = [](TilesBorderRenderer& mask) -> TilesBorderRenderer& {
    mask.SetSharedMaterial(Material::Stencil(StencilMode::Write, 1, mask.sharedMaterial()->mainTexture()));
    return mask;
  };
  meshes.tilesMaskRenderer = asStencil(AddFill(parent, "mask", sorting::cutOut));
  meshes.borderMaskRenderer = asStencil(AddBorder(parent, "mask", sorting::cutOut));
  meshes.cutOutBorder = AddBorder(parent, "tutorial", sorting::cutOutBorder);
  // Stands after the three assignments above so that the call finds all of the cut-out's renderers
  // set.
  meshes.SetCutOutActive(false);
}

}  // namespace

void DressLevel(Match3Game& game) {
  GameObject& root = game.gameObject();
  game.cameraShaker = root.AddChild("shaker").AddComponent<CameraShaker>();
  // The board is a child of the shaker's node, so any movement of that node carries the whole
  // board along. It must be set before AddPiecePools, which would otherwise put a container
  // straight under the game's object.
  game.boardContainer = game.cameraShaker->gameObject().AddChild("board");

  GameObject& outlines = game.boardContainer->AddChild("outlines");
  auto meshes = std::make_unique<BoardMeshes>();
  AddFrame(outlines, *meshes, game.difficultyChanger);
  AddConveyors(outlines, *meshes);
  AddLayers(outlines, *meshes);
  AddHintOutlines(outlines, *meshes);
  AddCutOut(outlines, *meshes);
  // Hands ownership to the game once every helper has filled its fields. The local pointer is null
  // from here on.
  game.outlines = std::move(meshes);

  AddPiecePools(game);
  game.input = root.AddComponent<PlayerInput>();
  game.input->follower = AddFingerTrail(*game.boardContainer);
}

}  // namespace rivetta::NXMatch3
