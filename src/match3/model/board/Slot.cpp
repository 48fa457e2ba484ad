/*
 * Keeps one cell's stack in order and answers for the cell by combining what its components and
 * locks say. AddComponent and RemoveComponent both go through OnStackChanged, which refreshes the
 * cached chip and walls before the component's own hook runs. A hit enters at OnDestroySlot and
 * passes down the stack, its outcome gathered in the shared SlotDestroyParams;
 * OnDestroyNeighbourSlot passes a neighbour's hit down in the same way. Both walk
 * tempSlotComponentsList, a copy of the stack held as a member. Init must come before the calls
 * that reach the board, since they go through game.
 */
#include "match3/model/board/Slot.h"

#include "engine/core/Log.h"
#include "match3/game/Match3Game.h"
#include "match3/model/chips/Chip.h"
#include "match3/model/obstacles/buried/BurriedElements.h"
#include "match3/model/obstacles/lights/LightSlotComponent.h"
#include "match3/model/obstacles/monsters/MonsterElements.h"
#include "match3/model/obstacles/spreading/CarpetSpread.h"
#include "match3/view/TransformBehaviour.h"
#include "match3/view/flights/CollectPointsAction.h"

namespace rivetta::NXMatch3 {
namespace {

void ResetCellCounters(SlotDestroyParams& params) {
  params.chipBlockersDestroyed = 0;
  params.chipsDestroyed = 0;
  params.scoreAdded = 0;
}

}  // namespace

// Components are shared and may outlive the cell, so both of their pointers back to it are cleared
// here.
Slot::~Slot() {
  ClearLocks();
  for (const auto& component : components_) component->slot = component->lastConnectedSlot = nullptr;
}

Match3Board& Slot::board() const { return *game->board; }

void Slot::AddComponent(std::shared_ptr<SlotComponent> component) {
  if (!component) return;
  SlotComponent& added = *component;
  added.slot = added.lastConnectedSlot = this;
  if (chip_ && dynamic_cast<Chip*>(&added)) log::Error("CHIP ADDED TWICE TO SLOT {}", position.ToString());

  // Finds the first component with a lower order, so a newcomer lands below its equals: with
  // orders 30, 20, 10 in place, another 20 goes in at index 2, just above the 10.
  const auto place = std::ranges::find_if(components_, [order = added.sortingOrder()](const auto& other) {
    return other->sortingOrder() < order;
  });
  components_.insert(place, std::move(component));
  // Must precede OnAddedToSlot, so that the hook already sees the new chip and walls.
  OnStackChanged();
  added.OnAddedToSlot(this);
}

// A null or a component from elsewhere matches nothing and is ignored. lastConnectedSlot is left
// as it was, so a removed component still knows where it stood.
void Slot::RemoveComponent(SlotComponent* component) {
  const auto place = std::ranges::find(components_, component, &std::shared_ptr<SlotComponent>::get);
  if (place == components_.end()) return;
  // The stack may hold the last share; this one keeps the component alive until its hook has
  // returned.
  const std::shared_ptr<SlotComponent> removed = std::move(*place);
  components_.erase(place);
  removed->slot = nullptr;
  OnStackChanged();
  removed->OnRemovedFromSlot(this);
}

// The chip and the walls are asked for so often that the cell keeps them at hand.
void Slot::OnStackChanged() {
  chip_ = nullptr;
  WallSettings found;
  for (const auto& component : components_) {
    if (!chip_) chip_ = dynamic_cast<Chip*>(component.get());
    found.up |= component->isBlockingDirection(IntVector2::up);
    found.down |= component->isBlockingDirection(IntVector2::down);
    found.left |= component->isBlockingDirection(IntVector2::left);
    found.right |= component->isBlockingDirection(IntVector2::right);
  }
  // The revision moves only when a side really changes, so chips coming and going don't outdate
  // the move lists. Before Init there is no board to tell.
  if (found == walls) return;
  walls = found;
  if (game) ++board().layoutRevision;
}

LightSlotComponent* Slot::light() const { return GetSlotComponent<LightSlotComponent>(); }

// Either cell may be without a chip: the null then passes through RemoveComponent and AddComponent
// with no effect, and the other chip simply changes cell.
void Slot::SwitchChips(Slot* first, Slot* second, bool changePosition) {
  if (!first || !second) return;
  // These shares keep the chips alive while they stand in no cell. Both are taken out before
  // either is put in, so neither cell holds two chips at once.
  const std::shared_ptr<Chip> firstChip = Shared(first->chip());
  const std::shared_ptr<Chip> secondChip = Shared(second->chip());
  first->RemoveComponent(firstChip.get());
  second->RemoveComponent(secondChip.get());
  first->AddComponent(secondChip);
  second->AddComponent(firstChip);
  if (!changePosition) return;

  for (const Chip* chip : {firstChip.get(), secondChip.get()}) {
    auto* view = chip ? chip->GetComponentBehaviour<TransformBehaviour>() : nullptr;
    // The chip's slot is already its new cell here, so the view jumps to the new centre.
    if (view) view->SetLocalPosition(chip->slot->localPositionOfCenter());
  }
}

// The lock does the work: Lock is a friend of the cell, and the methods here don't write slotLocks
// themselves.
void Slot::AddLock(Lock* lock) {
  if (lock) lock->LockSlot(this);
}

void Slot::RemoveLock(Lock* lock) {
  if (lock) lock->Unlock(this);
}

// The loop ends only if each Unlock takes its entry off slotLocks; a change to Lock must keep to
// that.
void Slot::ClearLocks() {
  while (!slotLocks.empty()) slotLocks.back()->Unlock(this);
}

void Slot::RemoveLocks(Slot* slot, Lock* lock) {
  if (slot) slot->RemoveLock(lock);
}

void Slot::AddSetLock(const std::shared_ptr<SetLock>& lock) {
  if (lock && std::ranges::count(setSlotLocks, lock) == 0) setSlotLocks.push_back(lock);
}

void Slot::RemoveSetLock(const std::shared_ptr<SetLock>& lock) { std::erase(setSlotLocks, lock); }

// By index, since components come and go during the walk; each is kept alive through its own turn.
template <class Visit>
void Slot::ForEachComponent(Visit visit) {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    const std::shared_ptr<SlotComponent> component = components_[i];
    visit(*component);
  }
}

