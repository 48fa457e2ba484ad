// A level in play.
//
// The level screen calls Init, CreateBoard and StartGame, in that order. From then on each frame
// runs one or more simulation steps, and everything that happens on the board happens inside them,
// in a fixed order, so a fixed seed replays a run exactly. The screen hears of the end once, when
// the board has come to rest.
//
// Cells, actions and previews reach the whole level through this class. Its bases answer for the
// board's geometry and for making pieces; hints, match processing, the tutorial and the automatic
// player are collaborators. Only `outlines`, the pools and the shaker come from a level template:
// a bare component plays by the same rules with nothing to see.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/sound/SFXType.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "match3/game/ActionManager.h"
#include "match3/game/BoardOutlines.h"
#include "match3/game/LevelScreen.h"
#include "match3/game/Match3GameParams.h"
#include "match3/game/autoplay/HeuristicAIPlayer.h"
#include "match3/game/board/BoardAreas.h"
#include "match3/game/board/DifficultyChanger.h"
#include "match3/game/hints/HintSelector.h"
#include "match3/game/moves/MatchProcessor.h"
#include "match3/game/pieces/PieceFactory.h"
#include "match3/game/tutorial/Tutorial.h"
#include "match3/game/tutorial/TutorialSlotHighlighter.h"
#include "match3/model/goals/Match3Goals.h"
#include "match3/model/obstacles/falling/ExtraFallingChips.h"
#include "match3/model/settings/GeneralSettings.h"
#include "meta/offers/MovesOffer.h"

namespace rivetta {
class Camera;
}

namespace rivetta::NXMatch3 {

class CameraShaker;
class Match3Particles;
class PlayerInput;
class ShowPotentialMatchAction;
struct PlacementCompleteArguments;
struct SwapParams;
struct SwitchSlotsArguments;
struct WinCoins;

class Match3Game : public Component, public BoardAreas, public PieceFactory {
 public:
  Match3Game();
  ~Match3Game() override;

  // Setting up. Init seeds the generator that every draw of the level comes from. The game plays a
  // copy of the level; `offset` moves the board away from the play area, in world units.
  void Init(Camera* mainCamera, LevelScreen& screen, std::shared_ptr<Match3GameParams> params);
  void CreateBoard(const LevelDefinition& definition, Vec3 offset = {});
  void SetStageDifficulty(Match3StagesDB::Stage::Difficulty difficulty);
  void StartGame(bool putBoosters);
  void PutBoosters(bool putBoosters);

  // The simulation. `iteration` is 0 in the first step of a frame.
  void StepSymulation(float deltaTime, int iteration);
  void ApplySlotGravityForAllSlots();
  void OnSlotSetDirty(Slot* /*slot*/) { board->isDirtyInCurrentFrame = true; }
  void ShuffleBoard();

  bool isAnySlotMoving() const;
  bool isConveyorMoving() const;
  bool isBoardFullySettled() const;
  bool isOutOfMoves() const { return MovesRemaining() < 1; }
  bool hasPlayedAnyMoves() const { return board->userMovesCount > 0; }
  bool isUserInteractionSuspended() const;
  bool isBubblesSuspended() const;
  bool isConveyorSuspended() const;
  bool isTutorialActive() const { return tutorial.isActive(); }
  const std::vector<TutorialMatchProgress>& tutorialMatchProgressList() const {
    return tutorial.tutorialMatchProgressList();
  }
  bool isHudEnabled() const { return !initParams || !initParams->isHudDissabled; }
  // Over the whole stage.
  int MovesRemaining() const;

  // Whether a refill must avoid forming a ready match. The first may draw a random number.
  bool IsPreventAutomatedMachesIfPossible();
  bool preventAutomatchesIfPossible() const;
  bool strictAsPossibleToprevent() const;

  // Moves. A swap is accepted when both cells may move; it counts later, and only if it achieves
  // something. A refused one is shown as a nudge.
  bool TrySwitchSlots(Slot* slot1, Slot* slot2, bool instant);
  bool TrySwitchSlots(IntVector2 pos1, IntVector2 pos2, bool instant);
  bool TrySwitchSlots(SwitchSlotsArguments arguments);
  void TryShowSwitchNotPossible(IntVector2 pos1, IntVector2 pos2);
  // Only the two positions count.
  void TryShowSwitchNotPossible(const SwitchSlotsArguments& arguments);
  void TapOnSlot(IntVector2 position, std::shared_ptr<SwapParams> swapParams = nullptr);
  void OnUserMadeMove();
  void ProcessMatches(const Matches& matches, const std::shared_ptr<SwapParams>& swapParams) {
    matchProcessor.ProcessMatches(matches, swapParams);
  }
  void FinishDestroySlots(const IslandDestruction& island) { matchProcessor.FinishDestroySlots(island); }

