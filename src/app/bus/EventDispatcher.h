// One client's listeners for typed events. A listener hears events of exactly its class, not of derived ones.
// To stop listening, a client takes its whole dispatcher off the bus.
#pragma once

#include <concepts>
#include <map>
#include <typeindex>
#include <vector>

#include "app/bus/Delegate.h"

namespace rivetta {

// The base of everything that is sent with `NXNotificationCenter::BroadcastEvent`.
struct BusEvent {
  virtual ~BusEvent() = default;
};

class EventDispatcher {
 public:
  using EventDelegate = Delegate<const BusEvent&>;

  // Listens for the class that the method takes. Assigning the same listener again changes nothing.
  template <class Owner, std::derived_from<BusEvent> Event>
  void AssignListener(Owner& owner, void (Owner::*method)(const Event&)) {
    AssignListener(typeid(Event), {owner, method});
  }
  void AssignListener(std::type_index type, EventDelegate listener);

  // A listener that throws is logged and the next one runs. One that is assigned meanwhile is called too.
  void NotifyListeners(std::type_index type, const BusEvent& event);

 private:
  std::map<std::type_index, std::vector<EventDelegate>> eventMap;
};

}  // namespace rivetta
