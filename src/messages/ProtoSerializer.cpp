/*
 * Finds the schema for a type or a key, then leaves the encoding to the record writer and the
 * decoding to the record reader. Entries that take a C++ type go through its key and throw if it
 * has none, while entries that take a key return quietly when it names nothing. The reader and
 * writer get values as bare void pointers, so a ProtoValue from a caller is checked against the
 * schema first.
 */
#include "messages/ProtoSerializer.h"

#include <typeindex>
#include <unordered_map>

#include "messages/codec/RecordReader.h"
#include "messages/codec/RecordWriter.h"
#include "messages/codec/Registry.h"

namespace rivetta {
namespace {

using proto::TypeSchema;
using Reason = ProtoError::Reason;
using KeysByType = std::unordered_map<std::type_index, int>;

// The inverse of proto::SchemaOfKey. Vacant keys are skipped, and as emplace keeps an existing
// entry, a type listed under two keys would keep the lower one.
KeysByType CollectKnownTypes() {
  KeysByType keys(ProtoSerializer::keyCount);
  for (int key = 0; key < ProtoSerializer::keyCount; ++key) {
    if (const TypeSchema* schema = proto::SchemaOfKey(key)) keys.emplace(*schema->type, key);
  }
  return keys;
}

const TypeSchema& SchemaOfType(const std::type_info& type) {
  const TypeSchema* schema = proto::SchemaOfKey(ProtoSerializer::GetKeyImpl(type));
  if (!schema) throw ProtoError(Reason::UnregisteredType, proto::NameOf(type) + " is not a registered type");
  return *schema;
}

// A record must match exactly, because its fields are reached through the schema's own type. For
// an enumeration the size is enough, as it is handled as a 32-bit integer.
void RequireType(const TypeSchema& schema, const ProtoValue& value) {
  if (schema.isEnumeration() ? value.holdsInt32() : value.Holds(*schema.type)) return;
  throw ProtoError(Reason::InvalidCast, "the value is not of type " + proto::NameOf(*schema.type));
}

}  // namespace

int ProtoSerializer::GetKeyImpl(const std::type_info& type) {
  // Built once, on the first call, and only read afterwards; C++ makes that first call safe
  // between threads.
  static const KeysByType knownTypes = CollectKnownTypes();
  const auto found = knownTypes.find(type);
  return found == knownTypes.end() ? noKey : found->second;
}

void ProtoSerializer::Serialize(int key, const ProtoValue& value, std::string& output) {
  const TypeSchema* schema = proto::SchemaOfKey(key);
  if (!schema) return;
  // Checked after the key, so an empty value under a vacant key is no error.
  if (!value) throw ProtoError(Reason::MissingObject, "no " + proto::NameOf(*schema->type) + " to write");
  RequireType(*schema, value);
  proto::WriteRoot(*schema, value.data(), output);
}

ProtoValue ProtoSerializer::Deserialize(int key, ProtoValue value, std::string_view& input) {
  const TypeSchema* schema = proto::SchemaOfKey(key);
  if (!schema) return {};
  if (value) RequireType(*schema, value);
  if (schema->isEnumeration()) {
    // The caller's value has served only for the type check; the result is a fresh one.
    value = schema->create();
    proto::ReadBareEnumeration(*schema, input, value.data());
  } else {
    if (!value) value = schema->create();
    proto::ReadRoot(*schema, input, value.data());
    // A record has no length of its own, so it runs to the end and leaves nothing for the caller.
    input.remove_prefix(input.size());
  }
  return value;
}

ProtoValue ProtoSerializer::Deserialize(int key, std::string_view bytes) {
  const TypeSchema* schema = proto::SchemaOfKey(key);
  if (!schema) return {};
  ProtoValue value = schema->create();
  // Enumerations take this path too, so here they are expected with their field 1 header, unlike
  // in the overload above.
  proto::ReadRoot(*schema, bytes, value.data());
  return value;
}

std::string ProtoSerializer::Write(const std::type_info& type, const void* value) {
  std::string output;
  proto::WriteRoot(SchemaOfType(type), value, output);
  return output;
}

void ProtoSerializer::Read(const std::type_info& type, std::string_view bytes, void* value) {
  proto::ReadRoot(SchemaOfType(type), bytes, value);
}

}  // namespace rivetta
