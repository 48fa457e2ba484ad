/*
 * Plays the login plugin according to the settings. The outcome of a login is not returned but
 * sent as a message to PluginCallbackManager, under the callback id that the caller passed in.
 */
#include "services/plugins/SimulatedLogin.h"

#include <fmt/core.h>

#include "engine/data/Json.h"
#include "engine/platform/Platform.h"

namespace rivetta {

PluginValue SimulatedLogin::Call(std::string_view method, std::span<const PluginValue> arguments) {
  if (method == "isInitialized") return true;
  if (method != "login" || arguments.size() != 3)
    throw PluginError(fmt::format("the social login has no method {}", method));
  // Nothing is sent, so a callback registered for this login stays waiting.
  if (settings.mode == Mode::NoAnswer) return {};

  const bool succeeds = settings.mode == Mode::Success;
  // The second argument must hold a string, or std::get throws.
  const Json answer = Json::Object{{"callback_id", std::get<std::string>(arguments[1])},
                                   {"user_id", succeeds ? settings.userId : ""},
                                   {"error", succeeds ? "" : "The login was refused"}};
  Platform::current().plugins().Send("PluginCallbackManager", "OnCallCallback", answer.Dump());
  return {};
}

}  // namespace rivetta
