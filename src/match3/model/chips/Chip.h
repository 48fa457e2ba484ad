// The piece that the player matches and swaps: a colour chip, a powerup, a pickup collected by a
// match next to it, or a falling pickup collected at an exit. A chip decides what its own destruction
// does: which goal it feeds, which action takes it away, which effect it fires. Chain reactions come
// from that and from nothing else.
//
// Chip.cpp holds its life on the board, ChipDestroy.cpp its end.
#pragma once

#include <memory>

#include "engine/core/Handle.h"
#include "match3/model/ChipType.h"
#include "match3/model/ItemColor.h"
#include "match3/model/chips/ChipJumpBehaviour.h"
#include "match3/model/chips/FallingPiece.h"
#include "match3/view/WobbleAnimation.h"

namespace rivetta::NXMatch3 {

class GoalBase;
class Match3Game;
class MonsterElementPieces;
class TransformBehaviour;

class Chip final : public FallingPiece {
 public:
  ChipType chipType = ChipType::Chip;
  ItemColor itemColor = ItemColor::Unknown;
  int itemLevel = 0;            // layers left, for pickups
  int chipTag = 0;              // falling pickups are counted per tag
  int carriesCoins = 0;         // fly out when the chip is destroyed
  bool isFeatherShown = false;  // nothing sets it; if set, a feather would fly to the goal in its place
  bool hasGrowingElement = false;
  Handle<TransformBehaviour> growingElementGraphics;
  std::unique_ptr<ChipJumpBehaviour> jumpBehaviour;
  WobbleAnimation wobbleAnimation;

  void Init(ChipType type, ItemColor color);

  bool isPowerup() const { return IsPowerup(chipType); }
  bool canBeTappedToActivate() const { return isPowerup() && chipType != ChipType::DiscoBall; }
  bool isRocket() const { return IsRocket(chipType); }
  bool canFormColorMatches() const { return IsColorChip(chipType); }
  bool isPickupElement() const { return IsPickup(chipType); }
  bool isFallingPickupElement() const { return chipType == ChipType::FallingGingerbreadMan; }
  bool isStoppingRocket() const { return chipType == ChipType::CookiePickup; }
  int moreMovesCount() const { return chipType == ChipType::MoreMovesChip ? itemLevel + 1 : 0; }
  bool canBeDestroyed() const { return !isFallingPickupElement() && !isDestroySuspended(); }

  ChipTypeDef goalKey() const { return ChipTypeDef::Create(chipType, itemColor); }
  bool isPartOfActiveGoal() const;
  MonsterElementPieces* pieceThatWillBeFedThisPiece() const;

  // The flower's view may be null.
  void AttachGrowingElement(TransformBehaviour* flower);
  void DestroyGrowingElement();

  // Flies to the goal that wants it, or simply leaves the game.
  void RemoveFromGameWithPickupGoal(const SlotDestroyParamsPtr& params);
  // Fires a powerup at the cell it was last in.
  void DestroyBomb(const SlotDestroyParamsPtr& params);
  // These do nothing: the view follows the chip by itself, and no feather is shown.
  void SetTransformToMove(TransformBehaviour* /*transform*/) {}
  void UpdateFeatherShow() {}

  bool isPlaceBubbleSuspended() const override;
  bool canReactWithBomb() const override { return true; }
  bool isAttachGrowingElementSuspended() const override {
    return isPreventingReplaceByOtherChips() || hasGrowingElement;
  }
  bool isDestroyedByMatchingNextTo() const override { return isPickupElement(); }
  bool isPreventingReplaceByOtherChips() const override { return chipType != ChipType::Chip; }

  void AddToGoalsAtStart(Match3Goals& goals) override;
  bool IsCompatibleWithPickupGoal(ChipTypeDef chipTypeDef) const override;
  SlotDestroyResolution OnDestroySlotComponent(const SlotDestroyParamsPtr& params) override;
  SlotDestroyResolution OnDestroyNeighbourSlotComponent(Slot* slotBeingDestroyed,
                                                        const SlotDestroyParamsPtr& params) override;
  void OnUpdate(float deltaTime) override;
  void Wobble(const WobbleAnimation::Settings* settings) override;
  void OnAddedToSlot(Slot* addedTo) override;

 private:
  Match3Game& game() const;
  void UpdateView(TransformBehaviour& view) const;

  GoalBase* ownGoal() const;
  GoalBase* flowerGoal() const;
  void ReleaseCoins() const;
  void DestroyPlainChip(const SlotDestroyParamsPtr& params, GoalBase* goal);
  void TriggerPowerup(const SlotDestroyParamsPtr& params);
  void DoDestroyLevel(const SlotDestroyParamsPtr& params);
  void DoDestroyFallingPickupElement();
};

}  // namespace rivetta::NXMatch3
