// Where plugins answer calls that take a while. The caller registers a callback and gives the plugin its id;
// the plugin sends a JSON object with that "callback_id". Each callback runs at most once, and an answer that
// fits none is dropped.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "app/singletons/BehaviourSingleton.h"
#include "engine/platform/PluginBridge.h"

namespace rivetta {

class PluginCallbackManager : public BehaviourSingletonInit<PluginCallbackManager>,
                              public PluginMessageReceiver {
 public:
  struct BaseParameters {
    std::string callback_id;
  };

  struct Response {
    std::string jsonResponse;
    BaseParameters baseParameters;
  };

  using CallbackDelegate = std::function<void(const Response&)>;

  std::string RegisterCallback(CallbackDelegate callback);
  void OnCallCallback(const std::string& jsonMessage);

 private:
  void OnPluginMessage(std::string_view method, const std::string& text) override;

  static inline PerRun<int> nextCallbackId;
  std::map<std::string, CallbackDelegate> callbacks;
};

}  // namespace rivetta
