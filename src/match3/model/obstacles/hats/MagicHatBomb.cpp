/*
 * Lets hits through to the dispenser only while the hat is up, then counts the launch and starts a
 * missile or a carried powerup. One clock runs from the last launch and helps to decide when the
 * hat is up again; a second runs from that moment and poses the figure. The rules work on the
 * model alone, so a hat without a view behaves the same.
 */
#include "match3/model/obstacles/hats/MagicHatBomb.h"

#include "match3/game/Match3Game.h"
#include "match3/game/actions/missiles/SeekingMissileAction.h"
#include "match3/game/boosters/PlacePowerupAction.h"
#include "match3/model/board/Match3Board.h"
#include "match3/model/board/Slot.h"
#include "match3/model/obstacles/Hits.h"
#include "match3/model/obstacles/hats/MagicHat.h"
#include "match3/view/elements/MagicHatBehaviour.h"
#include "match3/view/flights/AnimateCarryPiece.h"

namespace rivetta::NXMatch3 {

void MagicHatBomb::Init(MagicHatBehaviour* view, int itemCount, ChipType hatType) {
  hatBehaviour = view;
  chipType = hatType;
  hasBombsCount = itemCount >= 1;
  bombsCount = itemCount;
  if (!hatBehaviour) return;

  hatBehaviour->Init(chipType);
  hatBehaviour->SetCountActive(hasBombsCount);
  hatBehaviour->SetCount(bombsCount - bombsFired);
  UpdateRocket();
}

bool MagicHatBomb::isUp() const {
  // Either condition is enough. After a launch at settled move 4 the hat is up once the board has
  // settled move 5, even if the delay is still running.
  return timeSinceMissleLaunched >= MagicHat::settings().delayUp ||
         (lastConnectedSlot && lastBombLaunchedMove < lastConnectedSlot->board().lastSettledMove);
}

SlotDestroyResolution MagicHatBomb::OnDestroySlotComponent(const SlotDestroyParamsPtr& params) {
  // A missile never fires a hat, or a missile hat could keep itself going for ever.
  const bool isMissile = params->isHitByBomb && params->bombType == ChipType::SeekingMissle;
  // A tap skips both tests and reaches the dispenser even while the hat is down.
  if (!params->isFromTap && (isMissile || !isUp())) return hit::passed;
  return Dispenser::OnDestroySlotComponent(params);
}

SlotDestroyResolution MagicHatBomb::OnDestroyNeighbourSlotComponent(Slot* slotBeingDestroyed,
                                                                    const SlotDestroyParamsPtr& params) {
  return isUp() ? Dispenser::OnDestroyNeighbourSlotComponent(slotBeingDestroyed, params) : hit::untouched;
}

void MagicHatBomb::OnUpdate(float deltaTime) {
  timeSinceMissleLaunched += deltaTime;
  // Held at zero while the hat is down, so the rise begins at its start whichever condition ended
  // the wait.
  timeSinceUp = isUp() ? timeSinceUp + deltaTime : 0;
  UpdateRocket();
}

void MagicHatBomb::FireRocket() {
  Slot& origin = *lastConnectedSlot;
  ++bombsFired;
  lastBombLaunchedMove = origin.board().lastSettledMove;
  Launch(origin);

  MagicHat::Puff(origin);
  timeSinceMissleLaunched = 0;
  timeSinceUp = 0;
  if (hatBehaviour) hatBehaviour->SetCount(bombsCount - bombsFired);
  // Comes last, so the final launch still gets its flight, smoke and count. With a limit of 3 the
  // third launch shows 0 and removes the hat; without a limit the launches are still counted but
  // remove nothing.
  if (hasBombsCount && bombsFired >= bombsCount) RemoveFromGame();
}

void MagicHatBomb::Launch(Slot& origin) const {
  Match3Game* game = origin.game;
  if (chipType == ChipType::MagicHatSeekingMissle) {
    game->board->actionManager.Start<SeekingMissileAction>(
        SeekingMissileAction::Parameters{.game = game, .startSlot = &origin});
    return;
  }

  ChipType powerup = ChipType::Bomb;
  if (chipType == ChipType::MagicHatRocket) {
    powerup = game->RandomRange(0, 100) <= 50 ? ChipType::VerticalRocket : ChipType::HorizontalRocket;
  }
  // Without a cell that can take the powerup nothing flies, but the caller still counts the launch
  // and lowers the hat.
  if (Slot* destination = PlacePowerupAction::GetSlotThatCanBeReplacedWithPowerup(*game, powerup)) {
    game->board->actionManager.Start<AnimateCarryPiece>(
        AnimateCarryPiece::InitArguments{game, powerup, origin.position, destination});
  }
}

void MagicHatBomb::UpdateRocket() {
  if (hatBehaviour) MagicHat::settings().Pose(hatBehaviour, timeSinceUp);
}

}  // namespace rivetta::NXMatch3
