/*
 * Builds the main scene: first the analytics client, then a screen set whose navigation is
 * configured and filled with the app's screens. Each entry pairs a name with the function that
 * lays out that screen, and the navigation refers to its first screen by such a name. Developer
 * mode adds the test drive and the editor's screens, which are otherwise not registered at all.
 */
#include "app/dialogs/DialogLayouts.h"
#include "app/navigation/NavigationManager.h"
#include "app/settings/InGameSettingsScreen.h"
#include "app/settings/SettingsScreen.h"
#include "app/settings/StageSelectionScreen.h"
#include "car/dev/TestDriveScreen.h"
#include "car/layouts/CarLayouts.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "match3/view/dialogs/LevelDialogsLayout.h"
#include "match3/view/screen/GameScreenLayout.h"
#include "meta/layouts/EconomyLayouts.h"
#include "meta/store/InAppBackend.h"
#include "meta/support/TermsOfServiceDialogLayout.h"
#include "rooms/screen/DecorateRoomScreenLayout.h"
#include "rooms/select/SelectRoomLayouts.h"
#include "rooms/talk/TalkingDialog.h"
#include "scenes/Scenes.h"
#include "scenes/ScreenSet.h"
#include "services/analytics/AWSFirehoseAnalytics.h"
#include "services/experiments/ExperimentsScreen.h"
#include "services/social/LoginProviderDialog.h"
#include "services/sync/SyncGameScreen.h"

namespace rivetta {
namespace {

// Every event rewrites the whole queue. With no stream to empty it, it is kept too short to cost a frame.
void AddAnalytics(Scene& scene) {
  auto& client = scene.AddRoot("Analytics").AddComponent<AWSFirehoseAnalytics>();
  // The cap shrinks to a single batch, as the product of its rows and the estimated size of a
  // record: 100 rows of 500 bytes, for example, would allow 50,000 bytes.
  if (!Platform::current().settings().Has("analytics"))
    client.maxBytes = client.maxRowsInBatch * client.bytesPerRecordEstimation;
}

}  // namespace

void BuildMainScene(Scene& scene) {
  AddAnalytics(scene);

  ScreenSet screens(scene);
  // The navigation's start options are set before any screen is added, so keep new options up here
  // with them.
  screens.navigation.showTermsOfServiceOnStart = true;
  screens.navigation.startInApp = true;
  // The returned instance is ignored, because the call is made only for its effect of bringing the
  // backend into being. Wrapping it in a function leaves the moment to the navigation.
  screens.navigation.createInAppBackend = [] { InAppBackend::instance(); };
  // Must match a name registered below, letter for letter. The compiler can't check the link
  // between the two strings, so rename both together.
  screens.navigation.layerToLoadAtStart = "DecorateRoomScreen";

  screens.Add("AssembleCarScreen", LayOutAssembleCarScreen);
  screens.Add("CompletionDialog", LayOutCompletionDialog);
  screens.Add("ScrollableSelectCarScreen", LayOutSelectCarScreen);
  screens.Add("IntroScreen", LayOutIntroScreen);
  // Outside developer mode this name is unknown to the set, so code that opens the screen has to
  // depend on the same condition.
  if (Platform::current().isDeveloperMode()) screens.Add("TestDriveScreen", LayOutTestDriveScreen);
  screens.Add("DecorateRoomScreen", LayOutDecorateRoomScreen);
  // The name and its layout function need not resemble each other: this one is built by the room
  // carousel, and the currency dialog further down by the shop. Search by the string to find who
  // opens a screen.
  screens.Add("ScrollableSelectRoomScreen", LayOutRoomCarousel);
  screens.Add("SelectRoomScreen", LayOutSelectRoomScreen);
  screens.Add("GameScreen", NXMatch3::LayOutGameScreen);
  screens.Add("OutOfMovesDialog", NXMatch3::LayOutOutOfMovesDialog);
  screens.Add("ExitGameConfirmDialog", NXMatch3::LayOutExitGameConfirmDialog);
  screens.Add("BuyPowerupDialog", NXMatch3::LayOutBuyPowerupDialog);
  screens.Add("TalkingDialog", LayOutTalkingDialog);
  screens.Add("PreGameDialog", LayOutPreGameDialog);
  screens.Add("OutOfLivesDialog", LayOutOutOfLivesDialog);
  screens.Add("WinScreen", LayOutWinScreen);
  screens.Add("WellDoneScreen", LayOutWellDoneScreen);
  screens.Add("GiftBoxScreen", LayOutGiftBoxScreen);
  screens.Add("DailyGiftsScreen", LayOutDailyGiftsScreen);
  screens.Add("RatingScreen", LayOutRatingScreen);
  screens.Add("CurrencyPurchaseDialog", LayOutShop);
  screens.Add("InAppPurchaseConfirmScreen", LayOutPurchaseConfirmScreen);
  screens.Add("TermsOfServiceDialog", LayOutTermsOfServiceDialog);
  screens.Add("Dialog", LayOutDialog);
  screens.Add("MessageDialog", LayOutMessageDialog);
  screens.Add("TextDialog", LayOutTextDialog);
  screens.Add("ScreenMessagePanel", LayOutScreenMessagePanel);
  screens.Add("UIWaitForTap", LayOutWaitForTap);
  screens.Add("LoadingPanel", LayOutLoadingPanel);
  screens.Add("ExperimentsScreen", LayOutExperimentsScreen);
  screens.Add("InGameSettingsScreen", LayOutInGameSettingsScreen);
  screens.Add("SettingsScreen", LayOutSettingsScreen);
  screens.Add("StageSelectionScreen", LayOutStageSelectionScreen);
  screens.Add("SyncGameScreen", LayOutSyncGameScreen);
  screens.Add("LoginProviderDialog", LayOutLoginProviderDialog);
  // The editor's screens go into the same set, so their names must not clash with those above.
  if (Platform::current().isDeveloperMode()) AddEditorScreens(screens);
}

}  // namespace rivetta
