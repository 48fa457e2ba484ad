// The cells of a board in play that carry one layer of obstacle, read afresh at each call. The board must
// outlive the provider.
#pragma once

#include "match3/model/board/TilesSlotsProvider.h"

namespace rivetta::NXMatch3 {

class Match3Board;
class Slot;

class HiddenElementProvider : public TilesSlotsProvider {
 public:
  explicit HiddenElementProvider(const Match3Board& board) : board(board) {}

  int MaxSlots() const override;
  Vec2 StartPosition(float slotSize) const override;
  virtual int CountColoredSlates() = 0;
  bool IsOn(const Match3Board& other) const { return &board == &other; }

  // The count when the layer was last drawn.
  int lastColoredSlates = 0;

 protected:
  const Match3Board& board;
};

// Those that pass a test. A test of slates asks for at least `minLevel` layers; the others ignore it.
class LevelSlotsProvider final : public HiddenElementProvider {
 public:
  using Test = bool (*)(const NXMatch3::Slot&, int minLevel);

  LevelSlotsProvider(const Match3Board& board, Test isOccupied, int minLevel = 0)
      : HiddenElementProvider(board), minLevel(minLevel), isOccupied(isOccupied) {}

  bool IsOccupied(const NXMatch3::Slot& cell) const { return isOccupied(cell, minLevel); }
  Slot GetSlot(IntVector2 position) const override;
  const std::vector<Slot>& GetAllSlots() override;
  int CountColoredSlates() override;

  int minLevel = 0;

 private:
  Test isOccupied;
};

// Those with a picture buried under them.
class HoleProvider final : public HiddenElementProvider {
 public:
  using HiddenElementProvider::HiddenElementProvider;

  // As many as the pictures cover, counting a cell under two of them twice.
  int MaxSlots() const override;
  Slot GetSlot(IntVector2 position) const override;
  const std::vector<Slot>& GetAllSlots() override;
  int CountColoredSlates() override { return static_cast<int>(GetAllSlots().size()); }
};

}  // namespace rivetta::NXMatch3
