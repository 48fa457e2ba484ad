// What becomes of a chip that is hit: the goal it feeds, the action that takes it away, the effect it fires.

#include <algorithm>
#include <utility>

#include "match3/game/ActionManager.h"
#include "match3/game/Match3Game.h"
#include "match3/game/actions/destroy/DestroyAfterAction.h"
#include "match3/game/actions/destroy/DestroyChipAction.h"
#include "match3/game/actions/destroy/DestroyChipActionExplosion.h"
#include "match3/game/actions/destroy/DestroyFromGravityAction.h"
#include "match3/game/actions/disco/DiscoBallDestroyInstantAction.h"
#include "match3/game/actions/explosions/ExplosionAction.h"
#include "match3/game/actions/missiles/SeekingMissileAction.h"
#include "match3/game/actions/rockets/FlyLineRocketAction.h"
#include "match3/model/board/Slot.h"
#include "match3/model/chips/Chip.h"
#include "match3/model/obstacles/Hits.h"
#include "match3/model/settings/Match3Settings.h"
#include "match3/view/flights/CollectCoinAction.h"
#include "match3/view/flights/CollectGoalAction.h"
#include "match3/view/flights/CollectPointsAction.h"
#include "match3/view/pieces/SolidPieceRenderer.h"

namespace rivetta::NXMatch3 {
namespace {

constexpr float secondsBetweenCoins = 0.15f;

using Collection = CollectGoalAction::CollectGoalParams;

// Flies the chip off from the cell it was last in.
void Collect(Chip& chip, Collection collection) {
  // The action shares ownership, so the chip outlives its removal from the slot. Callers must make
  // sure that lastConnectedSlot is set.
  collection.chip = Shared(&chip);
  collection.chipSlot = chip.lastConnectedSlot;
  collection.game = chip.lastConnectedSlot->game;
  chip.lastConnectedSlot->board().actionManager.Start<CollectGoalAction>(std::move(collection));
}

// A blast pushes the chip away from its centre first.
Collection AfterHit(const SlotDestroyParamsPtr& params, GoalBase* goal) {
  return {.goal = goal,
          .isExplosion = params->isExplosion,
          .explosionCentre = params->explosionCentre,
          .destroyParams = params};
}

// A pickup is pushed by the match beside it as well.
Collection AfterHitOnPickup(const SlotDestroyParamsPtr& params, GoalBase* goal) {
  Collection collection = AfterHit(params, goal);
  if (!params->isExplosion) {
    const bool hasMatch = params->matchIsland && !params->matchIsland->allSlots().empty();
    // Without a blast, the centre is the first cell of the match, or zero when the hit came with
    // no match or an empty one. isExplosion stays false, so the action can still tell the two
    // cases apart.
    collection.explosionCentre =
        hasMatch ? params->matchIsland->allSlots().front()->position : IntVector2::zero;
  }
  return collection;
}

}  // namespace

SlotDestroyResolution Chip::OnDestroySlotComponent(const SlotDestroyParamsPtr& params) {
  if (!canBeDestroyed()) return hit::untouched;
  // Holds the chip until the method returns, since leaving the slot may drop the last other owner.
  const auto self = Shared(this);
  if (isPickupElement()) {
    // Written into the shared record, where the sender of the hit can read it afterwards.
    if (isStoppingRocket()) params->isRocketStopped = true;
    DoDestroyLevel(params);
    return hit::absorbed;
  }

  // From here on the cell is reached through lastConnectedSlot, as the chip no longer sits in it.
  RemoveFromSlot();
  if (params->isFromTap) game().OnUserMadeMove();
  // The chip's own goal goes before the flower's; RemoveFromGameWithPickupGoal asks in the
  // opposite order.
  GoalBase* goal = ownGoal() ? ownGoal() : flowerGoal();
  // A chip with a flower is never fed to a monster, even if one wants its colour.
  MonsterElementPieces* monster = hasGrowingElement ? nullptr : pieceThatWillBeFedThisPiece();
  // Powerups are left out because DestroyBomb scores them when they go off, which may be later;
  // scoring them here too would count them twice.
  if (!isPowerup()) CollectPointsAction::OnChipDestroy(this, params.get());
  ReleaseCoins();

  if (isPowerup()) {
    TriggerPowerup(params);
    if (params->isFromSwapOrTap()) game().board->AddMatch();
  } else if (monster) {
    Collection meal = AfterHit(params, nullptr);
    meal.monsterToFeed = monster;
    Collect(*this, std::move(meal));
  } else {
    DestroyPlainChip(params, goal);
  }
  // The hit goes on to whatever lies under the chip.
  return hit::untouched;
}

SlotDestroyResolution Chip::OnDestroyNeighbourSlotComponent(Slot* /*slotBeingDestroyed*/,
                                                            const SlotDestroyParamsPtr& params) {
  // Only a pickup at rest reacts to a hit next door; one still falling is passed over and keeps
  // its layers.
  if (!isPickupElement() || !canBeDestroyed() || isMoving() || !hit::ReachesNeighbours(*params)) {
    return hit::untouched;
  }
  DoDestroyLevel(params);
  return hit::passed;
}

void Chip::ReleaseCoins() const {
  // Staggers the coins: three of them start after 0, 0.15 and 0.3 seconds. With no coins nothing
  // starts.
  for (int coin = 0; coin < carriesCoins; ++coin) {
    game().board->actionManager.Start<CollectCoinAction>(
        CollectCoinAction::InitArguments{.game = &game(),
                                         .chipSlot = lastConnectedSlot,
                                         .delay = secondsBetweenCoins * static_cast<float>(coin)});
  }
}

void Chip::DestroyPlainChip(const SlotDestroyParamsPtr& params, GoalBase* goal) {
  ActionManager& actions = game().board->actionManager;
  // Tested before the goal, so a chip that goes into a new powerup starts no collection here even
  // if a goal wants it. It is only added to the shared record, which keeps it alive for the
  // animation.
  if (params->isCreatingPowerupFromThisMatch) {
    params->AddChipForPowerupCreateAnimation(Shared(this));
  } else if (goal) {
    Collect(*this, AfterHit(params, goal));
  } else if (params->isHitByBomb && params->isExplosion) {
    actions.Start<DestroyChipActionExplosion>(Shared(this), lastConnectedSlot, params->explosionCentre,
                                              params);
  } else {
    actions.Start<DestroyChipAction>(Shared(this), lastConnectedSlot, params);
  }
}

void Chip::TriggerPowerup(const SlotDestroyParamsPtr& params) {
  // Along the same line it would find nothing left to hit.
  if (isRocket() && params->isHitByBomb && params->bombType == chipType) {
    // Changes the chip itself, not just its picture, because DestroyBomb takes the rocket's
    // direction from chipType. It is done before any delay, so the player sees the new direction
    // during the wait.
    chipType = TurnedRocket(chipType);
    if (auto* view = GetComponentBehaviour<SolidPieceRenderer>()) view->Init(chipType);
  }

  // With the setting on, a powerup hit by a rocket goes through the delayed action even at a delay
  // of 0, while one hit by a disco ball at a delay of 0 fires at once.
  const bool waitsAfterBlast = params->isHitByBomb && params->bombType != ChipType::DiscoBall &&
                               Match3Settings::instance().generalSettings.waitIfRocketHitsPowerup;
  if (params->activationDelay <= 0 && !waitsAfterBlast) return DestroyBomb(params);
  // A negative delay can get this far when waitsAfterBlast is set, so it is raised to 0 below.
  game().board->actionManager.Start<DestroyAfterAction>(
      DestroyAfterAction::InitArguments{.game = &game(),
                                        .destroyParams = params,
                                        .slot = lastConnectedSlot,
                                        .chip = Shared(this),
                                        .delay = std::max(params->activationDelay, 0.0f)});
}

void Chip::DestroyBomb(const SlotDestroyParamsPtr& params) {
  // Callers may pass any chip; one that is not a powerup is left as it is.
  if (!isPowerup()) return;
  const auto self = Shared(this);
  ActionManager& actions = game().board->actionManager;
  // The disco ball picks its target colour at the moment it fires, and returns before the scoring
  // below, which covers the other powerups only.
  if (chipType == ChipType::DiscoBall) {
    DiscoParams disco;
    disco.InitWithItemColor(lastConnectedSlot, &game(), game().BestItemColorForDiscoBomb(false), false);
    disco.originBomb = self;
    disco.isInstant = true;
    actions.Start<DiscoBallDestroyInstantAction>(std::move(disco));
    return;
  }

  CollectPointsAction::OnChipDestroy(this, params.get());
  if (chipType == ChipType::Bomb) {
    actions.Start<ExplosionAction>(
        &game(), ExplosionAction::ExplosionSettings{.bombChip = self,
                                                    .position = lastConnectedSlot->position,
                                                    .radius = ExplosionAction::singleBombRadius,
                                                    .isHavingCarpet = params->isHavingCarpet,
                                                    .isUsingBombAreaOfEffect = true});
  } else if (isRocket()) {
    actions.Start<FlyLineRocketAction>(FlyLineRocketAction::Params{.bombChip = self,
                                                                   .game = &game(),
                                                                   .position = lastConnectedSlot->position,
                                                                   .rocketType = chipType,
                                                                   .prelock = true,
                                                                   .canUseScale = params->isFromSwapOrTap(),
                                                                   .isHavingCarpet = params->isHavingCarpet,
                                                                   .swapParams = params->swapParams});
  } else {
    // Unlike the other effects, the missile is not given the chip, so the chip is removed from the
    // game here once the action has started.
    actions.Start<SeekingMissileAction>(
        SeekingMissileAction::Parameters{.game = &game(),
                                         .startSlot = lastConnectedSlot,
                                         .isHavingCarpet = params->isHavingCarpet,
                                         .doCrossExplosion = true});
    RemoveFromGame();
  }
}

void Chip::DoDestroyLevel(const SlotDestroyParamsPtr& params) {
  const auto self = Shared(this);
  // Extra moves do not lose layers one by one: the first hit collects them all, so an itemLevel of
  // 2 gives 3 moves.
  if (chipType == ChipType::MoreMovesChip) {
    RemoveFromSlot();
    Collection moves = AfterHitOnPickup(params, nullptr);
    moves.collectMoreMovesCount = moreMovesCount();
    return Collect(*this, std::move(moves));
  }

  // An itemLevel of 1 takes two hits: the first lowers it to 0 and the chip stays in its slot, the
  // second lowers it to -1 and the chip leaves. ShowLayer is called on the last hit too, with -1.
  hit::ShowLayer(*this, --itemLevel);
  if (itemLevel >= 0) return;
  RemoveFromSlot();
  if (GoalBase* goal = ownGoal()) return Collect(*this, AfterHitOnPickup(params, goal));
  game().board->actionManager.Start<DestroyFromGravityAction>(self, lastConnectedSlot);
}

void Chip::DoDestroyFallingPickupElement() {
  const auto self = Shared(this);
  // The chip leaves its slot first, so it no longer occupies the exit when the counter and the
  // flight are started. The goal may be null here, and the chip is collected all the same.
  RemoveFromSlot();
  game().extraFallingChips.OnFallingElementPickup(this);
  Collect(*this, {.goal = ownGoal()});
  game().Play(SFXType::GingerbreadManRescue);
}

void Chip::RemoveFromGameWithPickupGoal(const SlotDestroyParamsPtr& params) {
  // Without a last cell there is no board to look goals up on and nowhere to fly from, so this
  // test must come before both.
  if (!lastConnectedSlot) return RemoveFromGame();
  const auto self = Shared(this);
  RemoveFromSlot();
  // A chip whose flower and colour are both wanted flies to the flower's goal.
  GoalBase* goal = flowerGoal() ? flowerGoal() : ownGoal();
  if (!goal) return RemoveFromGame();
  Collect(*this, {.goal = goal, .destroyParams = params});
}

}  // namespace rivetta::NXMatch3
