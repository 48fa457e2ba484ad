// Online events as the server announces them.
#pragma once

#include "messages/Record.h"

namespace rivetta::ProtoModels {

// Describes online events as a tree: an event with its time window, texts, named data, panels and
// messages. The list of events travels with the server's time, so a reader can place now between
// start and end without relying on the device clock. Messages can also travel in a list of their
// own, built from the same message type. Strings here are plain, so an absent text and an empty
// one look the same.
struct OnlineEvent {
  struct DataPoint {
    PROTO_EXTENSIBLE_RECORD(DataPoint);
    PROTO_FIELD(1, std::string, name);
    PROTO_FIELD(2, std::string, data_string);
  };

  // One button, despite the name.
  struct ButtonList {
    PROTO_EXTENSIBLE_RECORD(ButtonList);
    PROTO_FIELD(1, std::string, text);
    PROTO_FIELD(2, std::string, url);
  };

  struct InfoPanel {
    PROTO_EXTENSIBLE_RECORD(InfoPanel);
    PROTO_FIELD(1, std::string, imageUrl);
    PROTO_FIELD(2, std::string, title);
    PROTO_FIELD(3, std::string, footer);
    PROTO_FIELD(4, std::string, main);
    PROTO_FIELD(5, std::vector<ButtonList>, buttonList);
  };

  struct EventMessage {
    PROTO_EXTENSIBLE_RECORD(EventMessage);
    PROTO_FIELD(1, std::string, sender_image);
    PROTO_FIELD(2, std::string, promoted_player_image);
    PROTO_FIELD(3, std::string, promoted_player_name);
    PROTO_FIELD(4, std::string, title);
    PROTO_FIELD(5, std::string, open_link);
    PROTO_FIELD(6, std::string, message);
  };

  PROTO_EXTENSIBLE_RECORD(OnlineEvent);
  PROTO_FIELD(1, int64_t, startTimeTimestamp);
  PROTO_FIELD(2, int64_t, endTimeTimestamp);
  PROTO_FIELD(3, std::string, name);
  PROTO_FIELD(4, std::string, eventId);
  PROTO_FIELD(5, int32_t, min_client_version);
  // Name and value are both strings, so a number in here has to be parsed by its reader. The list
  // doesn't rule out a repeated name.
  PROTO_FIELD(6, std::vector<DataPoint>, data);
  PROTO_FIELD(7, std::string, imageUrl);
  PROTO_FIELD(8, std::string, description);
  PROTO_FIELD(9, std::vector<InfoPanel>, panel);
  PROTO_FIELD(10, std::vector<EventMessage>, messages);
};

struct OnlineEventMessageList {
  PROTO_EXTENSIBLE_RECORD(OnlineEventMessageList);
  PROTO_FIELD(1, std::vector<OnlineEvent::EventMessage>, messages);
};

struct OnlineEventsList {
  PROTO_EXTENSIBLE_RECORD(OnlineEventsList);
  PROTO_FIELD(1, int64_t, serverTimeTimestamp);
  PROTO_FIELD(2, std::vector<OnlineEvent>, eventsList);
};

}  // namespace rivetta::ProtoModels
