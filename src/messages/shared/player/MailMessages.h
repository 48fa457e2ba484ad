// The player's mailbox.
#pragma once

#include "messages/Record.h"

namespace rivetta::ProtoModels {

// Keeps the mailbox as a list of messages, with reading recorded both as a flag and as a time, so
// code that marks a message read has two fields to consider.
struct MailMessages {
  struct Message {
    PROTO_RECORD(Message);
    PROTO_FIELD(1, std::optional<std::string>, senderName);
    PROTO_FIELD(2, std::optional<std::string>, text);
    PROTO_FIELD(3, bool, isRead);
    PROTO_FIELD(4, int64_t, timeReceived);
    PROTO_FIELD(5, int64_t, timeRead);
    PROTO_FIELD(6, std::optional<std::string>, action);
  };

  PROTO_RECORD(MailMessages);
  PROTO_FIELD(1, std::vector<Message>, messages);
};

}  // namespace rivetta::ProtoModels
