// Fetches the player's messages from the backend, and hands their attachments to the handlers.
#pragma once

#include <string>

#include "app/singletons/BehaviourSingleton.h"
#include "engine/core/Signal.h"
#include "services/backend/messages/NXMessageHandlerConfig.h"
#include "services/backend/requests/ServerRequest.h"

namespace rivetta {

class NXServerMessages : public BehaviourSingletonInit<NXServerMessages> {
 public:
  Signal<> onMessageExecuted;
  NXMessageHandlerConfig::Handlers messageHandlers;

  void Init() override;

  void GetMessages(ServerRequest::OnComplete onComplete);
  // A key without a handler goes to the default one.
  void ExecuteMessageAttachment(const std::string& key, const NXMessageHandlerConfig::Attachment& attachment);

 private:
  NXMessageHandlerConfig::NXServerMessageHandlerBase defaultHandler;
};

}  // namespace rivetta