  // What collected pieces report when they arrive.
  void OnPickupGoal(GoalBase* goal, const SlotDestroyParams* destroyParams);
  void OnCollectCoin();
  void OnCollectedMoreMoves(int count);
  void OnScoreAdded(int score);

  // Wobbles the pieces that goals still want.
  void HighlightAllGoals();
  void HighlightGoal(const GoalBase& goal);
  void TryHighlightGoals();

  // The hammer buttons.
  void Callback_ShowActivatePowerup(HammerBooster& powerup);
  void Callback_OnPlacePowerup(const PlacementCompleteArguments& result);
  void Callback_OnBuyPowerupComplete(bool success);

  // Pausing and ending.
  void SuspendGame() { board->isUpdateSuspended = true; }
  void ResumeGame() { board->isUpdateSuspended = false; }
  void SuspendGameSounds() { board->isGameSoundsSuspended = true; }
  void CheckEndGameConditions();
  void EndGame(bool isWin);
  void QuitGame();
  void ContinueGameAfterOffer(const MovesOffer& offer);
  // For developers: spends all moves but one.
  void Leave1Move();

  // Sequences. Starting one drops the one that is running.
  void StartInAnimation();
  void StartWinAnimation(std::shared_ptr<WinCoins> coins, std::function<void()> onComplete);
  void StartWinScreenBoardAnimation();
  void StopAnimation() { animationEnum = {}; }

  // Looks and sounds.
  void Play(SFXType sound);
  void Play(SFXType sound, int variation);
  void ShakeCamera();
  void ShakeCamera(const GeneralSettings::CameraShakeSettings& settings);
  void SetHasBounceOnAllChips(bool hasBounce);
  Vec2 PlayAreaWorldSize() const;

  // The run, for analytics and offers. Times are in ticks of 100 ns.
  std::int64_t totalTimePlayed() const { return endTimestampTicks - startTimestampTicks; }
  std::int64_t timePlayed() const;
  int timesBoughtMoves() const { return static_cast<int>(moveOffersBought.size()); }
  int totalCoinsSpent() const;

  // From the level template. Init supplies a plain `input`, `particles` and `boardContainer` where
  // the template has none.
  std::unique_ptr<BoardOutlines> outlines = std::make_unique<BoardOutlines>();
  Handle<PlayerInput> input;
  Handle<Match3Particles> particles;
  Handle<CameraShaker> cameraShaker;
  DifficultyChanger difficultyChanger;

  LevelScreen* gameScreen = nullptr;
  std::shared_ptr<Match3GameParams> initParams;
  // As CreateBoard was given them; `level` is the copy that is played.
  struct CreateBoardArguments {
    LevelDefinition level;
    Vec3 offset;
  } createBoardArguments;
  LevelDefinition level;
  Match3Goals goals;
  ExtraFallingChips extraFallingChips;

  HeuristicAIPlayer aiPlayer;
  HintSelector hints{*this};
  TutorialSlotHighlighter tutorialHighlighter{*this};
  // The one hint, shown again and again.
  std::shared_ptr<ShowPotentialMatchAction> showMatchAction;

  // Kept with the template, though nothing reads them: the run's parameters set the pace, and each
  // piece falls by its own settings.
  float timeScale = 1;
  std::string levelName;
  float gravity = 9;

  bool gameStarted = false;
  // Off, a board without a possible move just stays as it is.
  bool isShuffleEnabled = true;
  // Set by a screen that shows the well-done banner itself, for the win sequence to wait on.
  bool isWellDoneShown = false;
  bool isWellDoneShownDone = false;

 private:
  void Update() override;
  void FitBoardIntoPlayArea(Vec3 offset);

  // The phases of a step.
  void FindAndProcessMatches();
  void FindPossibleMoves();
  bool PollConveyors();
  void UpdateBoardComponents(float deltaTime);
  // `boardIdle` is when a chip last moved, as the cells' update left it.
  void ShuffleOrSettle(bool arePowerupsAvailable, bool isConveyorDue, float boardIdle);
  bool IsHintDue(bool arePowerupsAvailable, float boardIdle);
  void ShowHint();
  void OnMoveSettled();

  void RecordMove(IntVector2 from, IntVector2 to, GameStats::MoveType type);
  void ShowGoalCollected(const GoalBase& goal);
  void CelebrateGoal(const GoalBase& goal);

  MatchProcessor matchProcessor{*this};
  Tutorial tutorial{*this};

  Routine animationEnum;
  Routine shuffleBoardAnimation;
  std::vector<MovesOffer> moveOffersBought;
  std::int64_t startTimestampTicks = 0;
  std::int64_t endTimestampTicks = 0;
  int movesSettledCount = 0;
};

}  // namespace rivetta::NXMatch3
