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

Page PageOf(std::string LegalPages::*page) {
  if (page == &LegalPages::termsOfUseUrl) return {"Terms of Use", "legal/terms-of-use.html"};
  return {"Privacy Policy", "legal/privacy-policy.html"};
}

// The layer whose link was tapped, which is the top of the stack.
Handle<GameObject> TopLayer() {
  const NavigationManager* nav = NavigationManager::instance();
  const NavigationManager::HistoryObject* top = nav ? nav->CurrentScreen() : nullptr;
  return top ? top->layerObject : nullptr;
}

// So that a player without a browser can still read the page some other way. An opener may give up long
// after the tap, so this is told only while the layer whose link was tapped is still on top: over any other,
// the notice could be popped in place of a layer that its own flow closes.
void SayWhereItIs(const Handle<GameObject>& asker, const std::string& title, const std::string& location) {
  MessageDialog* dialog = MessageDialog::instance();
  if (!dialog || !asker) return;
  NavigationManager* nav = NavigationManager::instance();
  // Only the latest of two pages that fail at once is told of.
  const auto& shown = nav->history();
  if (nav->IsCurrentScreen(dialog) && shown.size() >= 2 && shown[shown.size() - 2].layerObject == asker.get())
    nav->Pop();
  if (!nav->IsCurrentScreen(asker)) return;
  dialog->ShowOk("Page not opened",
                 fmt::format("This computer could not open the {}. The page is here:\n{}", title, location),
                 "OK");
}

}  // namespace

void LegalPages::Open(std::string LegalPages::*page) {
  Platform& platform = Platform::current();
  const Page shown = PageOf(page);
  const std::string configured = platform.settings().Section<LegalPages>("legal").*page;
  const std::string location = configured.empty() ? AssetPath(shown.shippedCopy).string() : configured;
  const std::string address = configured.empty() ? Desktop::FileAddress(location) : configured;
  platform.desktop().OpenAddress(address, [asker = TopLayer(), title = std::string(shown.title), location] {
    SayWhereItIs(asker, title, location);
  });
  NXSoundSystem::Play(SFXType::ButtonPress);
}

}  // namespace rivetta
