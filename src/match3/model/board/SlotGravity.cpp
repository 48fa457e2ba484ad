// Where a cell's contents can go, and how they get there.

#include <algorithm>

#include "engine/core/Log.h"
#include "match3/game/Match3Game.h"
#include "match3/model/board/Slot.h"

namespace rivetta::NXMatch3 {
namespace {

constexpr int maxFallDistance = 100;
constexpr int maxUpstreamDepth = 30;

}  // namespace

const std::vector<Slot::MoveToSlot>& Slot::allMoveToSlots() const {
  if (moveToSlotsRevision != game->board->layoutRevision) FindMoveToSlots();
  return allMoveToSlots_;
}

void Slot::FindMoveToSlots() const {
  moveToSlotsRevision = board().layoutRevision;
  allMoveToSlots_.clear();
  const std::span<const IntVector2> forces = gravity.forceDirections();
  if (forces.empty()) return;

  const auto link = [this](MoveToSlotType type, IntVector2 leaving, Slot* target, IntVector2 entering) {
    if (target && !IsBlockingPath(leaving) && !target->IsBlockingPath(-entering)) {
      allMoveToSlots_.push_back({type, target});
    }
  };
  for (IntVector2 force : forces)
    link(MoveToSlotType::Gravity, force, game->GetSlot(position + force), force);
  for (Slot* exit : portalDestinationSlots) {
    const std::span<const IntVector2> exitForces = exit->gravity.forceDirections();
    if (!exitForces.empty()) link(MoveToSlotType::Portal, forces.front(), exit, exitForces.front());
  }
  for (Slot* landing : jumpDestinationSlots)
    link(MoveToSlotType::Jump, forces.front(), landing, forces.front());
  for (const Gravity::SandflowDirection& sandflow : gravity.sandflowDirections()) {
    Slot* target = game->GetSlot(position + sandflow.offset());
    if (target && CanSlideDiagonally(sandflow)) allMoveToSlots_.push_back({MoveToSlotType::Sandflow, target});
  }
}

// A slide goes round a corner, either sideways first or forwards first. Walls stop it when they close both
// ways: any leg of the one together with any leg of the other. A leg through a missing cell is not open,
// yet it closes the pair only if one of the two has a real wall.
bool Slot::CanSlideDiagonally(const Gravity::SandflowDirection& sandflow) const {
  struct Leg {
    bool isOpen;
    bool hasWall;
  };
  const auto leg = [this](IntVector2 from, IntVector2 to) {
    return Leg{!IsPathBlockedBetween(game->GetSlot(from), game->GetSlot(to)), IsWallBetween(game, from, to)};
  };

  const IntVector2 beside = position + sandflow.direction;
  const IntVector2 ahead = position + sandflow.forceDirection;
  const IntVector2 target = position + sandflow.offset();
  for (const Leg a : {leg(position, beside), leg(beside, target)}) {
    for (const Leg b : {leg(position, ahead), leg(ahead, target)}) {
      if (!a.isOpen && !b.isOpen && (a.hasWall || b.hasWall)) return false;
    }
  }
  return true;
}

Slot* Slot::NextSlotToPushToWithoutSandflow() const {
  const std::vector<MoveToSlot>& moves = allMoveToSlots();
  return moves.empty() || moves.front().type == MoveToSlotType::Sandflow ? nullptr : moves.front().slot;
}

void Slot::FillIncomingGravitySlots() {
  for (const auto [type, target] : allMoveToSlots()) {
    if (type == MoveToSlotType::Sandflow || std::ranges::count(target->incomingGravitySlots, this) > 0)
      continue;
    target->incomingGravitySlots.push_back(this);
  }
}

void Slot::SetMaxDistanceToEnd(int depth) {
  if (isMaxDistanceToEndSet) return;
  if (depth > maxFallDistance) {
    log::Error("LOOP DETECTED");
    maxDistanceToEnd = depth;
  } else {
    int farthest = 0;
    for (const MoveToSlot& move : allMoveToSlots()) {
      move.slot->SetMaxDistanceToEnd(depth + 1);
      farthest = std::max(farthest, move.slot->maxDistanceToEnd);
    }
    maxDistanceToEnd = farthest + 1;
  }
  isMaxDistanceToEndSet = true;
}

Slot::UpstreamSearch Slot::NewUpstreamSearch() const { return {.id = ++board().upstreamSearchCount}; }

// Links may fork and form loops. A search that has been here before, no deeper than now, would find nothing
// new; without this check it could take exponential time.
bool Slot::ShouldSearchBeyond(UpstreamSearch search) const {
  if (lastSearch.id == search.id && lastSearch.depth <= search.depth) return false;
  lastSearch = search;
  if (search.depth <= maxUpstreamDepth) return true;
  log::Error("MAX DEPTH REACHED");
  return false;
}

bool Slot::isReacheableByGeneratorOrChip() const {
  return IsReacheableByGeneratorOrChip(NewUpstreamSearch());
}

bool Slot::IsReacheableByGeneratorOrChip(UpstreamSearch search) const {
  if (isPreventingGravity()) return false;
  if (canGenerateChip || isSomethingMoveableByGravityInSlot()) return true;
  return ShouldSearchBeyond(search) &&
         std::ranges::any_of(incomingGravitySlots, [search](const Slot* source) {
           return source->IsReacheableByGeneratorOrChip({search.id, search.depth + 1});
         });
}

Chip* Slot::FirstReacheableChip(const Slot* slot) {
  return slot ? slot->FirstReacheableChip(slot->NewUpstreamSearch()) : nullptr;
}

Chip* Slot::FirstReacheableChip(UpstreamSearch search) const {
  if (chip_) return chip_;
  if (isPreventingGravity() || !ShouldSearchBeyond(search)) return nullptr;
  for (const Slot* source : incomingGravitySlots) {
    if (Chip* found = source->FirstReacheableChip(UpstreamSearch{search.id, search.depth + 1})) return found;
  }
  return nullptr;
}

void Slot::ApplySlotGravity() {
  if (!isSomethingMoveableByGravityInSlot()) {
    if (canGenerateChip) GenerateChip();
    return;
  }
  for (const auto [type, target] : allMoveToSlots()) {
    if (!target->CanAcceptFallingChip()) continue;
    // Asked only now, because on a full board no cell gets this far.
    if (isSlotGravitySuspended()) return;
    // A chip slides only into a cell that nothing will fall into.
    if (type == MoveToSlotType::Sandflow && target->isReacheableByGeneratorOrChip()) continue;
    return MoveContentsToSlotByGravity(target, {.isFromPortal = type == MoveToSlotType::Portal});
  }
}

void Slot::MoveContentsToSlotByGravity(Slot* nextSlot, MoveContentsToSlotParams moveParams) {
  if (nextSlot->isMoveIntoSlotSuspended()) return;
  for (const auto& component : components_) {
    if (component->isMovedByGravity()) componentsToRemove.push_back(component);
  }
  for (const auto& component : componentsToRemove) {
    RemoveComponent(component.get());
    nextSlot->AddComponent(component);
    component->OnMovedBySlotGravity(this, nextSlot, moveParams);
  }
  componentsToRemove.clear();
}

}  // namespace rivetta::NXMatch3
