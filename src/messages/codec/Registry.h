// The registry: every record and enumeration of the library under its fixed key.
#pragma once

#include "messages/codec/Schema.h"

namespace rivetta::proto {

// Null for a vacant key and for one outside the registry.
const TypeSchema* SchemaOfKey(int key);

}  // namespace rivetta::proto
