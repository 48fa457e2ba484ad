/*
 * Runs the end of a won level: it counts the coins, waits for the banner, turns the moves left
 * into powerups and sets them off in waves until none remain. The bonus powerups are drawn once,
 * before the first wait, and the same list serves to count the coins and later to place the chips,
 * so the sum agrees with what is put on the board. The routine ends by itself or is cut short by a
 * tap, and both ways go through Finish.
 */
#include <array>
#include <ranges>
#include <vector>

#include "app/helpers/NXUtil.h"
#include "engine/core/Frame.h"
#include "engine/core/Random.h"
#include "match3/game/Match3Game.h"
#include "match3/game/boosters/PlacePowerupAction.h"
#include "match3/game/sequences/Sequences.h"
#include "match3/model/board/Slot.h"
#include "match3/model/chips/Chip.h"

namespace rivetta::NXMatch3 {

namespace {

constexpr int coinsPerMove = 1;
constexpr float longestWaitForBanner = 8;
constexpr float delayBetweenBonuses = 0.1f;
constexpr int powerupsPerWave = 5;
constexpr float delayWithinWave = 0.05f;
// Bomb is listed twice and so takes two of the five indexes that can be drawn.
constexpr std::array bonusPowerups{ChipType::HorizontalRocket, ChipType::VerticalRocket, ChipType::Bomb,
                                   ChipType::SeekingMissle, ChipType::Bomb};

std::vector<Slot*> SlotsWithPowerups(const Match3Board& board) {
  std::vector<Slot*> slots = board.sortedSlotsUpdateList;
  std::erase_if(slots, [](const Slot* slot) { return !slot->chip() || !slot->chip()->isPowerup(); });
  return slots;
}

// These two answer the coins that they have put on the board.
int PutCoinsOnPowerups(const Match3Board& board) {
  int coins = 0;
  for (const Slot* slot : SlotsWithPowerups(board)) {
    // A rocket, a bomb and a disco ball on the board make 1 + 2 + 5 = 8 coins.
    slot->chip()->carriesCoins = CoinsPerChipType(slot->chip()->chipType, coinsPerMove);
    coins += slot->chip()->carriesCoins;
  }
  return coins;
}

// One for each move left, drawn as the win counts.
std::vector<ChipType> DrawBonusPowerups(int count) {
  std::vector<ChipType> powerups;
  for (int order = 0; order < count; ++order)
    powerups.push_back(bonusPowerups[random::Range(0, static_cast<int>(bonusPowerups.size()))]);
  return powerups;
}

int CoinsCarriedBy(const std::vector<ChipType>& powerups) {
  int coins = 0;
  for (const ChipType powerup : powerups) coins += CoinsPerChipType(powerup, coinsPerMove);
  return coins;
}

void PlaceBonusPowerups(Match3Game& game, const std::vector<ChipType>& powerups) {
  for (int order = 0; const ChipType powerup : powerups) {
    game.board->actionManager.Start<PlacePowerupAction>(
        PlacePowerupAction::Parameters{.game = &game,
                                       .powerup = powerup,
                                       .initialDelay = delayBetweenBonuses * static_cast<float>(order++),
                                       .addCoins = CoinsPerChipType(powerup, coinsPerMove)});
  }
}

// Answers whether there was any left.
bool FireWaveOfPowerups(const Match3Board& board) {
  std::vector<Slot*> slots = SlotsWithPowerups(board);
  NXUtil::Shuffle(slots);
  for (float order = 0; Slot * slot : slots | std::views::take(powerupsPerWave)) {
    // Each slot needs its own params because the delay differs: from 0 to 0.2 seconds over a full
    // wave of five.
    auto hit = std::make_shared<SlotDestroyParams>();
    hit->activationDelay = delayWithinWave * order++;
    slot->OnDestroySlot(std::move(hit));
  }
  // Tells what was there before firing: the wave that fires the last powerups still answers true,
  // and a later call finds none.
  return !slots.empty();
}

void Celebrate(Match3Game& game, std::int64_t coins, const std::shared_ptr<bool>& isBannerDone) {
  LevelScreen& screen = *game.gameScreen;
  // The flag is shared, so the callback can still set it after the routine has been stopped.
  screen.ShowWellDone([isBannerDone] { *isBannerDone = true; });
  screen.ShowConfetti();
  game.board->currentCoins = coins;
  screen.ShowCoins();
  screen.SetCoinsCount(coins);
}

void Finish(Match3Game& game, const Action& onComplete) {
  game.gameScreen->HideTapToContinue();
  Call(onComplete);
}

void OfferToSkip(Match3Game& game, Action onComplete) {
  game.gameScreen->ShowTapToContinue([game = Handle(&game), onComplete] {
    if (!game) return;
    // Stopped first, so that the routine cannot go on to its own Finish and call onComplete again.
    game->StopAnimation();
    // Hiding the prompt may drop this very callback.
    Finish(*game, Action(onComplete));
  });
}

}  // namespace

int CoinsPerChipType(ChipType chipType, int coinsPerPowerup) {
  switch (chipType) {
    case ChipType::Bomb: return 2 * coinsPerPowerup;
    case ChipType::DiscoBall: return 5 * coinsPerPowerup;
    default: return coinsPerPowerup;
  }
}

Routine DoWinAnimation(Match3Game* game, std::shared_ptr<WinCoins> coins, Action onComplete) {
  // The board is at rest when a level is won, so what it pays is known at once.
  const int coinsOnBoard = PutCoinsOnPowerups(*game->board);
  const std::vector<ChipType> bonuses = DrawBonusPowerups(game->MovesRemaining());
  coins->additionalCoins = coinsOnBoard + CoinsCarriedBy(bonuses);

  // True from the start if the banner has already been shown; then only the loop below waits, for
  // about 8 seconds at most, and the later wait on the flag passes at once.
  const auto isBannerDone = std::make_shared<bool>(game->isWellDoneShown);
  if (game->isWellDoneShown) {
    for (float time = 0; time < longestWaitForBanner; time += frame::Seconds()) {
      if (game->isWellDoneShownDone && game->isBoardFullySettled()) break;
      co_await nextFrame;
    }
  } else {
    Celebrate(*game, coins->baseStageWonCoins, isBannerDone);
  }
  while (!*isBannerDone) co_await nextFrame;

  PlaceBonusPowerups(*game, bonuses);
  OfferToSkip(*game, onComplete);
  while (!game->isBoardFullySettled() || FireWaveOfPowerups(*game->board)) co_await nextFrame;
  // Reached once the board is settled and holds no powerup. While it is unsettled no wave is
  // fired, because the loop's test stops at its first half.
  Finish(*game, onComplete);
}

}  // namespace rivetta::NXMatch3
