// The home screen of car restoration. It loads the active car, floats buttons over it, sells its parts and
// has them fitted, and leads to the stages that pay for them.
//
// Whatever interrupts it ends in `Init` or `InitScene`, which rebuild everything from the save. So nothing
// that leaves the screen may be within reach while a sequence runs.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/helpers/ComponentPool.h"
#include "app/helpers/VisualStyleSet.h"
#include "car/assembly/Workbench.h"
#include "car/catalogue/CarScene.h"
#include "car/catalogue/CarsDB.h"
#include "car/screen/CarVariantInteractionButton.h"
#include "car/screen/PartsStatus.h"
#include "car/tasks/CompletionDialogTask.h"
#include "engine/platform/DateTime.h"
#include "engine/render/lighting/RenderSettings.h"
#include "match3/game/Match3GameListener.h"
#include "rooms/talk/TalkLine.h"

namespace rivetta {

namespace NXMatch3 {
struct Match3GameParams;
}  // namespace NXMatch3
class Camera;
class CarConfirmPurchase;
class CarSprayTool;
class CarVariationPanel;
class CurrencyPanel;
class PaintTransformation;
class TasksButton;

class AssembleCarScreen : public Workbench, public NXMatch3::Match3GameListener {
 public:
  using WorldButton = CarVariantInteractionButton;

  struct FogSettings {
    bool fogEnabled = false;
    Color color;
    FogMode fogMode = FogMode::Linear;
    float startDistance = 0;
    float endDistance = 0;

    void Apply() const;
  };

  FogSettings fogSettings;
  // Behind the boards of a stage. With none, the car's location shows there.
  SpritePtr gameBackgroundSprite;

  // Over the car
  ComponentPool variationInteractionItemsPool;
  Handle<CarVariationPanel> variationPanel;
  Handle<ExplodeSlider> slider;
  Handle<GameObject> confettiParticle;

  // For the work on a part
  Handle<CarSprayTool> sprayTool;
  Handle<CarConfirmPurchase> confirmPurchase;

  // Round the edges
  Handle<TasksButton> tasksButton;
  Handle<Label> levelCountLabel;
  Handle<CurrencyPanel> currencyPanel;
  Handle<GameObject> coinRect, starRect;
  std::vector<Handle<GameObject>> controlWidgets;  // hidden while a sequence runs

  // While there is no car to show
  std::vector<Handle<GameObject>> widgetsToHide;  // before each of the styles
  VisualStyleSet loadingSceneStyle, retryLoadingStyle, newVersionRequiredStyle, roomLoadedStyle;
  Handle<Image> progressBarSprite;
  Handle<Label> newVersionRequiredMessage;

  // Loading and set-up

  void Init();
  void LoadScene(CarsDB::Car& car);
  void InitScene(CarScene& carScene);
  bool isRoomLoaded() const;
  // Null until a car is loaded.
  CarScene* scene() const override { return activeRoom ? activeRoom->sceneBehaviour.get() : nullptr; }
  // Whether a load, an intro or the fitting of a part is under way.
  bool isBusy() const { return updateEnumerator || animationEnumerator; }
  void ButtonCallback_OnRetry() { Init(); }
  void ButtonCallback_DownloadNewVersion();

  // From the car to the screen. Without a car or a camera, each has a neutral answer.

  Vec3 TransformWorldCarPointToLocalUIPosition(Vec3 worldPoint) const;
  float DistanceFromCamera(Vec3 worldPoint) const;
  float MainCameraFOV() const;
  bool IsFacingCamera(Vec3 forward, float toleranceAngle) const;
  bool IsCameraMoving() const;

  // World buttons and taps

  void HideAllButtons();
  void StartReactingToClick();
  void StopReactingToClick();
  void OnCustomization(WorldButton& button);
  void OnRotateSubpart(WorldButton& button);
  void OnInfoBox(WorldButton& button);
  void OnOpenTasks(WorldButton& button) { ShowTasks(button.carModelPart()); }
  void OnChangeVariant(WorldButton& button) { OnChangeVariant(button.variantGroup(), nullptr); }
  void OnChangeVariant(VariantGroup* variantGroup, CarModelCustomization* customization);

  // Parts

