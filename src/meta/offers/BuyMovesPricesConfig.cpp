/*
 * Picks the offer of moves by how many times moves were bought, added up over the stage's games.
 */
#include "meta/offers/BuyMovesPricesConfig.h"

#include <algorithm>

#include "match3/game/Match3Game.h"
#include "match3/game/StageState.h"

namespace rivetta {

const MovesOffer* BuyMovesPricesConfig::GetOffer(int index) const {
  // Clamped at both ends: of 3 offers, index -1 gives the first and 5 the third.
  return offers.empty() ? nullptr : &offers[std::clamp(index, 0, static_cast<int>(offers.size()) - 1)];
}

const MovesOffer* BuyMovesPricesConfig::GetOffer(const NXMatch3::StageState& state) const {
  int timesBought = 0;
  for (const NXMatch3::GameProgress& progress : state.gameProgressList) {
    if (progress.game) timesBought += progress.game->timesBoughtMoves();
  }
  return GetOffer(timesBought);
}

}  // namespace rivetta
