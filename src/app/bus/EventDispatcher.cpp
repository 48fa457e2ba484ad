/*
 * Keeps listeners by event type and calls those of one type in turn. AssignListener makes the list
 * for a type when it is first needed; NotifyListeners does nothing for a type that has none.
 */
#include "app/bus/EventDispatcher.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/Log.h"

namespace rivetta {

void EventDelegateList::Add(EventDelegateListener listener) {
  const bool isAssigned = std::ranges::any_of(
      eventList, [&listener](const EventDelegate& assigned) { return assigned.onMessageCall == listener; });
  if (!isAssigned) eventList.push_back({std::move(listener)});
}

void EventDelegateList::Notify(const BusEvent& event) const {
  // Goes by index and copies the listener, because one that assigns another may make the vector
  // move its storage during the call.
  for (size_t i = 0; i < eventList.size(); ++i) {
    const EventDelegateListener listener = eventList[i].onMessageCall;
    try {
      listener(event);
    } catch (const std::exception&) {
      log::Error("ERROR IN DELEGATE");
    }
  }
}

void EventDispatcher::AssignListener(std::type_index type, EventDelegateListener listener) {
  eventMap[type].Add(std::move(listener));
}

void EventDispatcher::NotifyListeners(std::type_index type, const BusEvent& event) const {
  // A listener may assign others, which leaves this list where it is.
  if (const auto found = eventMap.find(type); found != eventMap.end()) found->second.Notify(event);
}

}  // namespace rivetta
