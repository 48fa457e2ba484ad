/*
 * Runs a stage from Show to the listener's last call. Show adapts the levels and pushes the
 * screen; Init then starts at once or loads the board scene first. StartGame builds the boards and
 * stores the GameRunner coroutine in the stage, and Update steps it. The runner plays the boards
 * in order and waits for each to be done, which the win, offer and exit callbacks bring about
 * through Complete. All of them meet in stageState_, which DestroyCreatedObjects replaces with a
 * fresh one, so StartGame calls it before adding boards.
 */
#include "match3/view/screen/GameScreen.h"

#include <utility>

#include "app/helpers/NXUtil.h"
#include "app/sound/NXSoundSystem.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "match3/game/Match3Game.h"
#include "match3/game/Match3GameListener.h"
#include "match3/game/Match3GameStarter.h"
#include "match3/game/boosters/PowerupPlacementHandler.h"
#include "match3/model/settings/Match3Settings.h"
#include "match3/view/banners/GameTapToContinueContainer.h"
#include "match3/view/banners/MovesContainer.h"
#include "match3/view/banners/RankedBoostersStartAnimation.h"
#include "match3/view/banners/WellDoneContainer.h"
#include "match3/view/dialogs/BuyPowerupDialog.h"
#include "match3/view/dialogs/ExitGameConfirmDialog.h"
#include "match3/view/dialogs/OutOfMovesDialog.h"
#include "match3/view/hud/GoalsPanel.h"
#include "match3/view/hud/PowerupsPanel.h"
#include "match3/view/hud/PowerupsPanelPowerup.h"
#include "match3/view/screen/UIBoardShadow.h"
#include "meta/offers/BuyMovesPricesConfig.h"
#include "meta/shop/CurrencyPurchaseDialog.h"
#include "meta/wallet/Exchange.h"
#include "rooms/talk/TalkingDialog.h"
#include "services/analytics/MetaEvents.h"
#include "services/experiments/NXTest.h"
#include "services/storage/NXPlayerSettings.h"

