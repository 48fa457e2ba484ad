// The reply to a request for the player's in-app mail.
#pragma once

#include "messages/Record.h"
#include "messages/backend/Leaderboards.h"

namespace rivetta::ProtoModels {

// Only a scope for the records inside it.
struct MessageDetails {
  struct MessageBody {
    PROTO_EXTENSIBLE_RECORD(MessageBody);
    PROTO_FIELD(2, std::string, data);
    PROTO_FIELD(3, std::string, message);
  };

  struct MessageAttachment {
    PROTO_EXTENSIBLE_RECORD(MessageAttachment);
    PROTO_FIELD(1, std::string, attachment);
  };

  // One message.
  struct MessagePoint {
    PROTO_EXTENSIBLE_RECORD(MessagePoint);
    PROTO_FIELD(1, int64_t, message_id);
    PROTO_FIELD(2, int64_t, sender);
    // Tag 3 has no field here; if it arrives, it is kept among the unknown fields.
    PROTO_FIELD(4, int64_t, player_id);
    // Independent of `send_date`, which is text under tag 16: the codec does not fill one from the
    // other.
    PROTO_FIELD(5, int64_t, send_date_old);
    PROTO_FIELD(6, std::string, app);
    PROTO_FIELD(7, bool, is_read);
    PROTO_FIELD(8, std::optional<MessageBody>, message_body);
    PROTO_FIELD(9, int64_t, external_id);
    PROTO_FIELD(10, std::string, external_id_type);
    PROTO_FIELD(11, int64_t, external_index);
    // A single record in spite of the plural; a repeat in the input merges into it.
    PROTO_FIELD(12, std::optional<MessageAttachment>, attachments);
    PROTO_FIELD(13, std::string, title);
    PROTO_FIELD(14, std::string, sender_img);
    // The leaderboards' own type, so a change to Ranking changes mail too.
    PROTO_FIELD(15, std::optional<Lead::Leaderboard::Ranking>, rank_obj);
    PROTO_FIELD(16, std::string, send_date);
  };

  // With no fields declared, anything read into this record ends up in its unknown fields.
  PROTO_EXTENSIBLE_RECORD(MessageDetails);
};

struct MessageList {
  PROTO_EXTENSIBLE_RECORD(MessageList);
  PROTO_FIELD(1, std::vector<MessageDetails::MessagePoint>, messages);
};

}  // namespace rivetta::ProtoModels
