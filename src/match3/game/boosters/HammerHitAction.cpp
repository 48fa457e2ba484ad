/*
 * Carries out one hammer strike as a routine that runs over several frames. Init only stores the
 * kind of hammer and the cell; Run then plays the clip up to its hit time, applies the effect
 * through ActivatePowerup, and lets the rest of the clip play before the view is removed. The
 * effect is the same with or without a view, as only the waiting depends on one.
 */
#include "match3/game/boosters/HammerHitAction.h"

#include "engine/scene/GameObject.h"
#include "match3/game/Match3Game.h"
#include "match3/game/actions/rockets/FlyCrossRocketAction.h"
#include "match3/model/board/Slot.h"
#include "match3/view/effects/Match3Particles.h"
#include "match3/view/powerups/HammerAnimationBehaviour.h"

namespace rivetta::NXMatch3 {

void HammerHitAction::Init(PowerupType hammer, Slot* target) {
  powerupType = hammer;
  targetSlot = target;
}

Routine HammerHitAction::Run() {
  Match3Game& game = *targetSlot->game;
  game.Play(SFXType::HammerStart);
  // Paired with the decrement right after the strike, so the tail of the clip is not counted. An
  // exit added between the two would leave the count raised.
  ++game.board->powerupAnimationsInProgress;

  // On a hidden board the clip would never advance.
  const Handle<HammerAnimationBehaviour> view =
      game.isHudEnabled() ? game.CreateHammerAnimationBehaviour() : nullptr;
  // False for a null view, which lets both wait loops below fall through in the same frame.
  const auto isSwinging = [&view] { return view && view->animationNormalizedTime() < 1; };
  if (view) {
    view->Init(powerupType);
    view->gameObject().SetLocalPosition(targetSlot->localPositionOfCenter());
  }
  while (isSwinging() && view->animationTime() < view->timeWhenHammerHit()) co_await nextFrame;

  ActivatePowerup();
  --game.board->powerupAnimationsInProgress;
  while (isSwinging()) co_await nextFrame;
  if (view) view->RemoveFromGame();
}

void HammerHitAction::ActivatePowerup() {
  Match3Game& game = *targetSlot->game;
  switch (powerupType) {
    case PowerupType::Hammer: {
      auto hit = std::make_shared<SlotDestroyParams>();
      hit->isNeigbourDestroySuspended = true;
      targetSlot->OnDestroySlot(std::move(hit));
      game.particles->CreateParticles(targetSlot, PositionType::OnHammerHit);
      game.Play(SFXType::HammerHit);
      break;
    }
    case PowerupType::PowerHammer:
      // The cross runs as an action of its own on the board's manager, and this routine does not
      // wait for it.
      game.board->actionManager.Start<FlyCrossRocketAction>(
          FlyCrossRocketAction::FlyParams{.game = &game,
                                          .originPosition = targetSlot->position,
                                          .rows = 1,
                                          .columns = 1,
                                          .prelockAll = true});
      game.particles->CreateParticles(targetSlot, PositionType::OnHammerPowerHit);
      game.Play(SFXType::PowerHammerHit);
      break;
  }
}

}  // namespace rivetta::NXMatch3
