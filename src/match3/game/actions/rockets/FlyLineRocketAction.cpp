/*
 * Turns one rocket into two halves that fly in opposite directions from the same cell. Init takes
 * the chip out of its slot and prepares both halves, which may lock their paths there and then.
 * Run later removes the chip from the game and hands the halves to the board's action manager, so
 * they fly as separate actions.
 */
#include "match3/game/actions/rockets/FlyLineRocketAction.h"

#include <utility>

#include "match3/game/Match3Game.h"
#include "match3/game/actions/rockets/FlyRocketPieceAction.h"
#include "match3/game/actions/swap/SwapParams.h"
#include "match3/model/chips/Chip.h"

namespace rivetta::NXMatch3 {

void FlyLineRocketAction::Init(Params params) {
  flyParams = std::move(params);
  if (flyParams.bombChip) flyParams.bombChip->RemoveFromSlot();

  const IntVector2 direction =
      flyParams.rocketType == ChipType::HorizontalRocket ? IntVector2::right : IntVector2::up;
  AddPiece(direction, false);
  // Both paths begin at the origin. With a rocket at x = 3, the first half hits cell 3 and this
  // one starts hitting at cell 2.
  AddPiece(-direction, true);
  flyParams.game->Play(SFXType::FlyRocket);
}

void FlyLineRocketAction::AddPiece(IntVector2 direction, bool ignoreOriginSlot) {
  pieceActions.emplace_back(std::make_shared<FlyRocketPieceAction>())
      ->Init({.game = flyParams.game,
              .position = flyParams.position,
              .direction = direction,
              .prelock = flyParams.prelock,
              .ignoreOriginSlot = ignoreOriginSlot,
              .canUseScale = flyParams.canUseScale,
              .isHavingCarpet = flyParams.isHavingCarpet,
              .affectorExport = flyParams.swapParams ? flyParams.swapParams->affectorExport() : nullptr});
}

Routine FlyLineRocketAction::Run() {
  if (flyParams.bombChip) flyParams.bombChip->RemoveFromGame();
  for (const auto& piece : pieceActions) flyParams.game->board->actionManager.AddAction(piece);
  co_await nextFrame;
}

}  // namespace rivetta::NXMatch3
