#include "services/sync/SyncGameScreen.h"

#include <memory>
#include <utility>

#include "app/dialogs/Dialog.h"
#include "app/helpers/NXUtil.h"
#include "app/navigation/NavigationManager.h"
#include "engine/core/Frame.h"
#include "services/backend/NXServerRequestsBackend.h"
#include "services/storage/NXPlayerSettings.h"
#include "services/sync/NXSnapshotCloudSync.h"

namespace rivetta {
namespace {

constexpr float longestSyncWait = 4;

// Shared with the engine's callback, which may come after the screen has gone.
struct SyncOutcome {
  bool isRunning = false;
  bool succeeded = true;
};

// With another kind of engine there is nothing to wait for, and the outcome is the one given.
std::shared_ptr<const SyncOutcome> AllowAndStartSync(bool succeedsWithoutSync) {
  NXPlayerSettings::instance().SetCanCloudSync(true);
  const auto outcome = std::make_shared<SyncOutcome>(SyncOutcome{.succeeded = succeedsWithoutSync});
  if (NXSnapshotCloudSync* engine = NXSnapshotCloudSync::active()) {
    outcome->isRunning = true;
    engine->SynchronizeNow([engine, outcome](const NXSnapshotCloudSync::RequestPtr& request) {
      engine->HandleSyncRequestResult(request);
      *outcome = {.isRunning = false, .succeeded = request->succeeded()};
    });
  }
  return outcome;
}

}  // namespace

void SyncGameScreen::SynchronizeNow() { Begin(DoSynchronizeNow()); }
void SyncGameScreen::LoginToFacebook(std::string userId) { LoginWith(std::move(userId), ""); }
void SyncGameScreen::LoginToApple(std::string userId) { LoginWith("", std::move(userId)); }

void SyncGameScreen::LoginWith(std::string facebookId, std::string appleId) {
  NXPlayerSettings& player = NXPlayerSettings::instance();
  player.model.facebookPlayerId = std::move(facebookId);
  player.model.applePlayerId = std::move(appleId);
  player.Save();
  Begin(DoLogin());
}

// A flow pops the screen once, so one that replaces another must not stack it twice.
void SyncGameScreen::Begin(Routine flow) {
  action = std::move(flow);
  NXUtil::SetFill(fillImage, 0);
  NavigationManager& nav = *NavigationManager::instance();
  if (!nav.IsCurrentScreen(this)) nav.Push(this);
}

Routine SyncGameScreen::DoSynchronizeNow() {
  const auto outcome = AllowAndStartSync(true);
  for (float elapsed = 0; outcome->isRunning && elapsed < longestSyncWait;
       elapsed += frame::UnscaledSeconds()) {
    NXUtil::SetFill(fillImage, elapsed / longestSyncWait);
    co_await nextFrame;
  }
  NXSnapshotCloudSync::StopSyncNeeded();
  NXUtil::SetFill(fillImage, 1);
  NavigationManager::instance()->Pop();
}

Routine SyncGameScreen::DoLogin() {
  NXServerRequestsBackend& backend = *NXServerRequestsBackend::instance();
  backend.ResetCache();
  const auto id = std::make_shared<IdRequest>();
  backend.ExecuteRequest(id, nullptr);
  while (id->status == RequestStatus::NotSent) {
    NXUtil::SetFill(fillImage, id->progress);
    co_await nextFrame;
  }

  NXUtil::SetFill(fillImage, 1);
  // Without a sync, the login stands or falls by the server's answer to the id.
  const auto outcome = AllowAndStartSync(id->succeeded());
  while (outcome->isRunning) co_await nextFrame;
  Dialog::instance()->Show(outcome->succeeded ? "Login success" : "Login failed", "OK",
                           [](bool) { NavigationManager::instance()->PopMultiple(2); });
}

}  // namespace rivetta
