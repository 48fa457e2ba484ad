/*
 * Passes calls straight to the plugin registered for a class, and holds answers back until
 * `DeliverAnswers` runs. That hands the answers queued by `Send` to their receivers, then polls
 * the waits added by `EveryFrameUntil`, so a wait sees what the answers changed.
 */
#include "engine/platform/PluginBridge.h"

#include <iterator>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace rivetta {

void PluginBridge::Register(std::string_view className, std::shared_ptr<Plugin> plugin) {
  // A second plugin for the same class replaces the first.
  plugins.insert_or_assign(std::string(className), std::move(plugin));
}

PluginValue PluginBridge::Call(std::string_view className, std::string_view method,
                               const std::vector<PluginValue>& arguments) {
  const auto found = plugins.find(className);
  if (found == plugins.end()) throw PluginError(fmt::format("there is no plugin {}", className));
  return found->second->Call(method, arguments);
}

void PluginBridge::Send(std::string object, std::string method, std::string text,
                        std::function<void()> onDelivered) {
  answers.push_back({std::move(object), std::move(method), std::move(text), std::move(onDelivered)});
}

void PluginBridge::DeliverAnswers() {
  // The queue is taken out first, so a receiver may call `Send` without disturbing this loop.
  for (const Answer& answer : std::exchange(answers, {})) {
    const GameObject* object = World::current().FindObject(answer.object);
    const auto receivers =
        object ? object->GetComponents<PluginMessageReceiver>() : std::vector<PluginMessageReceiver*>{};
    if (receivers.empty()) {
      log::Warning("There is no object {} to receive {}", answer.object, answer.method);
      continue;
    }
    for (auto* receiver : receivers) receiver->OnPluginMessage(answer.method, answer.text);
    if (answer.onDelivered) answer.onDelivered();
  }
  // One may start another.
  std::vector<std::function<bool()>> waiting = std::exchange(waits, {});
  std::erase_if(waiting, [](const std::function<bool()>& isDone) { return isDone(); });
  // Waits started during the polling are in `waits` already, and older ones go before them: if A
  // and B wait, and A starts C and is done, B and C remain, in that order.
  waits.insert(waits.begin(), std::make_move_iterator(waiting.begin()),
               std::make_move_iterator(waiting.end()));
}

void PluginBridge::EveryFrameUntil(std::function<bool()> isDone) { waits.push_back(std::move(isDone)); }

}  // namespace rivetta
