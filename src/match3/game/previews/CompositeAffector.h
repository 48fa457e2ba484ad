// The preview of a held move: one chip affector for each effect that the swiped cells will have.
// The input keeps a single one and initialises it again for every move.
#pragma once

#include <memory>
#include <vector>

#include "match3/game/previews/AffectorBase.h"
#include "match3/model/ChipType.h"

namespace rivetta::NXMatch3 {

class Chip;
class Island;
class Match3Game;

class CompositeAffector : public AffectorBase {
 public:
  struct SwipedSlot {
    bool isMix() const { return mixSlot != nullptr; }
    bool isPowerup() const;
    bool isMatching() const { return matchingSlots.size() > 1; }
    ChipType chipType() const;

    void SetMatch(const Island* island);
    void SetOtherChipMatch(const Slot* otherSlot, const Island* otherIsland);

    Slot* slot = nullptr;
    // Where the chip that is now in `slot` stood before the swap.
    IntVector2 cameFromPosition{};
    // The chip going the other way, unless it makes a match of its own.
    Chip* otherChipToMove = nullptr;
    bool isCreatingPowerup = false;
    // The partner in a combination: another powerup, or with `isDiscoCombine` a colour chip.
    Slot* mixSlot = nullptr;
    bool isDiscoCombine = false;
    std::vector<Slot*> matchingSlots{};
  };

  void Init(Match3Game& level, std::vector<SwipedSlot> swiped);

  bool canFinish() const override;
  bool wantsToEnd() const override;
  float minAffectorDuration() const override;
  void ReleaseLocks() override;
  void ApplyLocks() override;
  void Clear() override;
  void OnUpdate(Vec3 currentPosition) override;
  void AddToSwitchSlotArguments(SwitchSlotsArguments& arguments) override;

 private:
  template <class Affector, class... Arguments>
  void Add(Arguments&&... arguments);
  void PreviewMix(Slot* slot, Slot* mixSlot);
  void PreviewPowerup(Slot* slot, ChipType chipType);
  void PreviewMatch(const SwipedSlot& swiped);

  Match3Game* game = nullptr;
  std::vector<SwipedSlot> swipedSlots;
  std::vector<std::shared_ptr<ChipAffectorBase>> chipAffectors;
};

}  // namespace rivetta::NXMatch3
