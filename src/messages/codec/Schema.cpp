/*
 * Looks up fields by tag, checks and copies enumeration values, and turns C++ type names into
 * readable ones for errors.
 */
#include "messages/codec/Schema.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "messages/ProtoError.h"

namespace rivetta::proto {

const FieldSchema* TypeSchema::FindField(uint32_t tag) const {
  // The binary search relies on the fields being in ascending tag order.
  const auto found = std::ranges::lower_bound(fields, tag, {}, &FieldSchema::tag);
  return found != fields.end() && found->tag == tag ? &*found : nullptr;
}

void TypeSchema::RequireMember(int64_t value) const {
  // Members count up from 0: with a memberCount of 3, 2 passes and 3 throws.
  if (value >= 0 && value < memberCount) return;
  throw ProtoError(ProtoError::Reason::EnumerationOutOfRange,
                   NameOf(*type) + " has no member " + std::to_string(value));
}

int32_t LoadEnumeration(const void* object) {
  int32_t value = 0;
  std::memcpy(&value, object, sizeof value);
  return value;
}

void StoreEnumeration(void* object, int32_t value) { std::memcpy(object, &value, sizeof value); }

std::string NameOf(const std::type_info& type) {
  // Demangling can fail with null; the raw name then serves. The buffer comes from malloc, hence
  // std::free.
  const std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  const std::string name = demangled ? demangled.get() : type.name();
  const std::string commonPrefix = "rivetta::";
  return name.starts_with(commonPrefix) ? name.substr(commonPrefix.size()) : name;
}

}  // namespace rivetta::proto
