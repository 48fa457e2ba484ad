// The one writer behind every record. Equal records give equal bytes: fields go out in ascending tag
// order, lists are never packed, and kept unknown fields come last.
#pragma once

#include <string>

#include "messages/codec/Schema.h"

namespace rivetta::proto {

// Appends a whole encoding: a record's field stream, or an enumeration as field 1. An enumeration value
// out of range throws ProtoError and leaves `output` unfinished.
void WriteRoot(const TypeSchema& schema, const void* object, std::string& output);

}  // namespace rivetta::proto
