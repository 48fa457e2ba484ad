/*
 * Takes the handler map from the configuration in Init, then routes attachments to handlers by
 * key. Until Init has run the map is empty, and the default handler gets them.
 */
#include "services/backend/messages/NXServerMessages.h"

#include <utility>

#include "app/config/NXDebug.h"
#include "services/backend/NXServerRequestsBackend.h"

namespace rivetta {

void NXServerMessages::Init() { messageHandlers = NXMessageHandlerConfig::instance().GetHandlers(); }

void NXServerMessages::GetMessages(ServerRequest::OnComplete onComplete) {
  NXServerRequestsBackend::instance()->GetMessagesForPlayer(std::make_shared<NXServerPlayerMessages>(),
                                                            std::move(onComplete));
}

void NXServerMessages::ExecuteMessageAttachment(const std::string& key,
                                                const NXMessageHandlerConfig::Attachment& attachment) {
  NXDebug::DebugLog(key);
  // Unlike operator[], find adds no null entry for an unknown key.
  const auto handler = messageHandlers.find(key);
  (handler == messageHandlers.end() ? defaultHandler : *handler->second).Execute(attachment);
  // Sent after Execute returns, also when the default handler ran.
  onMessageExecuted.Emit();
}

}  // namespace rivetta
