// The cells of a board in play that carry one layer of obstacle, read afresh at each call. The board must
// outlive the provider.
#pragma once

#include "match3/model/board/TilesSlotsProvider.h"

namespace rivetta::NXMatch3 {

class Match3Board;
class Slot;

class LayerProvider : public TilesSlotsProvider {
 public:
  explicit LayerProvider(const Match3Board& board) : board(board) {}

  int MaxSlots() const override;
  Vec2 StartPosition(float slotSize) const override;
  virtual int Count() = 0;
  bool IsOn(const Match3Board& other) const { return &board == &other; }

 protected:
  const Match3Board& board;
};

// Those that pass a test.
class LevelSlotsProvider final : public LayerProvider {
 public:
  using Test = bool (*)(const NXMatch3::Slot&);

  LevelSlotsProvider(const Match3Board& board, Test isOccupied)
      : LayerProvider(board), isOccupied(isOccupied) {}

  Slot GetSlot(IntVector2 position) const override;
  const std::vector<Slot>& GetAllSlots() override;
  int Count() override;

 private:
  Test isOccupied;
};

// Those with a picture buried under them.
class HoleProvider final : public LayerProvider {
 public:
  using LayerProvider::LayerProvider;

  // As many as the pictures cover, counting a cell under two of them twice.
  int MaxSlots() const override;
  Slot GetSlot(IntVector2 position) const override;
  const std::vector<Slot>& GetAllSlots() override;
  int Count() override { return static_cast<int>(GetAllSlots().size()); }
};

}  // namespace rivetta::NXMatch3
