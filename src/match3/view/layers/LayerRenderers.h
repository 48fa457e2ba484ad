// Obstacles that are drawn as one outlined area for each layer rather than cell by cell.
//
// The game asks them to render after every step, so each first looks whether anything has changed. All but
// the baskets' compare only the number of cells.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "match3/view/layers/LayerProviders.h"

namespace rivetta::NXMatch3 {

class BorderTilemapRenderer;
class Match3Game;
class TilesBorderRenderer;

// An autotiled layer that only shrinks: once it has gone it is not looked at again.
struct LevelRendererPair {
  void Render();

  std::unique_ptr<HiddenElementProvider> levelProvider;
  Handle<BorderTilemapRenderer> renderer;
  bool isHidden = false;
};

// The holes that pictures lie buried in, and the slates of one and of two layers over them. It stays with
// the game of its first call, as does the snow.
class HiddenElementBorderRenderer : public Component {
 public:
  void Render(const Match3Game& game);

  Handle<BorderTilemapRenderer> holeRenderer;
  Handle<BorderTilemapRenderer> level1Renderer;
  Handle<BorderTilemapRenderer> level2Renderer;
  bool useHole = false;

 private:
  // Owned by its layer, once there is one.
  HoleProvider* holeProvider = nullptr;
  std::vector<LevelRendererPair> levelRendererPairs;
};

// The same layers, for a floor in other art.
class BubblesBoxFloorRenderer : public HiddenElementBorderRenderer {};

class SnowCoverBorderRenderer : public Component {
 public:
  void Render(const Match3Game& game);

  Handle<BorderTilemapRenderer> levelRenderer;

 private:
  LevelRendererPair snow;
};

class BubbleSlotsBorderRenderer : public Component {
 public:
  void Render(const Match3Game& game);

  Handle<BorderTilemapRenderer> tilemapRenderer;

 private:
  std::optional<LevelSlotsProvider> soapSlotsProvider;
  int lastBubbleCount = 0;
};

// The baskets that are at rest.
class ChocolateBorderRenderer : public Component {
 public:
  static bool ShouldBeRenderedForChocolate(const Slot& slot);
  void DisplayChocolate(const Match3Game& game);

  Handle<TilesBorderRenderer> borderRenderer;
  Handle<TilesBorderRenderer> slotsRenderer;

 private:
  std::optional<LevelSlotsProvider> tilesSlotsProvider;
};

// The slates of any strength, as plain borders and fills.
class ColorSlotsBorderRenderer : public Component {
 public:
  static bool ShouldBeRendered(const Slot& slot);
  void DisplayChocolate(const Match3Game& game);

  std::vector<Handle<TilesBorderRenderer>> borderRenderer;
  std::vector<Handle<TilesBorderRenderer>> slotsRenderer;

 private:
  std::optional<LevelSlotsProvider> tilesSlotsProvider;
  int lastColoredSlates = 0;
};

}  // namespace rivetta::NXMatch3
