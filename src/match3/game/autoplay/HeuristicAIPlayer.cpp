/*
 * Finds the moves open on the board, scores them and plays the best. RankPotentialMoves refreshes
 * the board's three searches and fills one sorted list from them; FindBestMove takes its front, or
 * a random entry when the front scores nothing, and PlayMove turns that into a tap or a swap. The
 * list points into the searches, so it is rebuilt on each call.
 */
#include "match3/game/autoplay/HeuristicAIPlayer.h"

#include <algorithm>
#include <functional>

#include "engine/core/Log.h"
#include "match3/game/Match3Game.h"
#include "match3/model/board/Slot.h"

namespace rivetta::NXMatch3 {

namespace {

// The two cells to swap, or the same cell twice for a tap.
struct Gesture {
  IntVector2 from;
  IntVector2 to;

  bool isTap() const { return from == to; }
};

Gesture GestureFor(const HeuristicAIPlayer::PotentialMove& move) {
  if (const auto* swap = move.swapMatch)
    return {swap->positionOfSlotMissingForMatch(), swap->swipeSlot.position};
  if (const auto* combine = move.powerupCombine)
    return {combine->powerupSlot->position, combine->exchangeSlot->position};
  // Neither of the first two pointers was set, so this one must be; a move with none set would
  // dereference null here.
  const PowerupActivation& activation = *move.powerupActivation;
  const Slot* target = activation.isTap() ? activation.powerupSlot : activation.exchangeSlot;
  return {activation.powerupSlot->position, target->position};
}

}  // namespace

void HeuristicAIPlayer::FindBestMove() {
  RankPotentialMoves();
  if (potentialMoves.empty()) return log::Info("NO MOVES");

  const PotentialMove* move = &potentialMoves.front();
  if (move->moveScore.isZero() && move->powerupScore.isZero()) {
    move = &potentialMoves[game->RandomRange(0, static_cast<int>(potentialMoves.size()))];
    ++game->board->gameStats.noUsefulMovesTurns;
  }
  PlayMove(*move);
  if (game->initParams->isAIDebug) LogDecision();
}

void HeuristicAIPlayer::RankPotentialMoves() {
  Match3Board& board = *game->board;
  game->goals.FillSlotData(game);
  board.potentialMatches.FindPotentialMatches(game);
  board.powerupActivations.Fill(game);
  board.powerupCombines.Fill(game);

  potentialMoves.clear();
  // By reference, because the address is stored: a copy would be gone at the end of the pass and
  // leave the move dangling.
  for (const auto& swap : board.potentialMatches.matchesList()) {
    const PotentialMatch scored = PotentialMatch::Scored(*game, &swap, PotentialMatch::FollowUp::Maxima);
    potentialMoves.emplace_back(scored.actionScore, &swap, scored.powerupCreatedScore);
  }
  for (const auto& activation : board.powerupActivations.powerups) {
    potentialMoves.emplace_back(activation.GetActionScore(game, game->goals), &activation);
  }
  for (const auto& combine : board.powerupCombines.combines) {
    potentialMoves.emplace_back(combine.GetActionScore(game, game->goals), &combine);
  }
  // The pair compares the move itself first, and the created powerup only on a tie. Moves equal in
  // both keep the order of filling: swaps, then activations, then combines, so the ranking does
  // not vary between equal runs.
  std::ranges::stable_sort(potentialMoves, std::greater{}, [](const PotentialMove& move) {
    return std::pair(Rank(move.moveScore), Rank(move.powerupScore));
  });
}

void HeuristicAIPlayer::PlayMove(const PotentialMove& move) {
  if (const Gesture gesture = GestureFor(move); gesture.isTap()) {
    game->TapOnSlot(gesture.from);
  } else {
    game->TrySwitchSlots(gesture.from, gesture.to, true);
  }
}

void HeuristicAIPlayer::LogDecision() const {
  log::Info("MOVE {}", game->board->userMovesCount);
  for (int place = 0; const PotentialMove& move : potentialMoves) {
    const Gesture gesture = GestureFor(move);
    log::Info("{0} Score: {1} {2} -> {3}", place++, move.moveScore.ToDebugString(), gesture.to.ToString(),
              gesture.isTap() ? "TAP" : gesture.from.ToString());
  }
  log::Error("DEBUG END {}", game->board->userMovesCount);
}

}  // namespace rivetta::NXMatch3
