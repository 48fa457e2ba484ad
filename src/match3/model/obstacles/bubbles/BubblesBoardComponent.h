// Makes bubbles spread: one more cell after every move that burst none.
//
// The spread waits for the board to settle, and the player and the belts wait for the spread. Once
// the last bubble is gone they never come back.
#pragma once

#include <vector>

#include "match3/model/board/BoardComponent.h"

namespace rivetta::NXMatch3 {

class BubblesPieceBlocker;
class Match3Game;
class Slot;

class BubblesBoardComponent : public BoardComponent {
 public:
  void Init(Match3Game* owner) { game = owner; }

  // In update order; valid until the next call.
  const std::vector<Slot*>& allSlotsContainingBubbles();
  bool isCleared();
  bool isWaitingForBubblesToBurst();

  // The latest move is to grow no bubble.
  void CancelSpread();
  void OnBubbleBurst(const BubblesPieceBlocker* /*bubble*/) { isAnyBubbleBurst = true; }
  void OnUserMadeMove();
  void Update(float deltaTime) override;

 private:
  bool isMovePending() const;
  const std::vector<Slot*>& FindRoomToSpread();
  void SpreadTo(Slot* slot);

  Match3Game* game = nullptr;
  bool isAnyBubbleBurst = false;
  int movesCountWhenTookAction = 0;
  std::vector<Slot*> allSlotsList;
  std::vector<Slot*> slotsWhereCanPlaceNewBubble;
  bool isCleared_ = false;
};

}  // namespace rivetta::NXMatch3
