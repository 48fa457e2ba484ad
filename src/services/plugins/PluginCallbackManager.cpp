/*
 * Matches the answers of plugins to waiting callbacks. Registering files a callback under a new
 * number in text form, and a message for OnCallCallback is parsed for that id and handed on whole.
 */
#include "services/plugins/PluginCallbackManager.h"

#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "services/backend/Secrets.h"

namespace rivetta {

std::string PluginCallbackManager::RegisterCallback(CallbackDelegate callback) {
  std::string id = std::to_string(++*nextCallbackId);
  callbacks.emplace(id, std::move(callback));
  return id;
}

void PluginCallbackManager::OnCallCallback(const std::string& jsonMessage) {
  log::Info("RECEIEVED: \"{}\"", MaskMember(jsonMessage, "user_id"));
  try {
    const Json message = Json::Parse(jsonMessage);
    const std::string* id = message["callback_id"].text();
    if (!id) return;
    // Taken out of the map before it runs, so a second answer with the same id finds nothing, even
    // one that arrives during the callback.
    const auto entry = callbacks.extract(*id);
    if (entry && entry.mapped()) entry.mapped()({jsonMessage, {*id}});
  } catch (const std::exception&) {
    // Neither a bad answer nor a failing callback may disturb the later ones.
  }
}

void PluginCallbackManager::OnPluginMessage(std::string_view method, const std::string& text) {
  if (method == "OnCallCallback") OnCallCallback(text);
}

}  // namespace rivetta
