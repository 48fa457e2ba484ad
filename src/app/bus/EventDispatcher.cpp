#include "app/bus/EventDispatcher.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"

namespace rivetta {

void EventDispatcher::AssignListener(std::type_index type, EventDelegate listener) {
  std::vector<EventDelegate>& listeners = eventMap[type];
  if (std::ranges::find(listeners, listener) == listeners.end()) listeners.push_back(std::move(listener));
}

void EventDispatcher::NotifyListeners(std::type_index type, const BusEvent& event) {
  const auto found = eventMap.find(type);
  if (found == eventMap.end()) return;
  const std::vector<EventDelegate>& listeners = found->second;
  for (size_t i = 0; i < listeners.size(); ++i) {
    const EventDelegate listener = listeners[i];
    try {
      listener(event);
    } catch (const std::exception&) {
      log::Error("ERROR IN DELEGATE");
    }
  }
}

}  // namespace rivetta