// backLight is outside the stack and needs its own call. Gravity comes before the walk, so the
// components updated are those it has left in the cell.
void Slot::OnUpdate(float deltaTime) {
  if (backLight) backLight->OnUpdate(deltaTime);
  ApplySlotGravity();
  ForEachComponent([deltaTime](SlotComponent& component) { component.OnUpdate(deltaTime); });
}

void Slot::AddToGoalsAtStart(Match3Goals& goals) {
  // A plain walk over the live stack: a component must not add or remove components of this cell
  // from inside the call, as that would invalidate the iterators. The same holds for Wobble and
  // OnSlotComponentMadeATransformChange.
  for (const auto& component : components_) component->AddToGoalsAtStart(goals);
}

void Slot::Wobble(const WobbleAnimation::Settings* settings) {
  for (const auto& component : components_) component->Wobble(settings);
}

void Slot::OnSlotComponentMadeAStartMove(const SlotComponent::SlotStartMoveParams& params) {
  ForEachComponent([&](SlotComponent& component) { component.OnSlotComponentMadeAStartMove(params); });
}

void Slot::OnSlotComponentMadeATransformChange(SlotComponent* moved) {
  for (const auto& component : components_) component->OnSlotComponentMadeATransformChange(moved);
}

bool Slot::IsCompatibleWithPickupGoal(ChipTypeDef chipTypeDef) {
  for (const auto& component : components_) {
    if (component->IsCompatibleWithPickupGoal(chipTypeDef)) return true;
  }
  // Buried and monster elements are kept by the board, so the stack alone can't answer for them.
  return board().burriedElements.IsCompatibleWithPickupGoal(this, chipTypeDef) ||
         board().monsterElements.IsCompatibleWithPickupGoal(this, chipTypeDef);
}

