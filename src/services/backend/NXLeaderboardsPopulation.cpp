/*
 * Sends one score update for each id from startPid to endPid, one at a time. UpdateLeaderboards
 * picks the next id and starts DoUpdateUser, whose callback, onRequestComplete, either goes on
 * through ContinueNextFrame or ends the run. currentPid carries the position from one step to the
 * next.
 */
#include "services/backend/NXLeaderboardsPopulation.h"

#include <cctype>
#include <utility>

#include "engine/core/Log.h"
#include "services/backend/requests/AccountRequests.h"

namespace rivetta {

void NXLeaderboardsPopulation::UpdateLeaderboards(Action onComplete) {
  onPopulationComplete = std::move(onComplete);
  // With startPid 5 and endPid 7 the ids are 5, 6 and 7. The end is checked after an update, so an
  // endPid below startPid still sends one.
  currentPid = currentPid < 0 ? startPid : currentPid + 1;

  std::string country = updateCountry;
  for (char& letter : country) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  const auto update = std::make_shared<UpdateRequest>(level, nameBase + std::to_string(currentPid), country);
  update->SetScore(startScore);
  update->SetPid(std::to_string(currentPid));

  log::Info("pid: {}, name: {}, level: {}, score: {}", currentPid, nameBase, level, startScore);
  StartRoutine(DoUpdateUser(update, [this](const ServerRequestPtr& request) { onRequestComplete(request); }));
}

Routine NXLeaderboardsPopulation::DoUpdateUser(std::shared_ptr<UpdateRequest> update,
                                               ServerRequest::OnComplete onComplete) {
  const auto nonce = std::make_shared<NonceRequest>();
  Routine fetch = nonce->RequestRoutine();
  co_await fetch;
  if (nonce->succeeded()) {
    update->nonce = *nonce->GetResponse<std::string>();
    log::Info("Nonce: {}", *update->nonce);
    Routine send = update->RequestRoutine();
    co_await send;
  }
  log::Info("Update success {}", EnumName(update->status));
  Call(onComplete, update);
}

void NXLeaderboardsPopulation::onRequestComplete(const ServerRequestPtr&) {
  if (currentPid < endPid) return StartRoutine(ContinueNextFrame());
  // Both members are reset before the call, so a callback that starts a new run does not have its
  // state overwritten.
  currentPid = -1;
  Call(std::exchange(onPopulationComplete, nullptr));
}

// Offline every update ends inside its call, and a long range would otherwise nest them all.
Routine NXLeaderboardsPopulation::ContinueNextFrame() {
  co_await nextFrame;
  UpdateLeaderboards(onPopulationComplete);
}

}  // namespace rivetta
