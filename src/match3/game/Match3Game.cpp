// A level's beginning and end. Match3GameStep.cpp holds the simulation step, and
// moves/Match3GameMoves.cpp what the player does and earns.
#include "match3/game/Match3Game.h"

#include <algorithm>

#include "app/runtime/RandomProvider.h"
#include "app/sound/NXSoundSystem.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "match3/game/Match3GameListener.h"
#include "match3/game/StageState.h"
#include "match3/game/board/BoardBuilder.h"
#include "match3/game/boosters/PlacePowerupAction.h"
#include "match3/game/input/PlayerInput.h"
#include "match3/game/sequences/CameraShaker.h"
#include "match3/game/sequences/Sequences.h"
#include "match3/model/board/Slot.h"
#include "match3/model/chips/Chip.h"
#include "match3/model/settings/Match3Settings.h"
#include "match3/view/effects/Match3Particles.h"
#include "match3/view/elements/PipeBehaviour.h"
#include "match3/view/hints/ShowPotentialMatchAction.h"
#include "match3/view/pieces/ChipBehaviour.h"
#include "services/analytics/StageEvents.h"

namespace rivetta::NXMatch3 {

namespace {

// Added to the board's extra moves each time an automatic run would otherwise lose, so such a run
// can end only by a win.
constexpr int movesGrantedToAutomaticPlayer = 10;

bool IsDeveloperPressingWinKey() {
  return Platform::current().isDeveloperMode() &&
         std::ranges::count(Input::current().keystrokes(), Keystroke("w")) > 0;
}

}  // namespace

// The base is built before this class's members, so its constructor may keep the reference but
// must not reach into the game through it.
Match3Game::Match3Game()
    : PieceFactory(*this), showMatchAction(std::make_shared<ShowPotentialMatchAction>()) {}

Match3Game::~Match3Game() = default;

void Match3Game::Init(Camera* mainCamera, LevelScreen& screen, std::shared_ptr<Match3GameParams> params) {
  // Each part is created only where none exists yet, so a second Init keeps the first one's
  // objects.
  if (!boardContainer) boardContainer = gameObject().AddChild("boardContainer");
  if (!particles) particles = gameObject().AddComponent<Match3Particles>();
  if (!input) input = gameObject().AddComponent<PlayerInput>();
  input->SetCamera(mainCamera);
  gameScreen = &screen;
  initParams = std::move(params);

  // Loading the settings may enrol a new player in the experiments, by a draw that must not come
  // out of the seeded sequence.
  Match3Settings::instance();
  board->randomProvider.SetSeed(initParams->setRandomSeed ? initParams->randomSeed
                                                          : static_cast<int>(DateTime::Now().ticks));
  board->randomProvider.Init();
}

void Match3Game::CreateBoard(const LevelDefinition& definition, Vec3 offset) {
  input->Cancel();
  // The arguments are kept before EnsureSizeAndInit can alter the level. The braces make a
  // complete copy first, so passing `createBoardArguments.level` back in to replay a board works
  // too.
  createBoardArguments = {definition, offset};
  level = definition;
  level.EnsureSizeAndInit();
  // The old board is destroyed here, so pointers into it end with it, and per-board state such as
  // `userMovesCount` and `isGameEnded` starts afresh.
  board = std::make_unique<Match3Board>();
  board->generationSettings = level.generationSettings;
  board->Init(level.size.width, level.size.height);

  if (!isHudEnabled()) boardContainer->SetActive(false);
  if (initParams->disableParticles) particles->disableParticles = true;
  // Building comes before fitting, because the fit measures the pipes found under the container.
  BuildBoard(*this);
  FitBoardIntoPlayArea(offset);
}

// Two opposite corners give the width and height. Without a play area the board's own size is
// returned, so the fit comes out at scale 1 unless a pipe sticks out.
Vec2 Match3Game::PlayAreaWorldSize() const {
  const RectTransform* area = gameScreen->gamePlayAreaContainer();
  if (!area) return BoardWorldSize();
  const auto corners = area->worldCorners();
  return corners[2] - corners[0];
}

void Match3Game::FitBoardIntoPlayArea(Vec3 offset) {
  // A pipe on the rim reaches further out than the frame does.
  Vec2 size = BoardWorldSize();
  // The end counts as a distance from the centre and is doubled, which keeps the board centred. On
  // a 9 by 9 board, a pipe ending at x = 5 widens the size to 10.
  for (const auto* pipe : boardContainer->GetComponentsInChildren<PipeBehaviour>(Search::ActiveOnly))
    size = glm::max(size, 2.0f * glm::abs(Vec2(pipe->farEnd())));

  const Vec2 room = PlayAreaWorldSize() / size;
  // The tighter direction decides, so cells stay square and both sides fit. A 12 by 15 area around
  // a size of 10 by 9 gives ratios 1.2 and 1.67, hence scale 1.2.
  const float scale = std::min(room.x, room.y);
  const RectTransform* area = gameScreen->gamePlayAreaContainer();
  boardContainer->SetLocalScale({scale, scale, 1});
  boardContainer->SetPosition(area ? area->gameObject().position() + offset : offset);
}

void Match3Game::SetStageDifficulty(Match3StagesDB::Stage::Difficulty difficulty) {
  difficultyChanger.Apply(difficulty);
}

// Only chips already on the board get their bounce here. `timePlayed` counts from the timestamp
// taken at the end, so it means nothing before this call.
void Match3Game::StartGame(bool putBoosters) {
  SetHasBounceOnAllChips(true);
  gameStarted = true;
  tutorial.Start(putBoosters);
  startTimestampTicks = DateTime::UtcNow().ticks;
}

// Goals are highlighted on both paths: at once when there is nothing to place, otherwise when the
// last booster's action completes.
void Match3Game::PutBoosters(bool putBoosters) {
  const auto& boosters = initParams->activeBoosters;
  if (!putBoosters || boosters.empty()) return HighlightAllGoals();

  const bool hasBanner = initParams->giftBoosterLevel > 0;
  if (hasBanner) gameScreen->ShowRankedBoosters(initParams->giftBoosterLevel);
  const float firstDelay = hasBanner ? gameScreen->rankedBoosterDelay() : 0;

  // Boosters land one after another. With a first delay of 2 and 0.5 between powerups, three of
  // them wait 2, 2.5 and 3 seconds.
  for (float order = 0; const BoosterConfig& booster : boosters) {
    PlacePowerupAction::Parameters placement{
        .game = this,
        .powerup = booster.chipType(),
        .initialDelay = firstDelay + order++ * PlacePowerupAction::settings().delayBetweenPowerups,
        .internalAnimation = true};
    // Addresses are compared, so two equal boosters are still told apart. This needs the loop to
    // go by reference; a copy would never match.
    if (&booster == &boosters.back()) placement.onComplete = [this] { HighlightAllGoals(); };
    board->actionManager.Start<PlacePowerupAction>(std::move(placement));
    Analytics::BoosterUsedEvent(booster, gameScreen->stageState()).Send();
  }
}

// Empty cells and chips without a view, as in runs with the HUD off, are passed over.
void Match3Game::SetHasBounceOnAllChips(bool hasBounce) {
  for (const Slot* slot : board->sortedSlotsUpdateList) {
    auto* view = slot->chip() ? slot->chip()->GetComponentBehaviour<ChipBehaviour>() : nullptr;
    if (view) view->SetHasBounce(hasBounce);
  }
}

int Match3Game::MovesRemaining() const { return gameScreen->stageState()->MovesRemaining(); }

// The level's flag switches on both this and the strict variant, while the general settings
// control each one separately.
bool Match3Game::preventAutomatchesIfPossible() const {
  return level.isPreventingGeneratorChipMatching ||
         Match3Settings::instance().generalSettings.preventAutomatchesIfPossible;
}

bool Match3Game::strictAsPossibleToprevent() const {
  return level.isPreventingGeneratorChipMatching ||
         Match3Settings::instance().generalSettings.strictAsPossibleToPrevent;
}

bool Match3Game::IsPreventAutomatedMachesIfPossible() {
  if (board->isGameEnded) return true;
  if (!preventAutomatchesIfPossible()) return false;
  // A number is drawn only when the level uses the chance. An extra or a dropped call would shift
  // the later draws of a seeded run.
  return !level.useChanceToNotPreventChipMatching ||
         static_cast<float>(RandomRange(0, 100)) <= level.chanceToNotPreventChipMatching;
}

void Match3Game::CheckEndGameConditions() {
  if (board->ignoreEndConditions) return;
  const bool isForcedWin = IsDeveloperPressingWinKey();
  // Goals are looked at before moves, so completing them with the very last move is a win.
  const bool isWon = isForcedWin || goals.isAllGoalsComplete();

  if (!isWon && !isOutOfMoves()) {
    // Interaction is given back only if an earlier check took it away here, so a suspension from
    // elsewhere stays. This happens when moves are gained after the last one was spent.
    if (std::exchange(board->isEndConditionReached, false)) board->isInteractionSuspended = false;
    return;
  }
  board->isInteractionSuspended = true;
  board->isEndConditionReached = true;
  // The player is locked out at once, but the ending waits for the board to settle, except for a
  // forced win. `isGameEnded` keeps later checks from ending the game twice.
  if (!board->isGameEnded && (isForcedWin || isBoardFullySettled())) EndGame(isWon);
}

// An automatic player's loss never reaches the screen: the board is unlocked, gets its extra moves
// and plays on. Its wins take the normal path.
void Match3Game::EndGame(bool isWin) {
  if (initParams->isAIPlayer && !isWin) {
    board->isGameEnded = false;
    board->isInteractionSuspended = false;
    board->additionalMoves += movesGrantedToAutomaticPlayer;
    return;
  }

  // This must precede the callbacks. If a screen continues the game from inside one, quitting
  // afterwards would lock the board again.
  QuitGame();
  const GameCompleteParams result{.isWin = isWin, .stageState = gameScreen->stageState(), .game = this};
  if (isWin) {
    log::Info("MOVES {}", board->userMovesCount);
    gameScreen->Match3GameCallback_OnGameWon(result);
  } else {
    gameScreen->Match3GameCallback_OnGameOutOfMoves(result);
  }
}

// Ending again after a continuation overwrites the end time, so `totalTimePlayed` runs to the
// latest ending.
void Match3Game::QuitGame() {
  board->isGameEnded = true;
  board->isInteractionSuspended = true;
  endTimestampTicks = DateTime::UtcNow().ticks;
}

// Undoes the flags set by QuitGame. The offer is recorded because `timesBoughtMoves` and
// `totalCoinsSpent` are worked out from that list.
void Match3Game::ContinueGameAfterOffer(const MovesOffer& offer) {
  board->isGameEnded = false;
  board->isInteractionSuspended = false;
  board->additionalMoves += offer.movesCount;
  moveOffersBought.push_back(offer);

  // The delay runs on across powerup types. Two of one type and one of another, 0.5 apart, start
  // at 0, 0.5 and 1.
  float delay = 0;
  for (const auto& [powerupType, count] : offer.powerups) {
    for (int placed = 0; placed < count; ++placed) {
      board->actionManager.Start<PlacePowerupAction>(PlacePowerupAction::Parameters{
          .game = this, .powerup = powerupType, .initialDelay = delay, .internalAnimation = true});
      delay += Match3Settings::instance().boosterPlaceDelay;
    }
  }
  gameScreen->ReinitPowerups();
}

void Match3Game::Leave1Move() {
  // With 12 moves left, 11 are added to the count. With none left, it adds -1 and so gives one
  // back.
  board->userMovesCount += MovesRemaining() - 1;
  gameScreen->UpdateMovesCount();
}

std::int64_t Match3Game::timePlayed() const { return DateTime::UtcNow().ticks - startTimestampTicks; }

int Match3Game::totalCoinsSpent() const {
  int coins = 0;
  for (const MovesOffer& offer : moveOffersBought) {
    // Offers paid in another currency add to the number bought but not to this sum.
    if (offer.price.currency == CurrencyType::coins) coins += offer.price.cost;
  }
  return coins;
}

// The shuffle has a routine of its own, so starting another sequence does not drop it.
void Match3Game::ShuffleBoard() {
  board->isShufflingBoard = true;
  shuffleBoardAnimation = DoShuffleBoardAnimation(this);
}

void Match3Game::StartInAnimation() {
  animationEnum = DoStartInAnimation(boardContainer);
  // The first step is taken right away, so the opening pose does not wait for the next update. A
  // routine that ends in that step is cleared.
  animationEnum.StepOrClear();
}

void Match3Game::StartWinAnimation(std::shared_ptr<WinCoins> coins, std::function<void()> onComplete) {
  // The simulation must run during the win sequence even if it was suspended, while the player
  // stays locked out.
  board->isUpdateSuspended = false;
  board->isInteractionSuspended = true;
  animationEnum = DoWinAnimation(this, std::move(coins), std::move(onComplete));
  animationEnum.StepOrClear();
}

void Match3Game::StartWinScreenBoardAnimation() {
  animationEnum = DoWinScreenBoardOutAnimation(boardContainer);
}

void Match3Game::Play(SFXType sound) { Play(sound, 0); }

void Match3Game::Play(SFXType sound, int variation) {
  if (isHudEnabled() && !board->isGameSoundsSuspended)
    NXSoundSystem::Play({.soundType = sound, .variationIndex = variation});
}

void Match3Game::ShakeCamera() { ShakeCamera(Match3Settings::instance().generalSettings.shakeSettings); }

void Match3Game::ShakeCamera(const GeneralSettings::CameraShakeSettings& settings) {
  if (!cameraShaker) return;
  cameraShaker->SetEnabled(true);
  const float scale = Match3Settings::instance().generalSettings.shakeScale;
  if (scale <= 0) return;
  // The scale is applied to a copy, since the settings are shared and scaling them in place would
  // compound with every shake.
  auto shake = settings;
  shake.magnitude *= scale;
  cameraShaker->ShakeOnce(shake);
}

}  // namespace rivetta::NXMatch3
