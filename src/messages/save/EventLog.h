// The queue of analytics events that wait for delivery, stored as "analytics.bytes".
#pragma once

#include "messages/Record.h"

namespace rivetta::ProtoModels {

struct EventLog {
  struct Event {
    PROTO_RECORD(Event);
    PROTO_FIELD(1, int64_t, time);                         // UTC ticks
    PROTO_FIELD(2, std::optional<std::string>, dataJSON);  // as it will be delivered
  };

  PROTO_RECORD(EventLog);
  PROTO_FIELD(1, std::vector<Event>, events);  // oldest first
  PROTO_FIELD(2, int32_t, sessionNum);
};

}  // namespace rivetta::ProtoModels
