/*
 * Grows a flower at its start position, flies it to a cell and hands it to a chip there. The
 * destination is frozen from Init if it is given, or from take-off if the growing element chooses
 * it. Run then either attaches the flower to the carrier or removes it.
 */
#include "match3/view/flights/AnimateGrowingElementOnChip.h"

#include <utility>

#include "match3/game/Match3Game.h"
#include "match3/model/board/Slot.h"
#include "match3/model/chips/Chip.h"
#include "match3/model/obstacles/spreading/GrowingElementChip.h"
#include "match3/model/settings/Match3Settings.h"
#include "match3/view/TransformBehaviour.h"

namespace rivetta::NXMatch3 {

const CarryFlight::Settings& AnimateGrowingElementOnChip::settings() {
  return Match3Settings::instance().Get<Settings>("animateGrowingElementOnChipSettings");
}

TransformBehaviour* AnimateGrowingElementOnChip::CreateGrowingElementPieceBehaviour(Match3Game* game) {
  TransformBehaviour* flower = game->CreateGrowingElementPieceBehaviour();
  Show(flower, settings());
  return flower;
}

void AnimateGrowingElementOnChip::Init(InitArguments arguments) {
  initArguments = std::move(arguments);
  Freeze(initArguments.destinationSlot);
}

Routine AnimateGrowingElementOnChip::Run() {
  const Handle<TransformBehaviour> flower = CreateGrowingElementPieceBehaviour(initArguments.game);
  if (flower)
    flower->SetLocalPosition(initArguments.game->WorldToBoardPosition(initArguments.worldPositionStart));
  Routine grow = ScalePart(flower, settings());
  co_await grow;

  Chip* carrier = nullptr;
  // The choice waits until the flower has grown, so it is made on the board as it is at take-off.
  if (Slot* destination = ChooseDestination()) {
    Routine travel = TravelPart(flower, destination->localPositionOfCenter(), settings());
    co_await travel;
    // The lock is released before CarrierIn, which may remove the chip in the cell and create
    // another.
    slotLock->UnlockAll();
    carrier = CarrierIn(*destination);
  }

  if (carrier) {
    // From here on it is part of the board, and must not show through the level screen's panels.
    if (flower) flower->SetSortingLayer(settings().sortingLayer);
    carrier->AttachGrowingElement(flower);
  } else if (flower) {
    // Without a carrier nothing on the board takes the flower over, so it is removed here.
    flower->ForceRemoveFromGame();
  }
}

Slot* AnimateGrowingElementOnChip::ChooseDestination() {
  if (initArguments.destinationSlot || !initArguments.growingElement) return initArguments.destinationSlot;
  Slot* chosen = initArguments.growingElement->RandomDesiredSlot();
  // Init had no cell to freeze in this case, so the lock goes on now, before the travel begins.
  slotLock->LockSlot(chosen);
  return chosen;
}

// The chip that was asked for if it is still there, or else a new one in place of whatever is.
Chip* AnimateGrowingElementOnChip::CarrierIn(Slot& destination) const {
  // The shared pointer keeps the chip alive while it is being removed from the game.
  const std::shared_ptr<Chip> present = Shared(destination.chip());
  // The comparison is by identity: another chip of the same colour is still replaced, and
  // forceConvertChip replaces even the right one.
  if (present && present == initArguments.chipToConnectTo && !initArguments.forceConvertChip)
    return present.get();
  if (present) present->RemoveFromGame();
  return initArguments.game->CreateChipInSlot(&destination, initArguments.itemColor);
}

}  // namespace rivetta::NXMatch3
