// Runs backend requests a few at a time, in the order in which they were added, and calls each one's
// `onComplete` when it ends. A request that is withdrawn is never called back.
#pragma once

#include <deque>
#include <vector>

#include "app/singletons/BehaviourSingleton.h"
#include "services/backend/requests/ServerRequest.h"

namespace rivetta {

class NXRequestLimitter : public BehaviourSingleton<NXRequestLimitter> {
 public:
  int requestLimit = 4;

  int GetGroupId() { return nextUnusedId++; }
  void Add(ServerRequestPtr request);
  void StopRequest(const ServerRequestPtr& request);
  void StopRequestsWithGroup(int groupId);

 private:
  struct RunningRequest {
    Routine query;
    ServerRequestPtr request;

    bool operator==(const RunningRequest&) const = default;
  };

  void Update() override;
  bool Withdraw(const std::function<bool(const ServerRequestPtr&)>& matches);

  int nextUnusedId = 0;
  std::deque<ServerRequestPtr> pendingRequests;
  std::vector<RunningRequest> runningRequests;
};

}  // namespace rivetta
