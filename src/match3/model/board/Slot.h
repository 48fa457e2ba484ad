// One cell of a board: a stack of components (at most one of them a Chip), the locks that actions
// have put on it, its gravity and links, and its generator. Every question about a cell is answered
// afresh from its components and locks, so it follows each change at once. The board owns its cells;
// a Slot* is good for the life of the board.
//
// Slot.cpp holds the stack and destroys, SlotGravity.cpp the links and falling, SlotRefill.cpp the
// generator.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "match3/model/IntVector2.h"
#include "match3/model/ItemColor.h"
#include "match3/model/board/Gravity.h"
#include "match3/model/board/Lock.h"
#include "match3/model/board/PositionIntegrator.h"
#include "match3/model/board/SlotComponent.h"
#include "match3/model/board/StatsToBottom.h"
#include "match3/model/level/GeneratorSetup.h"
#include "match3/model/level/WallSettings.h"

namespace rivetta::NXMatch3 {

class Chip;
class LightSlotComponent;
class Match3Board;
class Match3Game;
class PipeBehaviour;

class Slot {
 public:
  enum class MoveToSlotType { Gravity, Sandflow, Portal, Jump };

  struct MoveToSlot {
    MoveToSlotType type;
    Slot* slot;
  };

  Match3Game* game = nullptr;
  IntVector2 position;

  // Set while the board is built, before FillIncomingGravitySlots, and not changed afterwards.
  Gravity gravity;
  bool isExitForFallingChip = false;
  std::vector<Slot*> portalDestinationSlots;
  std::vector<Slot*> jumpOriginSlots;
  std::vector<Slot*> jumpDestinationSlots;
  std::vector<Slot*> incomingGravitySlots;
  int maxDistanceToEnd = 0;

  bool canGenerateChip = false;
  GeneratorSettings generatorSettings;
  const GeneratorSetup* generatorSetup = nullptr;                // points into the level
  const GeneratorSlotSettings* generatorSlotSettings = nullptr;  // points into the level
  int createdChips = 0;
  int generatedFallingElements = 0;
  std::vector<ItemColor> selectedColors;  // of the last chips generated here, at most maxSelectedColorCount
  int maxSelectedColorCount = 10;

  // What the views of the cell's contents are displaced and scaled by.
  PositionIntegrator positionIntegrator;
  Vec3 prevOffsetPosition{0};
  Vec3 offsetPosition{0};
  Vec3 offsetScale{1};

  std::shared_ptr<LightSlotComponent> backLight;  // not part of the stack
  Handle<PipeBehaviour> entrancePipe;
  Handle<PipeBehaviour> exitPipe;
  bool wasRenderedForChocolateLastFrame = false;

  Slot() = default;
  Slot(const Slot&) = delete;
  Slot& operator=(const Slot&) = delete;
  ~Slot();

  void Init(Match3Game* owner) { game = owner; }
  Match3Board& board() const;

  // The stack, highest sortingOrder first; equals keep their order of arrival.
  const std::vector<std::shared_ptr<SlotComponent>>& components() const { return components_; }
  void AddComponent(std::shared_ptr<SlotComponent> component);
  void RemoveComponent(SlotComponent* component);
  Chip* chip() const { return chip_; }
  LightSlotComponent* light() const;
  template <class T>
  T* GetSlotComponent() const;
  static void SwitchChips(Slot* first, Slot* second, bool changePosition);

  void AddLock(Lock* lock);
  void RemoveLock(Lock* lock);
  void ClearLocks();
  int LockCount() const { return static_cast<int>(slotLocks.size()); }
  static void RemoveLocks(Slot* slot, Lock* lock);
  void AddSetLock(const std::shared_ptr<SetLock>& lock);
  void RemoveSetLock(const std::shared_ptr<SetLock>& lock);

  void OnUpdate(float deltaTime);
  void AddToGoalsAtStart(Match3Goals& goals);
  bool IsCompatibleWithPickupGoal(ChipTypeDef chipTypeDef);
  void Wobble(const WobbleAnimation::Settings* settings);
  void OnSlotComponentMadeAStartMove(const SlotComponent::SlotStartMoveParams& params);
  void OnSlotComponentMadeATransformChange(SlotComponent* component);

