/*
 * Stores the arguments and pushes the screen; once enabled, it sets the text and runs a routine
 * that waits for the banner to report its end, hides it and calls the completion action.
 */
#include "meta/rewards/WellDoneScreen.h"

#include <utility>

#include "app/helpers/NXUtil.h"
#include "app/navigation/NavigationManager.h"
#include "match3/view/banners/WellDoneContainer.h"

namespace rivetta {

void WellDoneScreen::Show(InitArguments arguments) {
  initArguments = std::move(arguments);
  NavigationManager::instance()->Push(this, true);
}

void WellDoneScreen::Init() {
  NXUtil::ChangeText(mainTextLabel, initArguments.mainText);
  animation = DoAnimation();
  animation.Step();
}

Routine WellDoneScreen::DoAnimation() {
  // Cleared first, since a screen shown again still holds true from the last banner.
  isBannerComplete = false;
  container->Show([this] { isBannerComplete = true; });
  while (!isBannerComplete) co_await nextFrame;
  container->Hide();
  Call(initArguments.onComplete);
}

}  // namespace rivetta
