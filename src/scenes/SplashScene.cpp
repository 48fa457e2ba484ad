#include "app/SplashLayout.h"
#include "meta/support/TermsOfServiceDialogLayout.h"
#include "scenes/Scenes.h"
#include "scenes/ScreenSet.h"

namespace rivetta {

void BuildSplashScene(Scene& scene) {
  ScreenSet screens(scene);
  screens.canvas.AddChild("SplashScreen", LayOutSplashScreen);
  screens.Add("TermsOfServiceDialog", LayOutTermsOfServiceDialog);
}

}  // namespace rivetta
