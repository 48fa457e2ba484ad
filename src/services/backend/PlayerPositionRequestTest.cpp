/*
 * Builds a list of consecutive player ids, sends it through NXServerRequestsBackend and reports
 * the end to the caller, whether or not the request succeeded.
 */
#include "services/backend/PlayerPositionRequestTest.h"

#include <cstdint>
#include <string>
#include <utility>

#include "services/backend/NXServerRequestsBackend.h"
#include "services/backend/requests/CompetitionRequests.h"

namespace rivetta {

void PlayerPositionRequestTest::GetPlayerPositionList(Action onComplete) {
  onPopulationComplete = std::move(onComplete);
  ProtoModels::PlayerPositions positions;
  // 3 to 5 gives "3", "4" and "5". The 64-bit counter can pass the largest int, so the loop ends
  // even there.
  for (int64_t id = startPid; id <= endPid; ++id)
    positions.players.emplace_back().playerId = std::to_string(id);

  const auto request = std::make_shared<GetPlayerPositionsRequest>();
  request->AddData(positions);
  // The handle is tested because the component may be gone when the answer comes; onComplete is
  // then not called.
  NXServerRequestsBackend::instance()->GetPlayerPositionList(request, [self = Handle(this)](auto&&) {
    if (self) self->OnRequestComplete();
  });
}

void PlayerPositionRequestTest::OnRequestComplete() { Call(std::exchange(onPopulationComplete, {})); }

}  // namespace rivetta
