// A developer's tool that fills a leaderboard with made-up players, one after the other. A failed update does
// not stop the run.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "services/backend/requests/CompetitionRequests.h"

namespace rivetta {

class NXLeaderboardsPopulation : public Component {
 public:
  int level = 0;
  int startPid = 0;
  int endPid = 0;  // included
  std::string nameBase;
  int startScore = 0;
  std::string updateCountry = "czech";
  int currentPid = -1;  // while idle

  void UpdateLeaderboards(Action onComplete);
  static Routine DoUpdateUser(std::shared_ptr<UpdateRequest> update, ServerRequest::OnComplete onComplete);
  void onRequestComplete(const ServerRequestPtr& request);

 private:
  Routine ContinueNextFrame();

  Action onPopulationComplete;
};

}  // namespace rivetta
