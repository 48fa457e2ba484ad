/*
 * Sends out rocket pieces in pairs along rows and columns around one cell. Init removes the source
 * chips, works out a descriptor with a delay for each piece, and with prelockAll also creates the
 * pieces and locks their paths. Run then starts each piece when its delay is up and ends once all
 * have gone. Init must come first, as Run only works through the descriptors it left.
 */
#include "match3/game/actions/rockets/FlyCrossRocketAction.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "match3/game/Match3Game.h"
#include "match3/game/actions/rockets/FlyRocketPieceAction.h"
#include "match3/game/moves/InputAffectorExport.h"
#include "match3/model/board/Slot.h"
#include "match3/model/chips/Chip.h"
#include "match3/model/settings/Match3Settings.h"

namespace rivetta::NXMatch3 {

const FlyCrossRocketAction::Settings& FlyCrossRocketAction::settings() {
  return Match3Settings::instance().Get<Settings>("flyCrossRocketActionSettings");
}

void FlyCrossRocketAction::Init(FlyParams params) {
  flyParams = std::move(params);

  globalLock = lockContainer.NewLock();
  globalLock->isChipGeneratorSuspended = true;
  globalLock->isSlotGravitySuspended = true;
  globalLock->isAvailableForDiscoBombSuspended = true;
  for (const auto& chip : flyParams.bombChips) {
    // The cell is read from the chip and locked before the chip leaves the game, so nothing falls
    // into the gap.
    globalLock->LockSlot(chip->lastConnectedSlot);
    chip->RemoveFromGame();
  }

  if (flyParams.affectorExport) {
    affectorExport = std::make_shared<InputAffectorExport>();
    // The exports are moved out, so the caller's object is left with an empty list, and the new
    // one, shared by the pieces, is what Run clears at the end.
    affectorExport->affectorExports = std::exchange(flyParams.affectorExport->affectorExports, {});
  }

  const float rowDelay = flyParams.useDelayBetweenRowsAndColumns ? settings().delayBetweenRowsAndColumns : 0;
  AddLines(flyParams.columns, IntVector2::right, IntVector2::up, 0);
  AddLines(flyParams.rows, IntVector2::up, IntVector2::left, rowDelay);

  if (!flyParams.prelockAll) return;
  for (FlyDescriptor& descriptor : flyDescriptors) {
    CreateFlyPieceAction(descriptor);
    // Locks the whole path now, even for pieces that start later.
    globalLock->LockSlots(descriptor.action->GetPathSlots());
  }
}

void FlyCrossRocketAction::AddLines(int count, IntVector2 across, IntVector2 direction, float delay) {
  for (int line = 0; line < count; ++line) {
    // Integer division centres odd counts and puts the extra line of even ones on the negative
    // side: 3 gives -1, 0, 1 and 2 gives -1, 0.
    const int offset = line - count / 2;
    const IntVector2 position = flyParams.originPosition + across * offset;
    if (flyParams.game->board->IsOutOfBoard(position)) continue;
    AddFlyDescriptorPair(position, direction,
                         delay + settings().delayForDistance * static_cast<float>(std::abs(offset)));
  }
}

// Both pieces start in the same cell; only the first is told to ignore it, which leaves that cell
// to the second.
void FlyCrossRocketAction::AddFlyDescriptorPair(IntVector2 position, IntVector2 direction, float delay) {
  flyDescriptors.push_back(
      {.position = position, .direction = direction, .delay = delay, .ignoreOriginSlot = true});
  flyDescriptors.push_back(
      {.position = position, .direction = -direction, .delay = delay, .ignoreOriginSlot = false});
}

void FlyCrossRocketAction::CreateFlyPieceAction(FlyDescriptor& descriptor) {
  descriptor.action = std::make_shared<FlyRocketPieceAction>();
  descriptor.action->Init({.game = flyParams.game,
                           .position = descriptor.position,
                           .direction = descriptor.direction,
                           .prelock = true,
                           .ignoreOriginSlot = descriptor.ignoreOriginSlot,
                           .canUseScale = true,
                           .isHavingCarpet = flyParams.isHavingCarpet,
                           .affectorExport = affectorExport});
}

Routine FlyCrossRocketAction::Run() {
  flyParams.game->Play(SFXType::FlyCrossRocketAction);
  // Pieces are checked before the first wait, so those without a delay go at once, and with no
  // descriptors the loop ends immediately.
  for (float time = deltaTime; !LaunchPiecesDue(time); time += deltaTime) co_await nextFrame;
  if (affectorExport) affectorExport->Clear();
}

bool FlyCrossRocketAction::LaunchPiecesDue(float time) {
  for (FlyDescriptor& descriptor : flyDescriptors) {
    if (descriptor.isActivated || descriptor.delay > time) continue;
    descriptor.isActivated = true;
    // With prelockAll, Init has already made the piece.
    if (!descriptor.action) CreateFlyPieceAction(descriptor);
    flyParams.game->board->actionManager.AddAction(descriptor.action);
  }
  return std::ranges::all_of(flyDescriptors, &FlyDescriptor::isActivated);
}

}  // namespace rivetta::NXMatch3
