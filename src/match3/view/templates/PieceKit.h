// What the layouts of board pieces are made with. Lengths are in cells.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Color.h"
#include "engine/render/RenderGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/text/TextRenderer.h"
#include "match3/game/pieces/PieceCreatorPool.h"
#include "match3/view/TransformBehaviour.h"
#include "match3/view/templates/BoardSorting.h"

namespace rivetta::NXMatch3 {

class Match3Game;

struct ChipLook {
  ItemColor itemColor;
  std::string_view name;  // as in the names of its sprites
  Color color;

  Color highlight() const { return Lerp(color, colors::white, 0.4f); }
};

inline constexpr std::array<ChipLook, ordinaryColorCount> chipLooks{{
    {ItemColor::Red, "red", Color::Hex(0xF0384A)},
    {ItemColor::Green, "green", Color::Hex(0x4CC83C)},
    {ItemColor::Blue, "blue", Color::Hex(0x2E8FF5)},
    {ItemColor::Yellow, "yellow", Color::Hex(0xFFD028)},
    {ItemColor::Purple, "purple", Color::Hex(0xA555F0)},
    {ItemColor::Orange, "orange", Color::Hex(0xFF8A1E)},
    {ItemColor::AdditionalElement, "white", Color::Hex(0xF6F0E0)},
    {ItemColor::Turqoise, "turquoise", Color::Hex(0x22D3C5)},
    {ItemColor::Brown, "brown", Color::Hex(0xA5683A)},
    {ItemColor::Magenta, "magenta", Color::Hex(0xF550C0)},
    {ItemColor::Gray, "gray", Color::Hex(0x9AA5B4)},
}};

struct Placement {
  Vec2 position{0};
  float scale = 1;
  float angle = 0;
};

GameObject& AddNode(GameObject& parent, std::string name, Placement placement = {});
// The sprite "board/<name>" on a child named after it.
SpriteRenderer& AddSprite(GameObject& parent, std::string_view name, Sorting sorting,
                          Placement placement = {});
// Tints through the material, which leaves the sprite's own colour free for fades.
void Shade(SpriteRenderer& sprite, Color color, BlendMode blend = BlendMode::Alpha);
// White digits with a dark outline.
TextRenderer& AddNumber(GameObject& parent, float size, Sorting sorting, Placement placement = {});
// The clip "board/<name>".
ClipPtr LoadBoardClip(std::string_view name);
// The effect "board/<name>" on a child, playing whenever that is active.
GameObject& AddEffect(GameObject& parent, std::string_view name, Sorting sorting, Placement placement = {});

// A piece under construction: a TransformBehaviour with its offset and scaler nodes, which destroys the
// piece when it leaves the game. Whatever is added through here fades and re-sorts with the piece.
class PieceLayout {
 public:
  PieceLayout(GameObject& root, Sorting sorting);

  SpriteRenderer& Sprite(std::string_view name, Placement placement = {}) {
    return Sprite(body, name, placement);
  }
  SpriteRenderer& Sprite(GameObject& parent, std::string_view name, Placement placement = {});
  TextRenderer& Number(GameObject& parent, float size, Placement placement = {});
  // A count on a round plate, which comes and goes with the label's object.
  TextRenderer& Badge(GameObject& parent, Placement placement);
  // A soft shadow for a piece that has no silhouette sprite.
  void RoundShadow();

  TransformBehaviour& view;
  GameObject& body;

 private:
  Sorting sorting;
};

// Registers templates with a game. Copies of all of them appear under one parent.
class PoolRegistry {
 public:
  explicit PoolRegistry(Match3Game& game);

  PieceCreatorPool& Add(std::string name, PieceType type, GameObject::Builder build) {
    return Add(std::move(name), type, {}, std::move(build));
  }
  PieceCreatorPool& Add(std::string name, PieceType type, std::vector<ChipType> chipTypes,
                        GameObject::Builder build);
  ComponentPool MakePool(std::string name, GameObject::Builder build);

  Match3Game& game;

 private:
  GameObject& templates;
  GameObject& pieces;
};

// One for each layout file.
void AddChipPools(PoolRegistry& pools);
void AddPowerupPools(PoolRegistry& pools);
void AddObstaclePools(PoolRegistry& pools);
void AddElementPools(PoolRegistry& pools);
void AddFixturePools(PoolRegistry& pools);
void AddEffectPools(PoolRegistry& pools);

}  // namespace rivetta::NXMatch3