void Slot::OnDestroySlot(SlotDestroyParamsPtr params) {
  if (isDestroySuspended()) return;
  // The same params may serve several cells, so the counters start from zero here and hold this
  // cell's results only when CollectPointsAction reads them.
  ResetCellCounters(*params);

  bool isStopped = false;
  bool sparesNeighbours = false;
  // The work list is a member, and its length is read again each time round: when a powerup hits its own
  // cell from inside this walk, the inner call empties the list, and what lies below is hit only once.
  tempSlotComponentsList = components_;
  for (std::size_t i = 0; i < tempSlotComponentsList.size() && !isStopped; ++i) {
    // Keeps the component alive even if an inner hit empties the list, since it is still examined
    // after its own call.
    const std::shared_ptr<SlotComponent> component = tempSlotComponentsList[i];
    // Asked before the hit, because the hit may change the answer.
    const bool wasBlockingChip = component->isBlockingChip();
    const SlotDestroyResolution resolution = component->OnDestroySlotComponent(params);
    if (resolution.isDestroyed && dynamic_cast<Chip*>(component.get())) ++params->chipsDestroyed;
    if (resolution.isDestroyed && wasBlockingChip) ++params->chipBlockersDestroyed;
    // This flag stays set in the params for whoever uses them next, while sparesNeighbours
    // concerns this cell alone and is reported once the walk is over.
    params->isNeigbourDestroySuspended |= resolution.isNeigbourDestroySuspended;
    sparesNeighbours |= resolution.isNeigbourDestroySuspendedForThisChipOnly;
    isStopped = resolution.stopPropagation;
  }

  CollectPointsAction::OnSlotDestroy(this, params.get());
  ResetCellCounters(*params);
  // A component that stops the hit also keeps the carpet from being laid beneath it.
  if (!isStopped && params->isHavingCarpet) board().carpet.AddCarpetFromGame(position);
  if (sparesNeighbours) params->AddSlotForSuspendedNeighbor(this);
  tempSlotComponentsList.clear();
}

// The first component to stop the hit shields those below it. Walking the copy keeps the indices
// steady when a component leaves the cell during its call.
void Slot::OnDestroyNeighbourSlot(Slot* slotBeingDestroyed, SlotDestroyParamsPtr params) {
  tempSlotComponentsList = components_;
  for (std::size_t i = 0; i < tempSlotComponentsList.size(); ++i) {
    const std::shared_ptr<SlotComponent> component = tempSlotComponentsList[i];
    if (component->OnDestroyNeighbourSlotComponent(slotBeingDestroyed, params).stopPropagation) return;
  }
}

Vec3 Slot::localPositionOfCenter() const { return game->LocalPositionOfCenter(position); }

// Column 3 on a board 8 wide gives 0.375; the last column gives 0.875, so 1 is not reached.
Vec2 Slot::normalizedPositionWithinBoard() const {
  const IntVector2 size = board().size;
  return Vec2(position.x, position.y) / Vec2(size.x, size.y);
}

const std::vector<Slot*>& Slot::neigbourSlots() const {
  // A flag and not a test for emptiness, so a cell with no neighbours isn't searched again. The
  // first call must wait until the board's cells are in place, since the list is never rebuilt.
  if (!isNeigbourSlotsListSet) {
    isNeigbourSlotsListSet = true;
    for (IntVector2 side : {IntVector2::left, IntVector2::down, IntVector2::up, IntVector2::right}) {
      if (Slot* neighbour = game->GetSlot(position + side)) neigbourSlots_.push_back(neighbour);
    }
  }
  return neigbourSlots_;
}

bool Slot::HasNeighboursAffectedByMatchingSlots(std::span<Slot* const> matchingSlots,
                                                const Match3Game* game) {
  for (const Slot* slot : matchingSlots) {
    for (IntVector2 side : IntVector2::upDownLeftRight) {
      const Slot* neighbour = game->GetSlot(slot->position + side);
      // A neighbour that is itself in the match doesn't count; it has to lie outside the group.
      if (!neighbour || !neighbour->isDestroyedByMatchingNextTo()) continue;
      if (std::ranges::count(matchingSlots, neighbour) == 0) return true;
    }
  }
  return false;
}

// Inactive cached walls settle the answer without asking the components. The direction is target
// minus position: from (2,3) to (3,3) it is (1,0).
bool Slot::IsBlockingPath(IntVector2 direction) const {
  return walls.isWallActive() && std::ranges::any_of(components_, [direction](const auto& component) {
           return component->isBlockingDirection(direction);
         });
}

