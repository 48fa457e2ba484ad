/*
 * Sends notifications in two ways: Broadcast hands a text to the onMessage handlers, and
 * BroadcastEvent hands an event to the dispatchers on its list, which pick their listeners by
 * type.
 */
#include "app/bus/NXNotificationCenter.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace rivetta {

void NXNotificationCenter::Init() {
  defaultEventDispatcher = std::make_shared<EventDispatcher>();
  AddEventDispatcher(defaultEventDispatcher);
}

void NXNotificationCenter::Broadcast(std::string_view message) const {
  log::Info("NXNotificationCenter.Broadcast('{}')", message);
  for (const auto& handler : onMessage.Snapshot()) handler(message);
}

void NXNotificationCenter::BroadcastEvent(const BusEvent& event) {
  // The size is read anew each time, so a dispatcher that a listener adds hears this event too.
  // The typeid below gives the event's actual class, not BusEvent.
  for (size_t i = 0; i < eventDispatchers.size(); ++i) {
    // The copy keeps a dispatcher alive while a listener removes it.
    if (const auto dispatcher = eventDispatchers[i]) dispatcher->NotifyListeners(typeid(event), event);
  }
}

void NXNotificationCenter::AddEventDispatcher(std::shared_ptr<EventDispatcher> dispatcher) {
  eventDispatchers.push_back(std::move(dispatcher));
}

void NXNotificationCenter::RemoveEventDispatcher(const std::shared_ptr<EventDispatcher>& dispatcher) {
  // Compares pointers and takes out the first match only; an unknown dispatcher is ignored.
  const auto found = std::ranges::find(eventDispatchers, dispatcher);
  if (found != eventDispatchers.end()) eventDispatchers.erase(found);
}

}  // namespace rivetta
