// The reply to "messages/getMessages": messages for the player, whose attachments name handlers to run.
#pragma once

#include "messages/Record.h"

namespace rivetta::ProtoModels {

struct ServerMessages {
  struct NXServerMessage {
    struct Sender {
      PROTO_EXTENSIBLE_RECORD(Sender);
      PROTO_FIELD(1, std::optional<std::string>, name);
      // Unlike `name`, an empty id reads back the same as a missing one.
      PROTO_FIELD(2, std::string, FBId);
    };

    struct Attachment {
      // One argument for the handler.
      struct Params {
        // Nothing marks which of the four values is meant, and those at their defaults are not
        // written. The reader has to know the type it expects.
        PROTO_EXTENSIBLE_RECORD(Params);
        PROTO_FIELD(1, std::string, stringArg);
        PROTO_FIELD(2, int32_t, intArg);
        PROTO_FIELD(3, float, floatArg);
        PROTO_FIELD(4, bool, boolArg);
      };

      PROTO_EXTENSIBLE_RECORD(Attachment);
      // Optional, so code that looks up a handler must allow for its absence.
      PROTO_FIELD(1, std::optional<std::string>, functionKey);  // names the handler
      // Order and count survive the trip: an argument with all four values at their defaults is
      // still written, as 12 00, and holds its place.
      PROTO_FIELD(2, std::vector<Params>, args);
    };

    PROTO_EXTENSIBLE_RECORD(NXServerMessage);
    PROTO_FIELD(1, std::optional<std::string>, title);
    PROTO_FIELD(2, std::optional<std::string>, message);
    PROTO_FIELD(3, std::optional<std::string>, type);
    PROTO_FIELD(4, std::optional<Sender>, sender);
    PROTO_FIELD(5, std::string, imageUrl);
    PROTO_FIELD(6, std::vector<Attachment>, attachments);
    PROTO_FIELD(7, std::optional<std::string>, requestId);
  };

  PROTO_EXTENSIBLE_RECORD(ServerMessages);
  PROTO_FIELD(1, std::vector<NXServerMessage>, messages);
};

}  // namespace rivetta::ProtoModels