namespace rivetta::NXMatch3 {

namespace {

// Length of the slide from a won board to the next; the opening slide takes its times from the
// settings.
constexpr float nextBoardSlideSeconds = 1;

// From the middle of the game on, hints come sooner, and on first attempts they are better.
void AdaptHints(LevelDefinition& level, const Match3StagesDB::Stage& stage) {
  const int index = stage.index;
  if (index < 16) return;
  const int timesPlayed = stage.timesPlayed();
  const bool isEarly = index < 30;
  // A stage that isn't Normal gets past this line only from index 30 on and at timesPlayed 0.
  if (stage.difficulty != Match3StagesDB::Stage::Difficulty::Normal && (isEarly || timesPlayed > 0)) return;
  // A Normal stage with an index of 16 to 29 is adapted for timesPlayed 0 and 1; from index 30 on,
  // the count no longer matters for the pace.
  if (isEarly && timesPlayed > 1) return;

  level.suggestMoveSetting = ShowPotentialMatchSetting::FastMedium;
  // Index 18 gets good moves, since 18 % 3 is 0, and index 20 doesn't. At timesPlayed 1, index 46
  // gets them for being even, 45 doesn't, and 71 does because it is over 70.
  const bool suggestsGoodMoves =
      isEarly ? index % 3 == 0 : timesPlayed <= 2 && (index > 70 || index % 2 == 0);
  // A level that sets its own suggestMoveType keeps it; then just the pace changes.
  if (suggestsGoodMoves && level.suggestMoveType == SuggestMoveType::Normal) {
    level.suggestMoveType = SuggestMoveType::GoodOnFirstAndLast2;
  }
}

// Moves all boards so that the one which stands at `offset` is in the play area.
void LookAt(const StageState& stage, Vec3 offset) {
  // All roots get the same x and y, so the distance between boards doesn't come from them. Each
  // root keeps its own z.
  for (const GameProgress& progress : stage.gameProgressList) {
    GameObject& root = progress.game->gameObject();
    root.SetLocalPosition({-offset.x, -offset.y, root.localPosition().z});
  }
}

// Both slides run inside the runner, which the stage owns.
Routine DoIntroSlide(const StageState* stage) {
  const auto& settings =
      Match3Settings::instance().Get<GameScreen::MultiLevelAanimationSettings>("multiLevelAnimationSettings");
  const Vec3 start = stage->gameProgressList.back().offset;
  // Done before the first wait, so the last board is already in view during the initial delay.
  LookAt(*stage, start);

  float time = 0;
  while (settings.initialDelay > 0 && time <= settings.initialDelay) {
    time += frame::Seconds();
    co_await nextFrame;
  }
  // Time past the delay counts towards the slide: with a delay of 0.5 and frames of 0.2 the loop
  // ends at 0.6, and the slide begins at 0.1.
  time -= settings.initialDelay;
  // Counts boards, not gaps: three boards at 0.5 seconds take 1.5 seconds, though the view crosses
  // two screens.
  const float total = settings.durationPerScreen * static_cast<float>(stage->gameProgressList.size());
  while (time <= total) {
    time += frame::Seconds();
    // The target is zero because the first board's offset is zero. Unclamped, so a curve that
    // rises above 1 carries the view past that board before it settles.
    LookAt(*stage,
           LerpUnclamped(start, Vec3{0}, settings.moveAnimationCurve.Evaluate(InverseLerp(0, total, time))));
    co_await nextFrame;
  }
}

Routine DoSlideToBoard(const StageState* stage, int index) {
  // Needs an index of at least 1, as it starts from the board before; GameRunner uses DoIntroSlide
  // for index 0.
  const auto& boards = stage->gameProgressList;
  for (float time = 0; time <= nextBoardSlideSeconds;) {
    time += frame::Seconds();
    LookAt(*stage, Lerp(boards[index - 1].offset, boards[index].offset, time / nextBoardSlideSeconds));
    co_await nextFrame;
  }
}

Routine DoTalk(std::vector<TalkLine> lines) {
  auto* dialog = NavigationManager::Find<TalkingDialog>();
  // With nothing to say, or no dialog to say it, the routine ends here and the runner goes on to
  // the boards.
  if (lines.empty() || !dialog) co_return;
  Routine talk = dialog->DoShow({.thingsToSay = std::move(lines)});
  co_await talk;
}

// What the home screen takes for the start, and the stage's count of plays, are one exchange.
void AnnounceStart(Match3GameParams& params, const GameStartedParams& started) {
  if (!params.listener) return;
  // Make returns false when the exchange could not be saved, and the flag in the parameters
  // records that.
  params.isStartUnsaved = !Exchange{
      .why = "a stage started", .changes = [&] {
        params.listener->OnGameStarted(started);
        if (params.stage) params.stage->OnGameStarted(started);
      }}.Make();
  // A start that was not saved must not count as having cost a life.
  if (params.isStartUnsaved) params.isLifeSpent = false;
}

void HideBuyPowerupDialog() { NXUtil::Hide(BuyPowerupDialog::instance()); }

// Which ends the stage.
void Lose(GameProgress& board, const std::shared_ptr<StageState>& stage) {
  // The runner finds the board done at a later step, leaves its loop because isWin is false, and
  // reports to the listener. Boards after this one are not started.
  board.Complete({.isWin = false, .stageState = stage, .game = board.game});
}

}  // namespace

void GameScreen::Show(std::shared_ptr<Match3GameParams> params) {
  // The changed copies go back into the parameters, because StartGame takes its levels from there.
  if (params->level) params->level = CloneLevelAndApplyChanges(*params->level, *params);
  for (LevelDefinition& level : params->levelsList) level = CloneLevelAndApplyChanges(level, *params);
  initParams = std::move(params);
  NXSoundSystem::Play(MusicType::GameMusic);
  NavigationManager::instance()->Push(this);
  Init();
}

LevelDefinition GameScreen::CloneLevelAndApplyChanges(const LevelDefinition& level,
                                                      const Match3GameParams& params) {
  // The changes are made to a copy, so the level passed in stays as it is.
  LevelDefinition clone = level;
  clone.ExchangeBurriedElementsForSmallOnes();
  if (params.stage && NXTest::showAdaptiveShowMatch()) AdaptHints(clone, *params.stage);
  return clone;
}

void GameScreen::Init() {
  HideAll();
  // Drops a load left over from an earlier Show, which would otherwise go on to call StartGame as
  // well.
  loadingGameSceneEnum = {};
  // The index counts from zero: levelIndex 0 is shown as level 1.
  NXUtil::ChangeText(parts.levelLabel, initParams->levelIndex + 1);
  NXUtil::SetActive(parts.background, !initParams->disableBackground);
  if (initParams->backgroundSprite) NXUtil::SetSprite(parts.backgroundImage, initParams->backgroundSprite);
  // The board scene stays loaded between runs, so a later run can start within Show, without the
  // loading style.
  if (isStarterLoaded()) {
    StartGame();
  } else {
    LoadGameScene();
  }
}

void GameScreen::HideAll() {
  NXUtil::Hide(parts.shuffleContainer);
  NXUtil::Hide(parts.movesContainer);
  NXUtil::Hide(parts.wellDoneContainer);
  NXUtil::Hide(parts.tapToContinueContainer);
  NXUtil::Hide(parts.tutorialMask);
  NXUtil::Hide(parts.powerupPlacement);
  if (parts.shuffleContainer) parts.shuffleContainer->Reset();
}

void GameScreen::LoadGameScene() {
  NXUtil::Hide(parts.hideAll);
  parts.loadingStyle.Apply();
  loadingGameSceneEnum = DoLoadGameScene();
}

Routine GameScreen::DoLoadGameScene() {
  World& world = World::current();
  // A run that was left while the scene loaded has already brought it in.
  if (!world.FindScene(parts.gameSceneName)) {
    // Additive, so the scene that holds this screen stays loaded beside the new one.
    const auto load = world.LoadSceneAsync(parts.gameSceneName, LoadMode::Additive);
    while (!load->isDone) co_await nextFrame;
  }
  Scene* scene = world.FindScene(parts.gameSceneName);
  Handle<Match3GameStarter> starter;
  for (GameObject& root : scene->roots()) {
    // The first root that has a starter is taken; the rest are passed over.
    if (!starter) starter = root.GetComponent<Match3GameStarter>();
  }
  gameScene = {scene, starter};
  NXUtil::Hide(parts.hideAll);
  parts.loadedStyle.Apply();
  StartGame();
}

void GameScreen::StartGame() {
  DestroyCreatedObjects();
  NXUtil::Hide(parts.conffettiParticle);
  NXUtil::Hide(parts.rankedBoostersStartAnimation);
  HideTutorialHand();
  HideAll();
  NXUtil::Show(parts.exitButton);
  NXUtil::Show(parts.visibleObjects);

  parts.shadowPool.Clear();
  // The single level is used just when the list is empty, and must then be set, as value() throws
  // on an empty optional.
  if (initParams->levelsList.empty()) AddBoard(initParams->level.value());
  for (const LevelDefinition& level : initParams->levelsList) AddBoard(level);
  parts.shadowPool.HideNotUsed();
  HideAll();

  // Comes after the boards, because AddBoard is what gathers their goals into the stage.
  parts.goalsPanel->Init(stageState_);
  parts.powerupsPanel->Init(*this);
  stageState_->runnerEnumerator = GameRunner(stageState_, initParams);
  // Takes the first step now, so the stage gets going without waiting for the next Update.
  StepRunner();
}

// The runner may end the stage that holds it: the listener can start the next run, or pop this screen.
void GameScreen::StepRunner() {
  const std::shared_ptr<StageState> stage = stageState_;
  stage->runnerEnumerator.StepOrClear();
}

void GameScreen::AddBoard(const LevelDefinition& level) {
  auto& boards = stageState_->gameProgressList;
  // Uses the count before this board is added: on a screen 20 units wide, three boards get x
  // offsets of 0, 20 and 40.
  const Vec3 offset = axis::right * (ScreenWorldSize().x * static_cast<float>(boards.size()));
  Match3Game& game = gameScene->starter->CreateGame();
  boards.push_back({.game = game, .offset = offset});

  game.Init(NavigationManager::instance()->GetCamera(), *this, initParams);
  game.CreateBoard(level, offset);
  if (initParams->stage) game.SetStageDifficulty(initParams->stage->difficulty);
  stageState_->goals.Add(game.goals);
  if (auto* shadow = parts.shadowPool.Next<UIBoardShadow>()) shadow->Init(game);
}

// It holds its own parameters, since the listener may start the next run from within this one. The stage
// holds the runner, so the runner holds the stage only weakly; the stage lives through every step.
Routine GameScreen::GameRunner(std::weak_ptr<StageState> runStage, std::shared_ptr<Match3GameParams> params) {
  StageState* const stage = runStage.lock().get();
  Routine talk = DoTalk(params->toSay);
  co_await talk;
  HideBuyPowerupDialog();
  NXUtil::Show(parts.gamePlayAreaContainer);

  // Boosters are placed once in a stage, on the first board that allows it. If board 0 suspends
  // placement and boards 1 and 2 don't, putBoosters is false, true, false.
  bool isBoostersPlaced = false;
  for (int index = 0; GameProgress & board : stage->gameProgressList) {
    stage->currentGameProgressIndex = index;
    // Announced once, for the first board and before the opening slide, so the listener's changes
    // are in place before play begins.
    if (index == 0) AnnounceStart(*params, {runStage.lock(), board.game});
    // A stage with a single board has nowhere to slide from, so it starts at once.
    if (stage->gameProgressList.size() > 1) {
      Routine slide = index == 0 ? DoIntroSlide(stage) : DoSlideToBoard(stage, index);
      co_await slide;
    }
    const bool putBoosters = !isBoostersPlaced && !board.game->level.isPowerupPlacementSuspended;
    isBoostersPlaced |= putBoosters;
    HideBuyPowerupDialog();
    board.game->StartGame(putBoosters);

    while (!board.isDone) co_await nextFrame;
    board.game->SuspendGame();
    if (!board.completeParams->isWin) break;
    ++index;
  }

  NXUtil::Hide(parts.exitButton);
  HideBuyPowerupDialog();
  // The index still names the board that ended the loop: the lost one, or the last one if all were
  // won. So the result comes from that board.
  GameCompleteParams result = *stage->currentGameProgress()->completeParams;
  result.stageState = runStage.lock();
  // Must stay last: the listener may start another run, which replaces the screen's stage.
  if (params->listener) params->listener->OnGameComplete(result);
}

void GameScreen::Update() {
  // The runner goes before the loader. When the load finishes, StartGame takes the new runner's
  // first step itself, and the other order would step it twice in that frame.
  StepRunner();
  loadingGameSceneEnum.StepOrClear();
}

void GameScreen::HideVisibleObjects() { NXUtil::Hide(parts.visibleObjects); }

void GameScreen::DestroyCreatedObjects() {
  // Without a starter no board can have been created, so the stage has nothing to give up.
  if (!isStarterLoaded()) return;
  gameScene->starter->DestroyCreatedObjects();
  stageState_->runnerEnumerator = {};
  // A new object and not a reset one: whoever still holds the old stage, such as the listener
  // through its result, keeps its data.
  stageState_ = std::make_shared<StageState>();
}

Vec2 GameScreen::ScreenWorldSize() const {
  const auto corners = gameObject().rect().worldCorners();
  // Corners 0 and 2 lie diagonally opposite, so their difference is the width and height in world
  // units.
  return corners[2] - corners[0];
}

void GameScreen::Callback_ShowActivatePowerup(const PowerupsPanelPowerup& panelPowerup) {
  const GameProgress* board = stageState_->currentGameProgress();
  // A tap on a powerup is dropped once the board is done, even though the panel may still be
  // visible.
  if (board && !board->isDone) board->game->Callback_ShowActivatePowerup(*panelPowerup.powerup);
}

void GameScreen::Match3GameCallback_OnGameWon(const GameCompleteParams& params) {
  if (GameProgress* board = stageState_->GameProgressForGame(params.game)) return board->Complete(params);
  log::Error("GAME PROGRESS NULL isNull True listCount {}", stageState_->gameProgressList.size());
}

void GameScreen::Match3GameCallback_OnGameOutOfMoves(const GameCompleteParams& params) {
  auto* dialog = NavigationManager::Find<OutOfMovesDialog>();
  if (!dialog) return;
  const BuyMovesPricesConfig* prices = BuyMovesPricesConfig::instance();
  const MovesOffer* offer = prices ? prices->GetOffer(*params.stageState) : nullptr;
  // Missing prices count as no offer. With nothing to sell, the board is lost without asking.
  if (!offer) {
    if (GameProgress* board = stageState_->currentGameProgress()) Lose(*board, stageState_);
    return;
  }
  // The dialog gets the goals of the whole stage, not just those of the board that ran out of
  // moves.
  dialog->Show(
      *offer, *params.game, stageState_->goals,
      [this](OutOfMovesDialog& asked) { OutOfMovesCallback_OnPlayOnOfferYes(asked); },
      [this](OutOfMovesDialog& asked) { OutOfMovesCallback_OnPlayOnOfferNo(asked); });
}

void GameScreen::OutOfMovesCallback_OnPlayOnOfferYes(OutOfMovesDialog& dialog) {
  const Exchange purchase{.why = "moves bought", .price = dialog.offer.price};
  // The offer dialog is not hidden here, so the player can come back to it after buying currency.
  if (!purchase.isAffordable()) return CurrencyPurchaseDialog::Open();
  // When it could not be saved, the player has been told, and may try again or give up.
  if (!purchase.Make()) return;
  // Runs after the purchase has gone through, so moves are never handed out for a payment that
  // failed.
  dialog.game->ContinueGameAfterOffer(dialog.offer);
  UpdateMovesCount();
  dialog.Hide();
  Analytics::MovesBoughtEvent(dialog.offer, stageState_).Send();
}

void GameScreen::OutOfMovesCallback_OnPlayOnOfferNo(OutOfMovesDialog& dialog) {
  dialog.Hide();
  if (GameProgress* board = stageState_->currentGameProgress()) Lose(*board, stageState_);
}

void GameScreen::ButtonCallback_OnExitButtonPressed() {
  GameProgress* board = stageState_->currentGameProgress();
  // A board that was won a frame ago must not be lost, nor get a dialog over its celebration.
  if (!board || board->isDone) return;
  // Before the first move of the stage there is nothing to lose, so leaving needs no confirmation.
  if (stageState_->userMovesCount() < 1) {
    board->game->QuitGame();
    return Lose(*board, stageState_);
  }

  board->game->SuspendGame();
  auto* dialog = NavigationManager::Find<ExitGameConfirmDialog>();
  // With no dialog to ask, the press itself counts as a yes.
  if (!dialog) return ExitGameConfirmDialogCallback_OnExit(true);
  dialog->Show([this](bool shouldExit) { ExitGameConfirmDialogCallback_OnExit(shouldExit); },
               stageState_->goals, *board->game);
}

void GameScreen::ExitGameConfirmDialogCallback_OnExit(bool shouldExit) {
  // Looked up again, since the answer comes later than the press that opened the dialog.
  GameProgress* board = stageState_->currentGameProgress();
  if (!board) return;
  if (shouldExit) {
    Lose(*board, stageState_);
  } else {
    // Undoes the SuspendGame made before the dialog was shown.
    board->game->ResumeGame();
  }
}

}  // namespace rivetta::NXMatch3
