// The one reader behind every record. It merges bytes into an object as the object's schema directs,
// accepts fields in any order and number, and throws ProtoError at the first thing it cannot accept.
#pragma once

#include <string_view>

#include "messages/codec/Schema.h"

namespace rivetta::proto {

// Reads a whole encoding: a record's field stream, or an enumeration held in field 1.
void ReadRoot(const TypeSchema& schema, std::string_view bytes, void* object);

// Reads an enumeration's value, without a header, off the front of `input`.
void ReadBareEnumeration(const TypeSchema& schema, std::string_view& input, void* object);

}  // namespace rivetta::proto