  // Asks the stack from the top until a component stops the hit. A powerup may hit its own cell from
  // inside this call; that inner hit then ends the outer one.
  void OnDestroySlot(SlotDestroyParamsPtr params);
  void OnDestroyNeighbourSlot(Slot* slotBeingDestroyed, SlotDestroyParamsPtr params);

  Vec3 localPositionOfCenter() const;
  Vec2 normalizedPositionWithinBoard() const;
  bool isBackgroundPatternActive() const { return (position.x + position.y) % 2 == 0; }
  // Left, down, up, right; fixed on first use.
  const std::vector<Slot*>& neigbourSlots() const;
  static bool HasNeighboursAffectedByMatchingSlots(std::span<Slot* const> matchingSlots,
                                                   const Match3Game* game);

  bool IsBlockingPath(IntVector2 direction) const;
  bool IsBlockingPassTo(const Slot* to) const { return IsBlockingPath(to->position - position); }
  bool isSwipeSuspendedTo(const Slot* other) const { return IsPathBlockedBetween(this, other); }
  // A missing cell blocks a path, but is no wall.
  static bool IsPathBlockedBetween(const Slot* origin, const Slot* destination);
  static bool IsWallBetween(const Match3Game* game, IntVector2 origin, IntVector2 destination);
  // The sides on which the path to the neighbour is blocked.
  WallSettings blockedSides() const;

  // Straight on, through portals, across gaps, then diagonally. Good until a wall changes.
  const std::vector<MoveToSlot>& allMoveToSlots() const;
  Slot* NextSlotToPushToWithoutSandflow() const;
  void FillIncomingGravitySlots();
  void SetMaxDistanceToEnd(int depth);
  // These two search upstream along the incoming links, at most 30 cells deep.
  bool isReacheableByGeneratorOrChip() const;
  static Chip* FirstReacheableChip(const Slot* slot);
  void ApplySlotGravity();
  void MoveContentsToSlotByGravity(Slot* nextSlot, MoveContentsToSlotParams moveParams);
  void GenerateChip();
  bool TryGenerateFallingChip();

  bool isSlotGravitySuspended() const {
    return AnyLock(&Lock::isSlotGravitySuspended) || isSlotGravitySuspendedByComponent();
  }
  bool isSlotGravitySuspendedByComponent() const { return Any<&SlotComponent::isSlotGravitySuspended>(); }
  bool isSlotGravitySuspendedByComponentOtherThan(const SlotComponent* component) const;
  bool isBlockForGravity() const;
  bool isChipGravitySuspended() const { return AnyLock(&Lock::isChipGravitySuspended); }
  bool isChipGeneratorSuspended() const { return AnyLock(&Lock::isChipGeneratorSuspended); }
  bool isMoveIntoSlotSuspended() const {
    return AnyLock(&Lock::isSlotGravitySuspended) || Any<&SlotComponent::isMoveIntoSlotSuspended>();
  }
  bool CanAcceptFallingChip() const { return isEmpty() && !isMoveIntoSlotSuspended(); }
  bool isPreventingOtherChipsToFallIntoSlot() const {
    return chip_ || Any<&SlotComponent::isPreventingOtherChipsToFallIntoSlot>();
  }
  bool isEmpty() const { return !isPreventingOtherChipsToFallIntoSlot(); }
  bool isPreventingGravity() const { return Any<&SlotComponent::isPreventingGravity>(); }
  bool isSomethingMoveableByGravityInSlot() const { return chip_ || Any<&SlotComponent::isMovedByGravity>(); }
  bool isMovingElementRequired() const { return Any<&SlotComponent::isMovingElementRequired>(); }
  bool isMoving() const { return Any<&SlotComponent::isMoving>(); }
  bool isMoveByConveyorSuspended() const;

  bool isSlotMatchingSuspended() const {
    return AnyLock(&Lock::isSlotMatchingSuspended) || Any<&SlotComponent::isSlotMatchingSuspended>();
  }
  bool isSlotSwapSuspended() const {
    return isTapToActivateSuspended() || Any<&SlotComponent::isSlotSwapSuspended>();
  }
  bool isTapToActivateSuspended() const { return isSlotMatchingSuspended() || isSlotGravitySuspended(); }
  bool isSlotTouchingSuspended() const {
    return AnyLock(&Lock::isSlotTouchingSuspended) || Any<&SlotComponent::isSlotTapSuspended>();
  }
  bool isSlotSwipingSuspended() const { return AnyLock(&Lock::isSlotSwipeSuspended); }
  bool isSlotSwipingSuspendedForSlot(const Slot* other) const;
  bool canBeTappedToActivate() const;

