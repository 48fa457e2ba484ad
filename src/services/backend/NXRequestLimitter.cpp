/*
 * Holds requests in a waiting queue and a running list, and moves them along once per Update:
 * running ones are stepped, ended ones called back, and free places filled from the front of the
 * queue.
 */
#include "services/backend/NXRequestLimitter.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "engine/core/Signal.h"

namespace rivetta {

void NXRequestLimitter::Add(ServerRequestPtr request) {
  // Null is dropped here because the group match and Update dereference what the lists hold.
  if (request) pendingRequests.push_back(std::move(request));
}

void NXRequestLimitter::StopRequest(const ServerRequestPtr& request) {
  if (Withdraw([&](const ServerRequestPtr& other) { return other == request; }))
    request->onComplete = nullptr;
}

void NXRequestLimitter::StopRequestsWithGroup(int groupId) {
  Withdraw([groupId](const ServerRequestPtr& request) { return request->groupId == groupId; });
}

bool NXRequestLimitter::Withdraw(const std::function<bool(const ServerRequestPtr&)>& matches) {
  const auto isRunningMatch = [&](const RunningRequest& running) { return matches(running.request); };
  // Both lists are searched, as a request may be waiting or already running.
  return std::erase_if(pendingRequests, matches) + std::erase_if(runningRequests, isRunningMatch) > 0;
}

void NXRequestLimitter::Update() {
  // A callback may withdraw any of the others.
  std::vector<RunningRequest> atStart = runningRequests;
  for (RunningRequest& running : atStart | std::views::reverse) {
    if (std::ranges::count(runningRequests, running) == 0 || running.query.Step()) continue;
    // Removed before the callback, which therefore finds the request gone and its place free.
    std::erase(runningRequests, running);
    Call(running.request->onComplete, running.request);
  }
  while (std::ssize(runningRequests) < requestLimit && !pendingRequests.empty()) {
    runningRequests.push_back({pendingRequests.front()->RequestRoutine(), pendingRequests.front()});
    pendingRequests.pop_front();
  }
}

}  // namespace rivetta
