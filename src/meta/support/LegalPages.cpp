/*
 * Chooses between the configured address of a legal page and the shipped copy, and hands it to the
 * desktop to open. The callback passed along shows the page's location in a dialog.
 */
#include "meta/support/LegalPages.h"

#include <fmt/core.h>

#include "app/dialogs/MessageDialog.h"
#include "app/navigation/NavigationManager.h"
#include "app/sound/NXSoundSystem.h"
#include "engine/data/Records.h"
#include "engine/platform/AssetPath.h"
#include "engine/platform/Platform.h"

namespace rivetta {

namespace {

struct Page {
  const char* title;
  const char* shippedCopy;
};

// The member pointer stands for the page: whatever is not termsOfUseUrl counts as the privacy
// policy, so a third page would need its own case here.
Page PageOf(std::string LegalPages::*page) {
  if (page == &LegalPages::termsOfUseUrl) return {"Terms of Use", "legal/terms-of-use.html"};
  return {"Privacy Policy", "legal/privacy-policy.html"};
}

// So that a player without a browser can still read the page some other way.
void SayWhereItIs(const std::string& title, const std::string& location) {
  MessageDialog* dialog = MessageDialog::instance();
  if (!dialog) return;
  // Only the latest of two pages that fail at once is told of.
  NavigationManager* nav = NavigationManager::instance();
  if (nav->IsCurrentScreen(dialog)) nav->Pop();
  dialog->ShowOk("Page not opened",
                 fmt::format("This computer could not open the {}. The page is here:\n{}", title, location),
                 "OK");
}

}  // namespace

void LegalPages::Open(std::string LegalPages::*page) {
  Platform& platform = Platform::current();
  const Page shown = PageOf(page);
  const std::string configured = platform.settings().Section<LegalPages>("legal").*page;
  // The location is the text for the notice and the address is what gets opened. For a shipped
  // copy they are a plain path and its file address; for a configured page they are the same.
  const std::string location = configured.empty() ? AssetPath(shown.shippedCopy).string() : configured;
  const std::string address = configured.empty() ? Desktop::FileAddress(location) : configured;
  // The callback owns copies of both strings, so it does not depend on the locals of Open.
  platform.desktop().OpenAddress(
      address, [title = std::string(shown.title), location] { SayWhereItIs(title, location); });
  NXSoundSystem::Play(SFXType::ButtonPress);
}

}  // namespace rivetta
