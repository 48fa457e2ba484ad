// What a run of a stage reports to analytics. The events go out on the message bus; whoever delivers them
// listens there, so the game does not depend on it.
#pragma once

#include <memory>
#include <utility>

#include "app/bus/NXNotificationCenter.h"
#include "match3/model/level/BoosterConfig.h"

namespace rivetta::NXMatch3 {
struct StageState;
}

namespace rivetta::Analytics {

struct EventBase : BusEvent {
  void Send() const {
    if (auto* bus = NXNotificationCenter::instance()) bus->BroadcastEvent(*this);
  }
};

struct StageEvent : EventBase {
  explicit StageEvent(std::shared_ptr<NXMatch3::StageState> state) : stageState(std::move(state)) {}

  std::shared_ptr<NXMatch3::StageState> stageState;
};

struct StageStartedEvent : StageEvent {
  using StageEvent::StageEvent;
};

struct StageCompletedEvent : StageEvent {
  using StageEvent::StageEvent;
};

struct StageFailedEvent : StageEvent {
  using StageEvent::StageEvent;
};

struct BoosterUsedEvent : StageEvent {
  BoosterUsedEvent(NXMatch3::BoosterConfig used, std::shared_ptr<NXMatch3::StageState> state)
      : StageEvent(std::move(state)), booster(used) {}

  NXMatch3::BoosterConfig booster;
};

}  // namespace rivetta::Analytics
