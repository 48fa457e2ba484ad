// A journey that plays levels on the real level screen, and stands in for the home screen that would have
// started them.
//
//   LevelJourney game;
//   game.Play(DrawLevel({"R R G", "B Y R"}));
//   game.Swap({2, 0}, {2, 1});
//   EXPECT_EQ(game.TextOf("Moves/Count"), "49");
#pragma once

#include <optional>
#include <string_view>

#include "match3/game/Match3Game.h"
#include "match3/game/Match3GameListener.h"
#include "match3/view/screen/GameScreen.h"
#include "support/Journey.h"

namespace rivetta::NXMatch3 {

class LevelJourney : public Journey, private Match3GameListener {
 public:
  explicit LevelJourney(GameSetup setup = {});

  static const LevelDefinition& Shipped(std::string_view levelName);

  // Each leaves the level before, if there is one, and returns once the boards are built. The seed is fixed.
  void Play(const LevelDefinition& level) { Play(Match3GameParams{.level = level}); }
  void Play(Match3GameParams params);

  GameScreen& screen() const;
  // The one in play.
  Match3Game& board() const;
  // Where a cell of that board is on the screen.
  Vec2 Cell(IntVector2 position) const;

  void Swipe(IntVector2 from, IntVector2 to) { Drag(Cell(from), Cell(to), 0.1f); }
  // Swipes, and waits for the board to come to rest.
  void Swap(IntVector2 from, IntVector2 to);
  void WaitForRest();
  // Makes the first of the moves that there are, or the one a tutorial shows, without waiting for what
  // follows.
  void MakeAnyMove();
  void PressExit();
  // Gives the player that many coins, no more and no fewer.
  static void SetCoins(int coins);
  static int coins();

  // What the listener has heard of the present run.
  int timesStarted = 0;
  std::optional<GameCompleteParams> result;

 private:
  void OnGameStarted(const GameStartedParams&) override { ++timesStarted; }
  void OnGameComplete(const GameCompleteParams& params) override { result = params; }
};

}  // namespace rivetta::NXMatch3
