#include "app/SplashLayout.h"
#include "app/dialogs/DialogLayouts.h"
#include "meta/support/TermsOfServiceDialogLayout.h"
#include "scenes/Scenes.h"
#include "scenes/ScreenSet.h"

namespace rivetta {

void BuildSplashScene(Scene& scene) {
  ScreenSet screens(scene);
  screens.canvas.AddChild("SplashScreen", LayOutSplashScreen);
  screens.Add("TermsOfServiceDialog", LayOutTermsOfServiceDialog);
  // For a page of the terms that cannot be opened.
  screens.Add("MessageDialog", LayOutMessageDialog);
}

}  // namespace rivetta
