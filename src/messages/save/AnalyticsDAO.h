// The analytics session, stored as "ans.bytes". None of its members has a tag: the file is always empty
// and the values last only for one run.
#pragma once

#include "messages/Record.h"

namespace rivetta::ProtoModels {

struct AnalyticsDAO {
  PROTO_RECORD(AnalyticsDAO);
  int32_t version = 0;
  int32_t sessionNum = 0;
  int64_t lastTimeWhenExited = 0;  // UTC ticks
};

}  // namespace rivetta::ProtoModels
