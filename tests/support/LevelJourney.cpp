/*
 * Puts a level on the real game screen and plays it through pointer drags, stepping frames until
 * the board is quiet again. Play has to come before whatever uses the board, since board() follows
 * pointers that are there only once the stage has built its games. A move goes from cell to board
 * position to world to screen point, so it lands right wherever the board is laid out.
 */
#include "support/LevelJourney.h"

#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

#include "match3/model/level/LevelDB.h"
#include "match3/model/matching/PotentialMatches.h"
#include "services/storage/NXPlayerSettings.h"

namespace rivetta::NXMatch3 {

LevelJourney::LevelJourney(GameSetup setup) : Journey(std::move(setup)) { EnterMainScene(); }

const LevelDefinition& LevelJourney::Shipped(std::string_view levelName) {
  const LevelDefinition* level = LevelDB::instance()->Get(levelName);
  // An unknown name ends the test here with the name in the message, where a null level would be
  // dereferenced below.
  if (!level) throw std::invalid_argument("There is no level " + std::string(levelName));
  return *level;
}

void LevelJourney::Play(Match3GameParams params) {
  NavigationManager& navigation = *NavigationManager::instance();
  while (navigation.history().size() > 1) navigation.Pop(false);
  // Cleared after the old screens are popped and before the new one is shown, so that nothing
  // heard from the run before is counted towards this one.
  timesStarted = 0;
  result.reset();
  params.listener = this;
  params.setRandomSeed = true;
  screen().Show(std::make_shared<Match3GameParams>(std::move(params)));
  WaitUntil("the boards", [this] { return screen().stageState()->currentGameProgress() != nullptr; });
  Settle();
}

GameScreen& LevelJourney::screen() const { return *NavigationManager::Find<GameScreen>(); }

Match3Game& LevelJourney::board() const { return *screen().stageState()->currentGameProgress()->game; }

Vec2 LevelJourney::Cell(IntVector2 position) const {
  return ScreenPointOf(board().LocalToWorldPosition(board().LocalPositionOfCenter(position)));
}

void LevelJourney::Swap(IntVector2 from, IntVector2 to) {
  Swipe(from, to);
  WaitForRest();
}

void LevelJourney::WaitForRest() {
  // Longer than any preview keeps a released move waiting.
  constexpr int quietFrames = 45;
  int quiet = 0;
  WaitUntil("the board to rest", [&] {
    // A tutorial step keeps the board busy until its move is made.
    const bool awaitsTutorialMove =
        board().isTutorialActive() &&
        std::ssize(board().tutorialMatchProgressList()) == board().board->userMovesCount + 1;
    // With no move made yet, a progress list of one entry meets the tutorial condition; after one
    // move it takes two.
    const bool isSettled = board().isBoardFullySettled() || awaitsTutorialMove;
    // A single busy frame starts the count over, so a short lull between two cascades does not
    // pass for rest: it takes 46 settled checks in a row. A game that has ended stops the wait at
    // once, settled or not.
    quiet = isSettled && !board().board->isShufflingBoard ? quiet + 1 : 0;
    return quiet > quietFrames || board().board->isGameEnded;
  });
}

void LevelJourney::MakeAnyMove() {
  // While a tutorial step shows its move, the board takes no other.
  if (board().isTutorialActive()) {
    // The moves made so far choose the step: after two moves it is the one at index 2.
    const TutorialMatch& step = board().initParams->level->tutorialMatches.at(board().board->userMovesCount);
    Swipe(step.slotToSwipe, step.exchangeSlot);
    return;
  }
  const auto& moves = board().board->potentialMatches.matchesList();
  if (moves.empty()) throw std::runtime_error("There is no move to make");
  Swipe(moves.front().swipeSlot.position, moves.front().positionOfSlotMissingForMatch());
}

void LevelJourney::PressExit() {
  Tap("Menu/Toggle");
  StepSeconds(0.5f);
  Tap("Menu/Exit");
  Step(2);
}

void LevelJourney::SetCoins(int coins) {
  NXPlayerSettings::instance().walletManager.SetCurrency(CurrencyType::coins, coins);
}

int LevelJourney::coins() {
  return static_cast<int>(NXPlayerSettings::instance().walletManager.CurrencyCount(CurrencyType::coins));
}

}  // namespace rivetta::NXMatch3