// A wall may belong to either cell, so both are asked, each looking towards the other.
bool Slot::IsPathBlockedBetween(const Slot* origin, const Slot* destination) {
  return !origin || !destination || origin->IsBlockingPassTo(destination) ||
         destination->IsBlockingPassTo(origin);
}

bool Slot::IsWallBetween(const Match3Game* game, IntVector2 origin, IntVector2 destination) {
  const auto hasWall = [game](IntVector2 from, IntVector2 to) {
    const Slot* slot = game->GetSlot(from);
    return slot && slot->IsBlockingPath(to - from);
  };
  return hasWall(origin, destination) || hasWall(destination, origin);
}

WallSettings Slot::blockedSides() const {
  const auto isBlocked = [this](IntVector2 side) {
    return IsPathBlockedBetween(this, game->GetSlot(position + side));
  };
  // The values must follow the field order of WallSettings. A side where GetSlot returns null
  // counts as blocked.
  return {isBlocked(IntVector2::up), isBlocked(IntVector2::down), isBlocked(IntVector2::left),
          isBlocked(IntVector2::right)};
}

bool Slot::isSlotGravitySuspendedByComponentOtherThan(const SlotComponent* component) const {
  return std::ranges::any_of(components_, [component](const auto& other) {
    return other.get() != component && other->isSlotGravitySuspended();
  });
}

// Leaves out the chip's own objection: if only the chip suspends gravity, isSlotGravitySuspended
// is true but this is false. With no chip, the null matches no component and all are asked.
bool Slot::isBlockForGravity() const {
  return AnyLock(&Lock::isSlotGravitySuspended) || isSlotGravitySuspendedByComponentOtherThan(chip_);
}

bool Slot::isMoveByConveyorSuspended() const {
  // An empty generator cell stays put until its next chip has arrived.
  const bool awaitsRefill = canGenerateChip && !isSomethingMoveableByGravityInSlot() && isEmpty();
  return awaitsRefill || Any<&SlotComponent::isMoveByConveyorSuspended>();
}

bool Slot::isSlotSwipingSuspendedForSlot(const Slot* other) const {
  return std::ranges::any_of(setSlotLocks,
                             [other](const auto& lock) { return lock->GetIsSwappingSuspended(other); });
}

bool Slot::canBeTappedToActivate() const { return chip_ && chip_->canBeTappedToActivate(); }

int Slot::IsAboutToBeDestroyedLocksCount() const {
  return static_cast<int>(std::ranges::count_if(slotLocks, &Lock::isAboutToBeDestroyed));
}

bool Slot::CanParticipateInDiscoBombAffectedArea(ItemColor color, bool replaceWithBombs) const {
  if (!chip_ || !chip_->canFormColorMatches() || chip_->itemColor != color) return false;
  // The chip is part of the stack, so it can object here too, even after passing the colour test.
  return !isLockedForDiscoBomb() && std::ranges::none_of(components_, [&](const auto& component) {
    return component->IsAvailableForDiscoBombSuspended(replaceWithBombs);
  });
}

bool Slot::hasCarpet() const { return board().carpet.HasCarpet(position); }

int Slot::totalBlockerLevel() const {
  int total = 0;
  for (const auto& component : components_) total += component->blockerLevel();
  return total;
}

// Counts only what covers or traps the chip. With a covering blocker of level 2 and another of
// level 3 that doesn't cover it, this gives 2, totalBlockerLevel 5 and maxBlockerLevel 3.
int Slot::totalBlockerLevelForFalling() const {
  int total = 0;
  for (const auto& component : components_) {
    if (component->isBlockingChip()) total += component->blockerLevel();
  }
  return total;
}

int Slot::maxBlockerLevel() const {
  int highest = 0;
  for (const auto& component : components_) highest = std::max(highest, component->blockerLevel());
  return highest;
}

// A cell without a chip reports 0, the same as the base component's default.
float Slot::lastMoveTime() const { return chip_ ? chip_->lastMoveTime() : 0; }

std::int64_t Slot::lastMoveFrameIndex() const { return chip_ ? chip_->lastMoveFrameIndex() : 0; }

}  // namespace rivetta::NXMatch3
