// The meshes drawn around sets of cells: the board's frame and floor, the obstacle layers, the hint
// and the tutorial's cut-out.
//
// A level template that has such meshes gives its game a subclass. This base draws nothing, which
// is all that a run without a window needs.
#pragma once

namespace rivetta {
class GameObject;
}

namespace rivetta::NXMatch3 {

class Match3Game;
class TilesSlotsProvider;
struct LevelDefinition;

class BoardOutlines {
 public:
  virtual ~BoardOutlines() = default;

  // The frame and the floor tiles.
  virtual void ShowBoard(const LevelDefinition& /*level*/, float /*slotSize*/) {}

  // The floor, frame and hole border of belts and holes.
  virtual void ShowConveyors(TilesSlotsProvider& /*cells*/) {}
  virtual void HideConveyors() {}

  // The layers that follow the cells' contents: baskets, snow, buried pictures and bubbles. Called
  // once the board is built and after every step.
  virtual void RenderLayers(Match3Game& /*game*/) {}

  // A pooled outline around the cells of a hint, or null.
  virtual GameObject* ShowHintOutline(TilesSlotsProvider& /*cells*/) { return nullptr; }
  virtual void ReturnHintOutline(GameObject* /*outline*/) {}

  // The cells left clear while the rest of the screen is dimmed, and their lit border.
  virtual void DrawCutOut(TilesSlotsProvider& /*cells*/) {}
  virtual void SetCutOutActive(bool /*active*/) {}
};

}  // namespace rivetta::NXMatch3
