/*
 * Grows a bubble after a move that burst none, by comparing the board's count of user moves with
 * the count last dealt with here. A move is pending while the second lags behind. Update settles
 * it once the board is at rest, and CancelSpread settles it without growth. A burst is kept in a
 * flag until then.
 */
#include "match3/model/obstacles/bubbles/BubblesBoardComponent.h"

#include <utility>

#include "engine/core/Random.h"
#include "match3/game/Match3Game.h"
#include "match3/model/board/Slot.h"
#include "match3/model/obstacles/bubbles/BubblesPieceBlocker.h"
#include "match3/view/effects/Match3Particles.h"

namespace rivetta::NXMatch3 {

namespace {

bool CanTakeBubble(const Slot& slot) {
  return !slot.isSlotGravitySuspended() && !slot.isSlotSwapSuspended() && !slot.isDestroySuspended() &&
         !slot.isPlaceBubbleSuspended();
}

}  // namespace

const std::vector<Slot*>& BubblesBoardComponent::allSlotsContainingBubbles() {
  allSlotsList.clear();
  for (Slot* slot : game->board->sortedSlotsUpdateList) {
    if (slot->GetSlotComponent<BubblesPieceBlocker>()) allSlotsList.push_back(slot);
  }
  return allSlotsList;
}

bool BubblesBoardComponent::isCleared() {
  // The board is scanned only until no bubble is found; from then on the answer stays true.
  if (!isCleared_) isCleared_ = allSlotsContainingBubbles().empty();
  return isCleared_;
}

bool BubblesBoardComponent::isWaitingForBubblesToBurst() {
  return isMovePending() && !isAnyBubbleBurst && !isCleared();
}

bool BubblesBoardComponent::isMovePending() const {
  return movesCountWhenTookAction < game->board->userMovesCount;
}

void BubblesBoardComponent::CancelSpread() { movesCountWhenTookAction = game->board->userMovesCount; }

void BubblesBoardComponent::OnUserMadeMove() {
  if (isCleared()) {
    CancelSpread();
  } else if (FindRoomToSpread().empty()) {
    CancelSpread();
    // With no room the move is settled at once, so nobody waits for a spread that cannot come. A
    // flag left set would also spare a later move.
    isAnyBubbleBurst = false;
  }
}

void BubblesBoardComponent::Update(float) {
  if (!isMovePending() || game->isBubblesSuspended() || !game->isBoardFullySettled()) return;

  // The count catches up in one go: if it stood at 5 and the board is at 7, both moves together
  // grow one bubble at most.
  CancelSpread();
  if (std::exchange(isAnyBubbleBurst, false)) return;
  const std::vector<Slot*>& room = FindRoomToSpread();
  if (!room.empty()) SpreadTo(room[random::Range(0, static_cast<int>(room.size()))]);
}

// A cell is listed once for each bubble beside it, which makes it that much more likely.
const std::vector<Slot*>& BubblesBoardComponent::FindRoomToSpread() {
  slotsWhereCanPlaceNewBubble.clear();
  for (const Slot* slot : allSlotsContainingBubbles()) {
    for (Slot* neighbour : slot->neigbourSlots()) {
      if (CanTakeBubble(*neighbour)) slotsWhereCanPlaceNewBubble.push_back(neighbour);
    }
  }
  return slotsWhereCanPlaceNewBubble;
}

void BubblesBoardComponent::SpreadTo(Slot* slot) {
  game->AddBubblesToSlot(slot);
  game->particles->CreateParticles(slot, PositionType::BubblesCreate);
  game->Play(SFXType::SnowCreate);
}

}  // namespace rivetta::NXMatch3
