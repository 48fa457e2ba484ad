// Coming and going, loading the car, setting it up, and finding it on the screen.
#include "car/screen/AssembleCarScreen.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>
#include <utility>

#include "app/config/ConfigBase.h"
#include "app/dialogs/Dialog.h"
#include "app/helpers/NXUtil.h"
#include "app/navigation/NavigationManager.h"
#include "app/singletons/PerRun.h"
#include "app/startup/TermsGate.h"
#include "car/catalogue/CarLocation.h"
#include "car/catalogue/IntroSequence.h"
#include "car/tasks/TasksButton.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "match3/model/level/Match3StagesDB.h"
#include "meta/support/NXSupportMenu.h"
#include "rooms/state/RoomsBackend.h"
#include "services/bundles/BundleLoader.h"
#include "services/storage/NXPlayerSettings.h"

namespace rivetta {

namespace {

constexpr int mebibyte = 1024 * 1024;
// After this long, a downloaded car is loaded afresh, in case its bundle has changed.
constexpr std::chrono::minutes bundleFreshness{5};

// Waits until the dialog is answered; either answer ends the wait. The flag is shared because the
// callback may outlive this routine, as when `LoadScene` replaces a load. For 5242880 bytes the
// text reads "Need to download 5.0MB".
Routine DoAnnounceDownload(int bytes) {
  const auto isAnswered = std::make_shared<bool>(false);
  const std::string text = fmt::format("Need to download {:.1f}MB", static_cast<double>(bytes) / mebibyte);
  Dialog::instance()->Show(text, "Download", [isAnswered](bool) {
    NavigationManager::instance()->Pop();
    *isAnswered = true;
  });
  while (!*isAnswered) co_await nextFrame;
}

}  // namespace

// These settings belong to the engine and not to the screen, so `OnEnable` writes them again
// whenever the screen comes back.
void AssembleCarScreen::FogSettings::Apply() const {
  RenderSettings& settings = Engine::current().renderSettings;
  settings.fog = fogEnabled;
  settings.fogColor = color;
  settings.fogMode = fogMode;
  settings.fogStartDistance = startDistance;
  settings.fogEndDistance = endDistance;
}

void AssembleCarScreen::OnEnable() {
  Init();
  fogSettings.Apply();
}

// The car is only hidden and stays in `activeRoom`, so the next `OnEnable` can show it without
// loading it again.
void AssembleCarScreen::OnDisable() { NXUtil::Hide(scene()); }

void AssembleCarScreen::OnApplicationFocus(bool hasFocus) {
  // Acts when focus is lost, not when it returns. A load or sequence under way is left alone, as
  // `Init` would rebuild the screen beneath it.
  if (hasFocus || isBusy() || !NavigationManager::instance()->IsCurrentScreen(this)) return;
  // Only cars from a bundle are reloaded. One loaded at 12:00 stays if focus goes at 12:04, and is
  // dropped at 12:05 or later.
  if (!activeRoom || !activeRoom->isLoadedFromAssetBundle ||
      !activeRoom->IsTimePassedAfterLoad(bundleFreshness))
    return;
  // With the record gone `scene()` is null, so `Init` takes the loading path.
  activeRoom.reset();
  Init();
}

void AssembleCarScreen::Update() {
  updateEnumerator.StepOrClear();
  animationEnumerator.StepOrClear();
  SortWorldButtons();
  // Purchases are let through from here, not at the end of a sequence, so one that is dropped
  // midway cannot leave them held back.
  if (!isBusy() && NavigationManager::instance()->IsCurrentScreen(this)) HoldBackPurchases(false);
}

// Ends in one of three ways: it shows the car that is loaded, starts loading the active one, or
// offers a retry when there is no active car.
void AssembleCarScreen::Init() {
  NXUtil::ChangeText(levelCountLabel, NXMatch3::Match3StagesDB::instance()->currentStage()->index + 1);
  if (isRoomLoaded()) {
    NXUtil::Show(scene());
    ShowStyle(roomLoadedStyle);
    return InitScene(*scene());
  }
  CarsDB::Car* active = CarsDB::instance() ? CarsDB::instance()->Active() : nullptr;
  active ? LoadScene(*active) : ShowStyle(retryLoadingStyle);
}

bool AssembleCarScreen::isRoomLoaded() const {
  // `scene()` comes first because it is null when `activeRoom` is empty, which guards the access
  // after it. Choosing another active car also makes this false.
  return scene() && activeRoom->loadedCar == CarsDB::instance()->Active();
}

void AssembleCarScreen::ShowStyle(const VisualStyleSet& style) {
  NXUtil::Hide(widgetsToHide);
  style.Apply();
}

void AssembleCarScreen::LoadScene(CarsDB::Car& car) {
  ShowStyle(loadingSceneStyle);
  NXUtil::SetFill(progressBarSprite, 0);
  // Drops an intro or fitting in progress, since the car it works on is about to be replaced.
  animationEnumerator = {};
  slider->Reset();
  updateEnumerator = DoLoadScene(car);
}

// Runs over many frames: the manifest if a bundle is needed, the notice of a large download, then
// the load itself. `car` is held by reference throughout, so it must outlive the routine.
Routine AssembleCarScreen::DoLoadScene(CarsDB::Car& car) {
  const auto request = std::make_shared<CarsDB::LoadCarRequest>(car);
  if (request->needsLoadingAssetBundle()) {
    CarsDB::InitBundleUris();
    const auto manifest = BundleLoader::instance()->LoadManifest();
    while (manifest->IsDownloading()) {
      NXUtil::SetFill(progressBarSprite, manifest->progress);
      co_await nextFrame;
    }
    if (manifest->IsError) co_return ShowStyle(retryLoadingStyle);
  }

  // Exactly 1048576 bytes are fetched without a word; one byte more brings up the dialog.
  if (const int bytes = request->TotalBytesToDownload(); bytes > mebibyte) {
    Routine announcement = DoAnnounceDownload(bytes);
    co_await announcement;
  }
  // The manifest used the same bar, so it starts again from empty.
  NXUtil::SetFill(progressBarSprite, 0);
  // Stepped by hand instead of awaited, so that the bar can follow the progress between steps.
  for (Routine load = CarsDB::instance()->Load(request); load.Step();) {
    NXUtil::SetFill(progressBarSprite, request->progress);
    co_await nextFrame;
  }

  // Comes before the check of the scene, which would offer a retry that cannot help when the game
  // itself is too old.
  if (request->isNewVersionOfGameRequired) co_return ShowNewVersionRequired();
  if (!car.sceneBehaviour || !car.sceneBehaviour->isPlayable()) co_return ShowStyle(retryLoadingStyle);
  ShowLoadedCar(*request);
}

void AssembleCarScreen::ShowNewVersionRequired() {
  ShowStyle(newVersionRequiredStyle);
  const BundleLoader& loader = *BundleLoader::instance();
  const std::string message = loader.IsDownloadMessageSet()
                                  ? loader.DownloadMessage()
                                  : "Please download the new version of this game to play this stage";
  // The label keeps the message on the screen after the dialog has been dismissed.
  NXUtil::ChangeText(newVersionRequiredMessage, message);
  Dialog::instance()->Show(message, "Download", [this](bool isAccepted) {
    NavigationManager::instance()->Pop();
    if (isAccepted) ButtonCallback_DownloadNewVersion();
  });
}

void AssembleCarScreen::ButtonCallback_DownloadNewVersion() {
  NXSupportMenu::instance().showRateApp(ConfigBase::instance().rateProvider);
}

void AssembleCarScreen::ShowLoadedCar(const CarsDB::LoadCarRequest& request) {
  CarsDB::Car& car = request.car;
  // Must come before the calls below, since `scene()`, `model()` and `carCamera()` all read
  // `activeRoom`. Creating it also stamps the time from which `OnApplicationFocus` counts.
  activeRoom = LoadedAsset{.name = car.name,
                           .loadedCar = &car,
                           .isLoadedFromAssetBundle = request.isLoadedFromAssetBundle,
                           .sceneBehaviour = car.sceneBehaviour};
  NXUtil::Show(scene());
  model().InitForRuntime();
  carCamera().Init(inputHandler);
  if (car.carLocation) car.carLocation->Init(scene());
  ShowStyle(roomLoadedStyle);
  InitScene(*scene());
}

// Runs after a load, on return to the screen, when the variation panel closes and after the terms
// are answered, so each step here must bear repeating.
void AssembleCarScreen::InitScene(CarScene& carScene) {
  NXUtil::Show(controlWidgets);
  StartReactingToClick();
  model().SetCollidersActive(true);
  model().InitExplodeAnimation();
  carScene.Init();
  SetCarInView(true);
  tasksButton->Show(carScene);
  carCamera().SetStandardSettings();
  CreateWorldButtons();
  model().RefreshVisibilityOnParts();
  slider->Init(*this);
  NXUtil::Hide(slider);

  // Nothing due starts before the terms are accepted. Until then the buttons are hidden, and the
  // callback runs this method afresh, which builds them again.
  if (TermsGate::isAccepted()) return StartWhatIsDue();
  HideAllButtons();
  TermsGate::Ask(*NavigationManager::instance(), [this] { InitScene(*scene()); });
}

namespace {

PerRun<bool> isUnreadCarToldOf;

// Once a run, when the garage offers nothing since what was fitted could not be read.
void TellOfAnUnreadCar() {
  // `std::exchange` sets the flag and gives back its old value, so the first call goes on and
  // later ones return. While the backend can record, the flag is not touched.
  if (RoomsBackend::canRecord() || std::exchange(*isUnreadCarToldOf, true)) return;
  if (Dialog* dialog = Dialog::instance())
    dialog->Show("What you fitted to your cars could not be read, so nothing is for sale here for now", "OK");
}

}  // namespace

// Starts at most one thing: the completion, the intro or a part that shows itself. What is left
// waits for the next `InitScene`. A car with a total of 0 never counts as complete.
void AssembleCarScreen::StartWhatIsDue() {
  TellOfAnUnreadCar();
  // The last part is saved before it is fitted, and the game may have been closed in between.
  if (model().GetProgressState().total > 0 && RecordCompletion()) return OnCompleteRoom();
  if (scene()->introSequence && !model().isIntroShown()) return ShowIntro();

  for (CarModelPart* part : model().AvailablePartsAsTasks()) {
    if (!part->partInfo.autoShow) continue;
    const SingleCurrencyPrice price = part->partInfo.currencyPrice();
    if (NXPlayerSettings::instance().walletManager.CanBuyItemWithPrice(price)) AddNewPart(price, *part);
    // Stops at the first such part even if the wallet cannot pay for it, so a later, cheaper one
    // is not bought ahead of it.
    return;
  }
}

void AssembleCarScreen::SetCarInView(bool isInView) {
  NXUtil::SetActive(model().gameObject().parent(), isInView);
}

// The camera returned is the navigation's, not the car's. The car's camera is checked as well, so
// a non-null answer tells callers that they may use `carCamera()`.
const Camera* AssembleCarScreen::uiCamera() const {
  const NavigationManager* navigation = NavigationManager::instance();
  return scene() && scene()->camera && navigation ? navigation->GetCamera() : nullptr;
}

Vec3 AssembleCarScreen::TransformWorldCarPointToLocalUIPosition(Vec3 worldPoint) const {
  const Camera* ui = uiCamera();
  if (!ui) return {};
  // Goes from the car's world to screen coordinates through the car's camera, from there to the UI
  // camera's world, and last into this object's local space.
  return gameObject().InverseTransformPoint(
      ui->ScreenToWorldPoint(carCamera().WorldToScreenPoint(worldPoint)));
}

float AssembleCarScreen::DistanceFromCamera(Vec3 worldPoint) const {
  // Measures depth along the view, not the straight distance: from a camera at the origin looking
  // along +z, the point (3, 0, 4) is 4 away, not 5. Points behind the camera come out negative.
  return uiCamera() ? glm::dot(carCamera().cameraForward(), worldPoint - carCamera().cameraPosition()) : 0;
}

float AssembleCarScreen::MainCameraFOV() const { return uiCamera() ? uiCamera()->fieldOfView : 45; }

bool AssembleCarScreen::IsFacingCamera(Vec3 forward, float toleranceAngle) const {
  // Hides what is seen almost edge on.
  constexpr float margin = 0.2f;
  // The dot product is -1 for a direction pointing straight at the camera. With a tolerance of 0
  // it must be below -0.2, which allows about 78 degrees of turn; with 30 the limit is 0.3, or
  // about 107 degrees. Without a camera everything counts as facing.
  return !uiCamera() || glm::dot(carCamera().cameraForward(), Normalized(forward)) <
                            std::sin(toleranceAngle * degreesToRadians) - margin;
}

bool AssembleCarScreen::IsCameraMoving() const {
  return scene() && scene()->camera && carCamera().isMoving();
}

}  // namespace rivetta
