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

using EventDelegateListener = Delegate<const BusEvent&>;

struct EventDelegate {
  EventDelegateListener onMessageCall;
};

// The listeners of one class, in the order of assigning.
struct EventDelegateList {
  std::vector<EventDelegate> eventList;

  // Appends the listener unless an equal one is there already.
  void Add(EventDelegateListener listener);
  // Walks the live list: a listener assigned meanwhile is called too. One that throws is logged, and the next
  // one runs.
  void Notify(const BusEvent& event) const;
};

class EventDispatcher {
 public:
  // Listens for the class that the method takes. Assigning the same listener again changes nothing.
  template <class Owner, std::derived_from<BusEvent> Event>
  void AssignListener(Owner& owner, void (Owner::*method)(const Event&)) {
    AssignListener(typeid(Event), {owner, method});
  }
  void AssignListener(std::type_index type, EventDelegateListener listener);

  void NotifyListeners(std::type_index type, const BusEvent& event) const;

 private:
  std::map<std::type_index, EventDelegateList> eventMap;
};

}  // namespace rivetta
