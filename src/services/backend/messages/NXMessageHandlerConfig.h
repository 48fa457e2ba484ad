// Supplies the handlers that carry out the attachments of the backend's messages. This game has none of its
// own.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "messages/backend/ServerMessages.h"

namespace rivetta {

class NXMessageHandlerConfig {
 public:
  using Attachment = ProtoModels::ServerMessages::NXServerMessage::Attachment;

  class NXServerMessageHandlerBase {
   public:
    virtual ~NXServerMessageHandlerBase() = default;
    virtual void Execute(const Attachment& attachment);
  };

  using Handlers = std::map<std::string, std::shared_ptr<NXServerMessageHandlerBase>>;

  virtual ~NXMessageHandlerConfig() = default;

  // An empty one when the asset is missing, which is logged once.
  static const NXMessageHandlerConfig& instance();

  virtual Handlers GetHandlers() const { return {}; }
};

}  // namespace rivetta
