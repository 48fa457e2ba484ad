// The message bus, through which areas talk without knowing each other. It carries texts and typed events,
// and delivers both before it returns.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/bus/Delegate.h"
#include "app/bus/EventDispatcher.h"
#include "app/singletons/BehaviourSingleton.h"

namespace rivetta {

class NXNotificationCenter : public BehaviourSingletonInit<NXNotificationCenter> {
 public:
  static constexpr std::string_view PurchaseIAPSuccess{};

  Multicast<std::string_view> onMessage;
  std::shared_ptr<EventDispatcher> defaultEventDispatcher;

  void Init() override;

  // Calls the handlers that were subscribed when it began. One that throws ends the broadcast.
  void Broadcast(std::string_view message) const;

  // Walks the live list: a dispatcher added meanwhile is notified, and removing one that has been notified
  // makes the next miss this event.
  void BroadcastEvent(const BusEvent& event);

  void AddEventDispatcher(std::shared_ptr<EventDispatcher> dispatcher);
  void RemoveEventDispatcher(const std::shared_ptr<EventDispatcher>& dispatcher);

 private:
  std::vector<std::shared_ptr<EventDispatcher>> eventDispatchers;
};

}  // namespace rivetta
