/*
 * Appends an object's Protocol Buffers encoding to a string by following its TypeSchema.
 * WriteRecord passes the schema's fields in turn to WriteField, which drops defaults where the
 * field allows it and gives the rest to WriteValue; a nested record returns to WriteRecord with a
 * buffer of its own. Nothing is rolled back on a throw, so the output may then end in the middle
 * of a record.
 */
#include "messages/codec/RecordWriter.h"

#include <protozero/pbf_writer.hpp>

#include "messages/ProtoError.h"
#include "messages/Record.h"

namespace rivetta::proto {
namespace {

void WriteRecord(const TypeSchema& schema, const void* record, std::string& output);

// The cast is unchecked: the field's kind must match the member's real type.
template <class T>
const T& As(const void* value) {
  return *static_cast<const T*>(value);
}

// Floats compare as numbers: -0.0 is a default of zero, and NaN never is.
bool IsDefault(const FieldSchema& field, const void* value) {
  switch (field.kind) {
    case ValueKind::Int32: return As<int32_t>(value) == static_cast<int32_t>(field.defaultValue);
    case ValueKind::Int64: return As<int64_t>(value) == static_cast<int64_t>(field.defaultValue);
    case ValueKind::Float: return As<float>(value) == static_cast<float>(field.defaultValue);
    case ValueKind::Double: return As<double>(value) == field.defaultValue;
    case ValueKind::Bool: return !As<bool>(value);
    case ValueKind::Enumeration: return LoadEnumeration(value) == 0;
    case ValueKind::Text: return As<std::string>(value).empty();
    // Bytes and nested records are never taken for a default, so even empty ones are written.
    default: return false;
  }
}

void WriteEnumeration(const TypeSchema& enumeration, uint32_t tag, const void* object, std::string& output) {
  protozero::add_varint_to_buffer(&output, protozero::tag_and_type(tag, protozero::pbf_wire_type::varint));
  const int32_t value = LoadEnumeration(object);
  // The header is already in the output when this throws. Passing it also means that the value is
  // not negative, so the cast below does not extend a sign.
  enumeration.RequireMember(value);
  protozero::add_varint_to_buffer(&output, static_cast<uint64_t>(value));
}

void WriteValue(const FieldSchema& field, const void* value, std::string& output) {
  protozero::pbf_writer writer(output);
  switch (field.kind) {
    case ValueKind::Int32: return writer.add_int32(field.tag, As<int32_t>(value));
    case ValueKind::Int64: return writer.add_int64(field.tag, As<int64_t>(value));
    case ValueKind::Bool: return writer.add_bool(field.tag, As<bool>(value));
    case ValueKind::Float: return writer.add_float(field.tag, As<float>(value));
    case ValueKind::Double: return writer.add_double(field.tag, As<double>(value));
    case ValueKind::Text: return writer.add_string(field.tag, As<std::string>(value));
    case ValueKind::Enumeration: return WriteEnumeration(*field.valueType, field.tag, value, output);
    case ValueKind::Bytes: {
      const auto& bytes = As<ByteString>(value);
      return writer.add_bytes(field.tag, reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    case ValueKind::Record: {
      // protozero's nested writer would drop an empty record, which must stay distinct from an absent one.
      std::string nested;
      // Built apart, since the length goes before the content. An empty record under tag 2 still
      // gives two bytes, 12 00 in hex.
      WriteRecord(*field.valueType, value, nested);
      return writer.add_message(field.tag, nested);
    }
  }
}

void WriteField(const FieldSchema& field, const void* record, std::string& output) {
  try {
    for (size_t index = 0, count = field.CountIn(record); index < count; ++index) {
      const void* value = field.ValueIn(record, index);
      // List elements are exempt: dropping the zeros from 0, 5, 0 would bring back a list of one.
      if (field.writtenWhen == WrittenWhen::NotDefault && IsDefault(field, value)) continue;
      WriteValue(field, value, output);
    }
  } catch (const ProtoError& error) {
    throw error.Within(field.name);
  }
}

void WriteRecord(const TypeSchema& schema, const void* record, std::string& output) {
  for (const FieldSchema& field : schema.fields) WriteField(field, record, output);
  // These bytes still carry their headers, as ReadRecord stored them, so they are appended
  // untouched.
  if (const std::string* unknownFields = schema.UnknownFieldsIn(record)) output += *unknownFields;
}

}  // namespace

void WriteRoot(const TypeSchema& schema, const void* object, std::string& output) {
  if (schema.isEnumeration()) return WriteEnumeration(schema, rootEnumerationTag, object, output);
  try {
    WriteRecord(schema, object, output);
  } catch (const ProtoError& error) {
    throw error.Within(NameOf(*schema.type));
  }
}

}  // namespace rivetta::proto
