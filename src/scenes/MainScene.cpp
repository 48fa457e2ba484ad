#include "app/SplashLayout.h"
#include "app/dialogs/DialogLayouts.h"
#include "app/navigation/NavigationManager.h"
#include "meta/support/TermsOfServiceDialogLayout.h"
#include "scenes/Scenes.h"
#include "scenes/ScreenSet.h"
#include "services/experiments/ExperimentsScreen.h"

namespace rivetta {

void BuildMainScene(Scene& scene) {
  ScreenSet screens(scene);
  screens.navigation.showTermsOfServiceOnStart = true;
  screens.navigation.layerToLoadAtStart = "TitleScreen";

  screens.Add("TitleScreen", LayOutTitlePicture);
  screens.Add("TermsOfServiceDialog", LayOutTermsOfServiceDialog);
  screens.Add("Dialog", LayOutDialog);
  screens.Add("MessageDialog", LayOutMessageDialog);
  screens.Add("TextDialog", LayOutTextDialog);
  screens.Add("ScreenMessagePanel", LayOutScreenMessagePanel);
  screens.Add("UIWaitForTap", LayOutWaitForTap);
  screens.Add("LoadingPanel", LayOutLoadingPanel);
  screens.Add("ExperimentsScreen", LayOutExperimentsScreen);
}

}  // namespace rivetta