  bool isDestroySuspended() const { return AnyLock(&Lock::isDestroySuspended); }
  int IsAboutToBeDestroyedLocksCount() const;
  bool isDestroyedByMatchingNextTo() const { return Any<&SlotComponent::isDestroyedByMatchingNextTo>(); }
  bool isLockedForDiscoBomb() const { return AnyLock(&Lock::isAvailableForDiscoBombSuspended); }
  bool CanParticipateInDiscoBombAffectedArea(ItemColor color, bool replaceWithBombs) const;
  bool isPowerupReplacementSuspended() const {
    return AnyLock(&Lock::isPowerupReplacementSuspended) ||
           Any<&SlotComponent::isPowerupReplacementSuspended>();
  }
  bool isCreatePowerupWithThisSlotSuspended() const {
    return Any<&SlotComponent::isCreatePowerupWithThisSlotSuspended>();
  }

  bool isAttachGrowingElementSuspended() const {
    return AnyLock(&Lock::isAttachGrowingElementSuspended) ||
           Any<&SlotComponent::isAttachGrowingElementSuspended>();
  }
  bool CanAttachGrowingElement() const {
    return !isAttachGrowingElementSuspended() && !isDestroySuspended() && (chip_ || isEmpty());
  }
  bool isPlaceBubbleSuspended() const { return Any<&SlotComponent::isPlaceBubbleSuspended>(); }
  bool isBlockingBurriedElement() const { return Any<&SlotComponent::isBlockingBurriedElement>(); }
  bool hasCarpet() const;
  bool canCarpetSpreadFromHere() const {
    return hasCarpet() && !Any<&SlotComponent::isBlockingCarpetSpread>();
  }

  int totalBlockerLevel() const;
  int totalBlockerLevelForFalling() const;
  int maxBlockerLevel() const;
  float lastMoveTime() const;
  std::int64_t lastMoveFrameIndex() const;

 private:
  friend class Lock;

  template <auto question>
  bool Any() const {
    for (const auto& component : components_) {
      if ((component.get()->*question)()) return true;
    }
    return false;
  }
  bool AnyLock(bool Lock::*flag) const {
    for (const Lock* lock : slotLocks) {
      if (lock->*flag) return true;
    }
    return false;
  }

  template <class Visit>
  void ForEachComponent(Visit visit);
  void OnStackChanged();

  void FindMoveToSlots() const;
  bool CanSlideDiagonally(const Gravity::SandflowDirection& sandflow) const;

  struct UpstreamSearch {
    std::int64_t id = 0;
    int depth = 0;
  };
  UpstreamSearch NewUpstreamSearch() const;
  bool ShouldSearchBeyond(UpstreamSearch search) const;
  bool IsReacheableByGeneratorOrChip(UpstreamSearch search) const;
  Chip* FirstReacheableChip(UpstreamSearch search) const;

  Chip* CreateNextChip();
  Chip* CreateColorChip(ChipType chipType, ItemColor color);
  ItemColor ColorAvoidingMatches(ItemColor rolled);

  std::vector<std::shared_ptr<SlotComponent>> components_;
  std::vector<Lock*> slotLocks;
  Chip* chip_ = nullptr;
  WallSettings walls;
  std::vector<std::shared_ptr<SetLock>> setSlotLocks;
  bool isMaxDistanceToEndSet = false;

  mutable std::vector<MoveToSlot> allMoveToSlots_;
  mutable int moveToSlotsRevision = -1;
  mutable UpstreamSearch lastSearch;
  mutable std::vector<Slot*> neigbourSlots_;
  mutable bool isNeigbourSlotsListSet = false;

  std::vector<std::shared_ptr<SlotComponent>> componentsToRemove;
  std::vector<std::shared_ptr<SlotComponent>> tempSlotComponentsList;
  StatsToBottom statsToBottom;
};

template <class T>
T* Slot::GetSlotComponent() const {
  if constexpr (std::is_same_v<T, Chip>) {
    return chip_;
  } else {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
}

}  // namespace rivetta::NXMatch3
