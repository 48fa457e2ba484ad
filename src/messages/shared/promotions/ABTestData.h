// The variant chosen in each A/B test.
#pragma once

#include "messages/Record.h"

namespace rivetta::ProtoModels {

struct ABTestData {
  struct TestData {
    PROTO_RECORD(TestData);
    PROTO_FIELD(1, std::optional<std::string>, id);
    PROTO_FIELD(2, int32_t, variantIndex);
  };

  PROTO_RECORD(ABTestData);
  PROTO_FIELD(1, std::vector<TestData>, tests);
};

}  // namespace rivetta::ProtoModels
