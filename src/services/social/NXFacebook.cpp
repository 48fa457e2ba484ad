/*
 * Sends a login to the platform's plugin by class name and turns its JSON answer, which comes back
 * under a callback id, into an `FBLoginResponse`.
 */
#include "services/social/NXFacebook.h"

#include "app/helpers/NXUtil.h"
#include "engine/platform/Platform.h"
#include "services/plugins/PluginCallbackManager.h"

namespace rivetta {
namespace {

FBLoginResponse ReadLoginResponse(const std::string& text) {
  const Json answer = Json::Parse(text);
  const auto member = [&](std::string_view name) { return answer[name].text() ? *answer[name].text() : ""; };
  // Filled by position, so the order must stay that of the struct's fields.
  return {member("user_id"), member("error")};
}

}  // namespace

bool FBLoginResponse::isError() const { return NXUtil::HasText(error); }

bool FacebookAndroidPlugin::isRegistered() { return Platform::current().plugins().IsRegistered(pluginClass); }

bool FacebookAndroidPlugin::IsInitialized() {
  // A missing plugin counts as initialized, so a login gets past this check and ends quietly in
  // `Login`.
  return !isRegistered() ||
         Platform::current().plugins().Call(pluginClass, "isInitialized") == PluginValue(true);
}

void FacebookAndroidPlugin::Login(const FBLoginParams& loginParams) {
  if (!isRegistered()) return;
  // Registered before the call, which carries the id. The callback is copied, since `loginParams`
  // may be gone when the answer comes.
  const std::string callbackId = PluginCallbackManager::instance()->RegisterCallback(
      [onComplete = loginParams.onComplete](const PluginCallbackManager::Response& response) {
        Call(onComplete, ReadLoginResponse(response.jsonResponse));
      });
  Platform::current().plugins().Call(pluginClass, "login",
                                     {loginParams.scope, callbackId, loginParams.isPublishPermissionLogin});
}

}  // namespace rivetta
