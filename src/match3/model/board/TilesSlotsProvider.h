// Tells the tile and border renderers which positions of a grid are occupied.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "match3/model/IntVector2.h"

namespace rivetta::NXMatch3 {

class Match3Game;
struct LevelDefinition;

class TilesSlotsProvider {
 public:
  struct Slot {
    IntVector2 position;
    bool isOccupied = false;

    bool isEmpty() const { return !isOccupied; }
  };

  virtual ~TilesSlotsProvider() = default;

  virtual int MaxSlots() const { return 100; }
  // The lower left corner of the grid.
  virtual Vec2 StartPosition(float /*slotSize*/) const { return Vec2{0}; }
  virtual Slot GetSlot(IntVector2 /*position*/) const { return {}; }
  virtual const std::vector<Slot>& GetAllSlots() { return allSlots; }

 protected:
  std::vector<Slot> allSlots;
};

// The playing cells of a level, read afresh at each call. The level must outlive the provider.
class LevelDefinitionTilesSlotsProvider : public TilesSlotsProvider {
 public:
  explicit LevelDefinitionTilesSlotsProvider(const LevelDefinition& level) : level(level) {}

  int MaxSlots() const override;
  Vec2 StartPosition(float slotSize) const override;
  Slot GetSlot(IntVector2 position) const override;
  const std::vector<Slot>& GetAllSlots() override;

 private:
  const LevelDefinition& level;
};

// Whatever its owner lists, on the grid of a game's board.
class ListSlotsProvider : public TilesSlotsProvider {
 public:
  void Init(const Match3Game* owner) { game = owner; }
  void Clear() { allSlots.clear(); }
  void AddSlot(Slot slot) { allSlots.push_back(slot); }
  bool ContainsPosition(IntVector2 position) const;

  int MaxSlots() const override { return static_cast<int>(allSlots.size()); }
  Vec2 StartPosition(float slotSize) const override;
  Slot GetSlot(IntVector2 position) const override;

 private:
  const Match3Game* game = nullptr;
};

}  // namespace rivetta::NXMatch3