  void ShowTasks(CarModelPart* selectedPart);
  void ButtonCallback_Tasks() { ShowTasks(nullptr); }
  // Pays without asking whether the wallet can, saves, and has the part fitted.
  void AddNewPart(SingleCurrencyPrice price, CarModelPart& part);
  void ShowDrag(Drag drag) override;
  void ShowVariations(VariantGroup& group, Action onChange, Action onClosed) override;
  void ShowIntro();
  void ShowConfettiParticle();
  void OnCompleteRoom();

  // Stages

  // With the price of a part, the dialog says how much is missing.
  void ShowPregameDialog(std::optional<SingleCurrencyPrice> price = {});
  void StartGame(std::shared_ptr<NXMatch3::Match3GameParams> initParams);
  void OnGameStarted(const NXMatch3::GameStartedParams& startedParams) override;
  void OnGameComplete(const NXMatch3::GameCompleteParams& completeParams) override;
  void OnWinScreenAnimationMiddle();
  void OnWinScreenAnimationComplete();
  void OnCoinsGiven();
  void OnAllLifesRefilled();
  void OnFirstLifeRefilled() { OnAllLifesRefilled(); }
  void ButtonCallback_PlayButtonClick() { ShowPregameDialog(); }
  void ButtonCallback_OnLivesClicked();
  void ButtonCallback_OnSettingsButtonPress();
  void ButtonCallback_OnStarsPressed();

 private:
  struct LoadedAsset {
    DateTime timeWhenCreated = DateTime::Now();
    std::string name;
    CarsDB::Car* loadedCar = nullptr;
    bool isLoadedFromAssetBundle = false;
    Handle<CarScene> sceneBehaviour;

    bool IsTimePassedAfterLoad(TimeSpan span) const { return DateTime::Now() - timeWhenCreated >= span; }
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationFocus(bool hasFocus) override;
  void Update() override;

  CarModel& model() const { return *scene()->carModel; }
  CarCamera& carCamera() const { return *scene()->camera; }
  // Null unless there is also a car to look at.
  const Camera* uiCamera() const;
  void SetCarInView(bool isInView);

  void ShowStyle(const VisualStyleSet& style);
  Routine DoLoadScene(CarsDB::Car& car);
  void ShowNewVersionRequired();
  void ShowLoadedCar(const CarsDB::LoadCarRequest& request);
  void StartWhatIsDue();

  void CreateWorldButtons();
  void AddWorldButton(std::string name, WorldButton::InitParams params,
                      void (AssembleCarScreen::*onClick)(WorldButton&));
  void AddCustomizationButtons(CarModelCustomization& customization);
  void AddHingeButton(PartHinge& hinge, int index);
  void AddTaskButtons(CarModelPart& part);
  void AddSubpartButtons(const CarModelPart& part);
  void SortWorldButtons();
  void OnInputHandlerClick(Vec2 screenPosition);
  void OnVariantPanelChanged() { PulseChosenGroup(1); }
  void OnVariantPanelClosed(CarModelCustomization* customization);
  void PulseChosenGroup(float scale);

  void OnTaskSelected(const CompletionDialogTask::Task& task);
  void OnTaskDialogClosed();
  void StartSequence(Routine sequence);
  // The store may confirm a purchase at any time, with a screen that would cut a sequence short.
  void HoldBackPurchases(bool shouldHold);
  Routine DoShowIntro();
  Routine ShowNewPart(CarModelPart& part);
  void PrepareCarFor(CarModelPart& part);
  Routine DoAssemble(CarModelPart& part);
  Routine ShowCarSpray(CarModelPart& part);
  Routine DoSprayStep(PaintTransformation& step);
  Routine DoPraise(const CarModelPart& part);
  // Saves the car as passed if its last task is done, with its gift in the same exchange, and answers whether
  // that is news.
  bool RecordCompletion();

  void OnGameWon(const NXMatch3::GameCompleteParams& result);

  std::optional<LoadedAsset> activeRoom;
  std::vector<TalkLine> toSayAfterOpen;  // the praise for the part just fitted
  PartsStatus partsStatus;
  bool isHoldingBackPurchases = false;
  std::vector<Handle<WorldButton>> interactionButtons;  // the farthest first
  Routine updateEnumerator;                             // the load
  Routine animationEnumerator;                          // the intro, or a new part
};

}  // namespace rivetta
