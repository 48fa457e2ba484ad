/*
 * Builds the title picture into the layer it is given and, for the splash screen, adds to the same
 * layer the component that loads the first scene and the bar that it fills.
 */
#include "app/SplashLayout.h"

#include "app/SplashScreen.h"
#include "app/theme/Theme.h"

namespace rivetta {

using namespace theme;

void LayOutTitlePicture(GameObject& layer) {
  Fill().ApplyTo(layer);
  Backdrop(layer, "ui/workshop");
  Picture(layer, "Car", "ui/car", Bottom({580, 290}, {0, 85}));
  KeepMoving(Picture(layer, "Logo", "ui/logo", Top({684, 319}, {0, 16})).gameObject(), Idling::Bob, 0.6f);
}

void LayOutSplashScreen(GameObject& layer) {
  LayOutTitlePicture(layer);
  auto& splash = layer.AddComponent<SplashScreen>();
  splash.showTermsOfServiceDialog = true;
  splash.progressBarSprite = ProgressBar(layer, "Progress", Tint::Green, Bottom({520, 44}, {0, 36}));
}

}  // namespace rivetta
