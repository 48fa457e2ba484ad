// Shared by the codec's tests: bytes written as hex, and records filled through their schemas.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "messages/ProtoSerializer.h"
#include "messages/codec/Schema.h"

namespace rivetta::samples {

// "48 FA 01" and back.
std::string FromHex(std::string_view hex);
std::string ToHex(std::string_view bytes);

struct RegisteredType {
  int key;
  const proto::TypeSchema* schema;
};

std::vector<RegisteredType> RegisteredRecords();

// A record in which every field, at every depth, holds a value of its own that is not its default.
// Lists get two elements, and extensible records one unknown field.
ProtoValue FilledRecord(const proto::TypeSchema& schema);

std::string Encode(int key, const ProtoValue& value);

template <class Action>
testing::AssertionResult FailsWith(ProtoError::Reason reason, Action action) {
  try {
    action();
  } catch (const ProtoError& error) {
    return testing::AssertionResult(error.reason() == reason) << "it failed with: " << error.what();
  }
  return testing::AssertionFailure() << "it succeeded";
}

}  // namespace rivetta::samples
