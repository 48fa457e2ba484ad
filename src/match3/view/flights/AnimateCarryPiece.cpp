/*
 * Shows a picture of the powerup rising and flying, and leaves the real placement to a
 * PlacePowerupAction started on landing. Init freezes the destination, and Land releases it.
 */
#include "match3/view/flights/AnimateCarryPiece.h"

#include "match3/game/ActionManager.h"
#include "match3/game/Match3Game.h"
#include "match3/game/boosters/PlacePowerupAction.h"
#include "match3/model/board/Slot.h"
#include "match3/model/settings/Match3Settings.h"
#include "match3/view/TransformBehaviour.h"

namespace rivetta::NXMatch3 {

const AnimateCarryPiece::Settings& AnimateCarryPiece::settings() {
  return Match3Settings::instance().Get<Settings>("animateCarryPieceSettings");
}

void AnimateCarryPiece::Init(const InitArguments& arguments) {
  initArguments = arguments;
  Freeze(arguments.destinationSlot);
}

Routine AnimateCarryPiece::Run() {
  const Settings& tuning = settings();
  const Handle<TransformBehaviour> view =
      initArguments.game->CreatePieceTypeBehaviour(initArguments.chipType);
  Show(view, tuning);
  if (view) view->SetLocalPosition(initArguments.game->LocalPositionOfCenter(initArguments.originPosition));
  // The two parts can run side by side because one changes the scale and the other the position.
  Routine rise = Together(ScalePart(view, tuning), BombAffectPart(view, tuning.distanceWithMagicHat));
  co_await rise;
  // TravelPart reads the view's position as soon as it is called, so it must not be called before
  // the rise is over, or the flight would start back at the hat.
  Routine travel = TravelPart(view, initArguments.destinationSlot->localPositionOfCenter(), tuning);
  co_await travel;

  Land();
  if (view) view->ForceRemoveFromGame();
}

Routine AnimateCarryPiece::BombAffectPart(TransformBehaviour* view, float distance) {
  const Vec3 origin = initArguments.game->LocalPositionOfCenter(initArguments.originPosition);
  // The curve is passed by address and must outlive the routine, which is why it comes straight
  // from the settings reference.
  return Move(view, origin, origin + axis::up * distance, settings().bombDuration, &settings().bombCurve);
}

void AnimateCarryPiece::Land() {
  Match3Game* game = initArguments.game;
  // The cell is released before the placing action starts, so that action does not meet this
  // flight's own lock.
  slotLock->UnlockAll();
  game->board->actionManager.Start<PlacePowerupAction>(
      PlacePowerupAction::Parameters{.game = game,
                                     .powerup = initArguments.chipType,
                                     .slotWhereToPlacePowerup = initArguments.destinationSlot,
                                     .internalAnimation = true});
  game->Play(SFXType::CreatePowerup);
}

}  // namespace rivetta::NXMatch3
