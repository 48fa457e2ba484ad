// The level screen: it runs a stage of one or more boards, which stand side by side a screen's width apart.
//
// A home screen fills a Match3GameParams and calls Show. Its listener hears once that the first board has
// started and once that the stage is over; the screen then stays up, with its boards, until it is popped.
// It is no UILayer, so the back key does nothing during a level.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/helpers/ComponentPool.h"
#include "app/helpers/VisualStyleSet.h"
#include "app/navigation/NavigationManager.h"
#include "engine/core/Curve.h"
#include "engine/data/Fields.h"
#include "match3/game/LevelScreen.h"
#include "match3/game/StageState.h"

namespace rivetta {
class Image;
class Label;
class Scene;
}  // namespace rivetta

namespace rivetta::NXMatch3 {

class GameTapToContinueContainer;
class GoalsPanel;
class Match3GameStarter;
class MovesContainer;
class OutOfMovesDialog;
class PowerupsPanel;
class PowerupsPanelPowerup;
class RankedBoostersStartAnimation;
class ShuffleContainer;
class TutorialHandController;
class WellDoneContainer;
struct LevelDefinition;
struct Match3GameParams;

class GameScreen : public Component, public LevelScreen, public IRemoveFromHistoryEventListener {
 public:
  // The opening slide, from a stage's last board to its first.
  struct MultiLevelAanimationSettings {
    float durationPerScreen = 0;
    Curve moveAnimationCurve;
    float initialDelay = 0;
    RIVETTA_FIELDS(durationPerScreen, moveAnimationCurve, initialDelay)
  };

  // The board scene, once it has loaded, and the starter on one of its roots.
  struct Match3GameScene {
    Handle<Scene> scene;
    Handle<Match3GameStarter> starter;
  };

  // Pushes the screen and starts the stage. The levels in `params` are replaced by the ones that are played.
  void Show(std::shared_ptr<Match3GameParams> params);
  static LevelDefinition CloneLevelAndApplyChanges(const LevelDefinition& level,
                                                   const Match3GameParams& params);

  // Leaves only the backdrop and the boards, for the win screen.
  void HideVisibleObjects();
  // Destroys the boards, at the end of the frame, and forgets the stage. Popping the screen does so too.
  void DestroyCreatedObjects();
  void OnRemovedFromNavigationHistory() override { DestroyCreatedObjects(); }

  Vec2 ScreenWorldSize() const;
  bool isStarterLoaded() const { return gameScene && gameScene->starter; }

  // What its buttons and dialogs answer.
  void Callback_ShowActivatePowerup(const PowerupsPanelPowerup& panelPowerup);
  void OutOfMovesCallback_OnPlayOnOfferYes(OutOfMovesDialog& dialog);
  void OutOfMovesCallback_OnPlayOnOfferNo(OutOfMovesDialog& dialog);
  void ButtonCallback_OnExitButtonPressed();
  void ExitGameConfirmDialogCallback_OnExit(bool shouldExit);

  // What its boards ask of it.
  const std::shared_ptr<StageState>& stageState() const override { return stageState_; }
  void Match3GameCallback_OnGameWon(const GameCompleteParams& params) override;
  void Match3GameCallback_OnGameOutOfMoves(const GameCompleteParams& params) override;
  RectTransform* gamePlayAreaContainer() override;
  InputHandler* inputHandler() override { return parts.inputHandler; }
  Vec3 WorldToScreenLocal(Vec3 world) override;
  GameObject* goalsPanel() override;
  GameObject* GoalWidget(const GoalBase* goal) override;
  GameObject* movesCountLabel() override;
  GameObject* coinsTransform() override;
  void UpdateCollectedCount(const GoalBase& goal) override;
  void UpdateMovesCount() override;
  void UpdateScore() override;
  void ShowCoins() override;
  void SetCoinsCount(std::int64_t count) override;
  void RefreshPowerups() override;
  void ReinitPowerups() override;
  void ShowArrowsOnAvailablePowerups() override;
  PowerupPlacementHandler* powerupPlacement() override { return parts.powerupPlacement; }
  void ShowBuyPowerupDialog(HammerBooster& powerup, std::function<void(bool)> onComplete) override;
  void ShowMovesBanner(const std::string& text) override;
  Routine DoShowShuffleBanner() override;
  Routine DoHideShuffleBanner() override;
  void ShowWellDone(Action onComplete) override;
  void ShowConfetti() override;
  void ShowTapToContinue(Action onTapped) override;
  void HideTapToContinue() override;
  void ShowRankedBoosters(int giftBoosterLevel) override;
  float rankedBoosterDelay() const override;
  void SetTutorialMaskActive(bool active) override;
  void ShowTutorialHand(Vec3 start, Vec3 end, bool isTap) override;
  void HideTutorialHand() override;

  // Set up with the screen, and never replaced.
  struct Parts {
    ComponentPool shadowPool;
    Handle<GameObject> conffettiParticle;
    Handle<GameObject> background;
    Handle<Image> backgroundImage;
    std::vector<Handle<GameObject>> visibleObjects;
    std::string gameSceneName;
    Handle<GoalsPanel> goalsPanel;
    Handle<PowerupsPanel> powerupsPanel;
    Handle<ShuffleContainer> shuffleContainer;
    Handle<MovesContainer> movesContainer;
    Handle<WellDoneContainer> wellDoneContainer;
    Handle<GameTapToContinueContainer> tapToContinueContainer;
    Handle<Label> levelLabel;
    Handle<TutorialHandController> tutorialHand;
    Handle<RankedBoostersStartAnimation> rankedBoostersStartAnimation;
    // Hidden before and after the board scene loads; only the two styles show them again.
    std::vector<Handle<GameObject>> hideAll;
    VisualStyleSet loadingStyle;
    VisualStyleSet loadedStyle;
    Handle<InputHandler> inputHandler;
    Handle<PowerupPlacementHandler> powerupPlacement;
    Handle<GameObject> gamePlayAreaContainer;
    Handle<GameObject> tutorialMask;
    Handle<GameObject> exitButton;
  } parts;

  std::shared_ptr<Match3GameParams> initParams;

 private:
  void Update() override;

  void Init();
  void HideAll();
  void LoadGameScene();
  Routine DoLoadGameScene();
  void StartGame();
  void AddBoard(const LevelDefinition& level);
  Routine GameRunner(std::weak_ptr<StageState> runStage, std::shared_ptr<Match3GameParams> params);
  void StepRunner();

  std::shared_ptr<StageState> stageState_ = std::make_shared<StageState>();
  std::optional<Match3GameScene> gameScene;
  Routine loadingGameSceneEnum;
};

}  // namespace rivetta::NXMatch3
