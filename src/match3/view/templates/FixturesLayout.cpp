// What belongs to the cells themselves: lights, pipes, ramps, exits, belts and generators.

#include "engine/animation/ClipPlayer.h"
#include "engine/render/MeshRenderer.h"
#include "match3/game/Match3Game.h"
#include "match3/view/conveyor/ConveyorBeltBehaviour.h"
#include "match3/view/elements/BeltArrow.h"
#include "match3/view/elements/JumpRampBehaviour.h"
#include "match3/view/elements/PipeBehaviour.h"
#include "match3/view/elements/SpecialGeneratorBehaviour.h"
#include "match3/view/pieces/SlotLightBehaviour.h"
#include "match3/view/templates/PieceKit.h"

namespace rivetta::NXMatch3 {

namespace {

// Shared by the cell light and the back light, which differ in colour. It returns the behaviour so
// that the caller can add to it.
SlotLightBehaviour& AddLight(GameObject& root, Color color) {
  auto& light = root.AddComponent<SlotLightBehaviour>();
  light.lightSprite = AddSprite(root, "cell_light", sorting::cellLight);
  light.lightSprite->color = color;
  return light;
}

// The faint tile is drawn at order 20 and the light at 90, so what lies on the floor comes between
// them. Only this light has a slotBckSprite; on a back light it stays unset.
void BuildCellLight(GameObject& root) {
  SpriteRenderer& tile = AddSprite(root, "cell_tile", sorting::cellTile);
  tile.color = colors::white.WithAlpha(0.09f);
  AddLight(root, Color::Hex(0xFFD24A)).slotBckSprite = tile;
}

// Rotator, offset and scaler are nested so that the pipe can be turned, shifted and scaled each on
// its own. The pictures hang on the innermost node and follow all three.
void BuildPipe(GameObject& root) {
  auto& pipe = root.AddComponent<PipeBehaviour>();
  pipe.rotator = root.AddChild("rotator");
  pipe.offsetPositionTransform = pipe.rotator->AddChild("offset");
  pipe.scaler = pipe.offsetPositionTransform->AddChild("scaler");
  // Hangs on the rotator directly, so the mouth turns with the pipe but stays put when the pipe is
  // shifted or scaled.
  pipe.exitTransform = AddNode(*pipe.rotator, "mouth", {.position = {0, -0.4f}});

  // From just inside the cell to the far side of the next, where a piece's journey ends or starts.
  constexpr Placement tube{.position = {0, -0.96f}};
  // The trim is left out of the list, so it keeps its own colours when the pipe is tinted.
  pipe.coloredSprites = {AddSprite(*pipe.scaler, "pipe", sorting::pipe, tube)};
  AddSprite(*pipe.scaler, "pipe_trim", sorting::pipe, tube);
  constexpr Vec2 arrow{0, -0.9f};
  // The two arrows share one spot and differ by half a turn, one for each direction of travel.
  // They are listed apart so that just the fitting one is shown.
  pipe.visibleWhenExit = {
      AddSprite(*pipe.scaler, "pipe_arrow", sorting::pipe, {.position = arrow}).gameObject()};
  pipe.visibleWhenEntrance = {
      AddSprite(*pipe.scaler, "pipe_arrow", sorting::pipe, {.position = arrow, .angle = 180}).gameObject()};
}

// The parts are laid out along the rotator's x axis, so turning that one node points the whole
// ramp another way.
void BuildRamp(GameObject& root, const MaterialPtr& chevrons) {
  auto& ramp = root.AddComponent<JumpRampBehaviour>();
  ramp.rotator = root.AddChild("rotator");
  GameObject& strip =
      AddNode(*ramp.rotator, "chevrons", {.position = {0.95f, 0}, .scale = 0.6f, .angle = -90});
  ramp.spriteMesh = strip.AddComponent<MeshRenderer>(Mesh::Quad(), chevrons);
  ramp.spriteMesh->SetSorting(sorting::beltPlate);
  // Order 100 against the strip's 40, so the base covers the near end of the chevrons.
  AddSprite(*ramp.rotator, "ramp_base", sorting::shadow, {.position = {0.55f, 0}});
}

// Borrows the ramp's behaviour for its rotator and leaves spriteMesh unset, so code that works on
// ramps has to allow for one without a mesh.
void BuildExit(GameObject& root, const ClipPtr& beckon) {
  GameObject& rotator = root.AddChild("rotator");
  root.AddComponent<JumpRampBehaviour>().rotator = rotator;
  AddSprite(rotator, "exit", sorting::wall, {.position = {0.56f, 0}, .scale = 0.8f});
  rotator.AddComponent<ClipPlayer>().clip = beckon;
}

void BuildBeltPlate(GameObject& root, Handle<Match3Game> game) {
  PieceLayout piece(root, sorting::beltPlate);
  piece.Sprite("belt_plate");
  // The second arrow is a child of the first, so it goes along with whatever BeltArrow does to
  // this object.
  GameObject& arrows = piece.Sprite("belt_arrow").gameObject();
  arrows.AddComponent<BeltArrow>(game);
  // The chip hides most of its plate, so one arrow stands in the gap ahead of it, on top.
  AddSprite(arrows, "pipe_arrow", sorting::flower, {.position = {0.48f, 0}, .scale = 0.85f, .angle = -90})
      .color = Color::Hex(0xFFE27A);
}

void BuildGenerator(GameObject& root) {
  // With the middle of the cell at 0 and its upper edge at 0.5, the machine's middle lies 0.12
  // above the cell.
  GameObject& machine = AddNode(root, "machine", {.position = {0, 0.62f}});
  AddSprite(machine, "generator", sorting::pipe);
  auto& generator = root.AddComponent<SpecialGeneratorBehaviour>();
  // Narrow enough for a single icon to sit on the machine like a sign.
  generator.availableSize = 0.56f;
  // The icons are made under the machine, so they keep their place on it, while the behaviour
  // itself sits on the root.
  generator.pool.parent = machine;
  generator.pool.templateObject = machine.AddTemplate(
      "icon", [](GameObject& icon) { icon.AddComponent<SpriteRenderer>().SetSorting(sorting::pipe); });
}

}  // namespace

void AddFixturePools(PoolRegistry& pools) {
  // Made once and handed to every ramp, so a change to this material is a change to all of them.
  const MaterialPtr chevrons = Material::Unlit(Texture::Find("board/ramp"));
  // Repeats the picture twice along the strip.
  chevrons->SetMainTextureScale({1, 2});

  pools.Add("cell light", PieceType::SlotLight, BuildCellLight);
  pools.Add("back light", PieceType::SlotBackLight,
            [](GameObject& root) { AddLight(root, Color::Hex(0x8FE6FF)); });
  pools.Add("pipe", PieceType::Pipe, BuildPipe);
  pools.Add("ramp", PieceType::JumpRamp, [chevrons](GameObject& root) { BuildRamp(root, chevrons); });
  pools.Add("exit", PieceType::FallingElementExit,
            [clip = LoadBoardClip("exit_beckon")](GameObject& root) { BuildExit(root, clip); });
  // The belt itself has no picture here; what is seen of it comes from the plates, which have a
  // pool of their own below.
  pools.Add("belt", PieceType::ConveyorBelt,
            [](GameObject& root) { root.AddComponent<ConveyorBeltBehaviour>(); });
  // The builder runs long after this function has returned, so it keeps a handle to the game and
  // not a reference to the registry.
  pools.Add("belt plate", PieceType::ConveyorBeltPlate,
            [game = Handle(&pools.game)](GameObject& root) { BuildBeltPlate(root, game); });
  pools.Add("generator", PieceType::SpecialGenerator, BuildGenerator);
}

}  // namespace rivetta::NXMatch3
