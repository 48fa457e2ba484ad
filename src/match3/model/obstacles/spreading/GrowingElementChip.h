// The flower pot. Every third hit it feels sends up to three flowers onto the board, where each
// sits on a chip until that chip is destroyed. The pot itself is never used up.
#pragma once

#include <vector>

#include "match3/model/ItemColor.h"
#include "match3/model/obstacles/Dispenser.h"
#include "match3/view/WobbleAnimation.h"

namespace rivetta::NXMatch3 {

class Chip;
class GrowingElementBehaviour;

class GrowingElementChip : public Dispenser {
 public:
  struct PotentialElementToReceieve {
    Slot* slot = nullptr;
    Chip* chip = nullptr;  // the cell's, when it was listed
  };

  void Init(ItemColor color) { itemColor = color; }

  // Where a flower should land now: on a chip if any can take it, else in an empty cell, else null.
  Slot* RandomDesiredSlot();

  void OnUpdate(float deltaTime) override;
  void Wobble(const WobbleAnimation::Settings* settings) override;
  bool IsCompatibleWithPickupGoal(ChipTypeDef goal) const override;

  bool isGeneratingSpecificColor() const { return IsOrdinaryColor(itemColor); }
  GrowingElementBehaviour* elementBehaviour() const;

  ItemColor itemColor = ItemColor::Uncolored;
  // Flowers grown since the last release.
  int currentLevel = 0;

 private:
  static constexpr int flowersPerRelease = 3;

  void Dispense(const SlotDestroyParamsPtr& params) override { UpdateLevel(params); }
  void UpdateLevel(const SlotDestroyParamsPtr& params);
  void CreateFlowers();
  void VisualUpdate();

  // Both shuffled, and both in the one list that the next call overwrites.
  const std::vector<PotentialElementToReceieve>& PotentialElementToAttach() {
    return ShuffledCandidates(true);
  }
  const std::vector<PotentialElementToReceieve>& PotentialElementToAttachEmptySlots() {
    return ShuffledCandidates(false);
  }
  const std::vector<PotentialElementToReceieve>& ShuffledCandidates(bool withChip);
  void SelectUpTo(const std::vector<PotentialElementToReceieve>& candidates);

  WobbleAnimation wobbleAnimation;
  std::vector<PotentialElementToReceieve> potentialElements;
  std::vector<PotentialElementToReceieve> selectedElements;
};

}  // namespace rivetta::NXMatch3
