/*
 * Fills an object from Protocol Buffers bytes by following its TypeSchema. ReadRoot sends a record
 * to ReadRecord, which looks up each header's tag and passes a known field through ReadField to
 * ReadValue; a nested record leads from there back to ReadRecord. One WireReader goes down by
 * reference as the cursor, so each step must consume exactly its own bytes. A ProtoError on its
 * way up is given the field names it passes and then the root record's type.
 */
#include "messages/codec/RecordReader.h"

#include <bit>
#include <span>
#include <utility>

#include "messages/ProtoError.h"
#include "messages/Record.h"
#include "messages/codec/WireReader.h"

namespace rivetta::proto {
namespace {

void ReadRecord(const TypeSchema& schema, std::string_view bytes, void* record);

WireType WireTypeOf(ValueKind kind) {
  switch (kind) {
    case ValueKind::Float: return WireType::fixed32;
    case ValueKind::Double: return WireType::fixed64;
    case ValueKind::Text:
    case ValueKind::Bytes:
    case ValueKind::Record: return WireType::length_delimited;
    default: return WireType::varint;
  }
}

// Integers may arrive as varint, fixed32 or fixed64; other kinds need their exact wire type, so a
// Bool sent as fixed32 throws. This must run before ReadInteger, whose default branch takes
// anything else for a varint.
void RequireWireType(ValueKind kind, WireType wireType) {
  const bool isInteger = kind == ValueKind::Int32 || kind == ValueKind::Int64;
  const bool fits = isInteger ? wireType != WireType::length_delimited : wireType == WireTypeOf(kind);
  if (!fits) ThrowMalformed("the wire type does not suit the field");
}

int64_t ReadInteger(WireReader& input, WireType wireType) {
  switch (wireType) {
    // The inner cast keeps the sign: 0xFFFFFFFF becomes -1, where a direct widening would give
    // 4294967295.
    case WireType::fixed32: return static_cast<int32_t>(input.ReadFixed32());
    case WireType::fixed64: return static_cast<int64_t>(input.ReadFixed64());
    default: return static_cast<int64_t>(input.ReadVarint());
  }
}

bool ReadBool(WireReader& input) {
  const uint64_t value = input.ReadVarint();
  if (value > 1) ThrowMalformed("a flag is neither 0 nor 1");
  return value == 1;
}

int32_t ReadEnumeration(const TypeSchema& enumeration, WireReader& input) {
  const auto value = static_cast<int64_t>(input.ReadVarint());
  // Checked at 64 bits, before narrowing: 4294967297 would shrink to 1 and could pass for a
  // member.
  enumeration.RequireMember(value);
  return static_cast<int32_t>(value);
}

void Append(ByteString& held, std::string_view more) {
  const auto bytes = std::as_bytes(std::span(more));
  held.insert(held.end(), bytes.begin(), bytes.end());
}

// Takes the value only once it has been read, so a failure adds no element to a list.
template <class T>
void Store(const FieldSchema& field, void* record, T value) {
  *static_cast<T*>(field.ReceiveIn(record)) = std::move(value);
}

void ReadValue(const FieldSchema& field, WireType wireType, WireReader& input, void* record) {
  RequireWireType(field.kind, wireType);
  switch (field.kind) {
    case ValueKind::Int32: return Store(field, record, static_cast<int32_t>(ReadInteger(input, wireType)));
    case ValueKind::Int64: return Store(field, record, ReadInteger(input, wireType));
    case ValueKind::Bool: return Store(field, record, ReadBool(input));
    case ValueKind::Float: return Store(field, record, std::bit_cast<float>(input.ReadFixed32()));
    case ValueKind::Double: return Store(field, record, std::bit_cast<double>(input.ReadFixed64()));
    case ValueKind::Text: return Store(field, record, std::string(input.ReadLengthDelimited()));
    case ValueKind::Enumeration: {
      // Read in a statement of its own because C++ leaves the order of arguments open: ReceiveIn
      // might otherwise run first and add a list element for a value that then fails.
      const int32_t value = ReadEnumeration(*field.valueType, input);
      return StoreEnumeration(field.ReceiveIn(record), value);
    }
    case ValueKind::Bytes: {
      const std::string_view bytes = input.ReadLengthDelimited();
      return Append(*static_cast<ByteString*>(field.ReceiveIn(record)), bytes);
    }
    case ValueKind::Record: {
      const std::string_view bytes = input.ReadLengthDelimited();
      return ReadRecord(*field.valueType, bytes, field.ReceiveIn(record));
    }
  }
}

// Each header decides for itself, so packed runs and single elements may alternate in one list.
bool IsPackedRun(const FieldSchema& field, WireType wireType) {
  // A length-delimited header on a list of Int32 means a packed run, but on a list of Text it is
  // one element. On a single Int32 it is neither, and ReadValue refuses it.
  return field.writtenWhen == WrittenWhen::EachElement && wireType == WireType::length_delimited &&
         WireTypeOf(field.kind) != WireType::length_delimited;
}

void ReadField(const FieldSchema& field, WireType wireType, WireReader& input, void* record) {
  try {
    if (!IsPackedRun(field, wireType)) return ReadValue(field, wireType, input, record);
    // The run has its own cursor, so no element can reach past its end, and an empty run adds
    // nothing. Elements are read as WireTypeOf says: bytes 01 02 give an Int32 list two varints, 1
    // and 2.
    for (WireReader run(input.ReadLengthDelimited()); !run.atEnd();) {
      ReadValue(field, WireTypeOf(field.kind), run, record);
    }
  } catch (const ProtoError& error) {
    throw error.Within(field.name);
  }
}

void ReadRecord(const TypeSchema& schema, std::string_view bytes, void* record) {
  for (WireReader input(bytes); !input.atEnd();) {
    // Taken before the header is read, so that an unlisted field can be kept together with its
    // header. If 10 bytes remain here and 7 after Skip, the first 3 are kept.
    const std::string_view fromHeader = input.rest();
    const auto [tag, wireType] = input.ReadHeader();
    if (const FieldSchema* field = schema.FindField(tag)) {
      ReadField(*field, wireType, input, record);
      continue;
    }
    input.Skip(wireType);
    if (schema.extension) {
      *schema.extension(record, true) += fromHeader.substr(0, fromHeader.size() - input.rest().size());
    }
  }
}

void ReadRootEnumeration(const TypeSchema& schema, std::string_view bytes, void* object) {
  // The last occurrence wins, and empty input leaves the object as it was.
  for (WireReader input(bytes); !input.atEnd();) {
    const auto [tag, wireType] = input.ReadHeader();
    if (tag == rootEnumerationTag) {
      RequireWireType(ValueKind::Enumeration, wireType);
      StoreEnumeration(object, ReadEnumeration(schema, input));
    } else {
      input.Skip(wireType);
    }
  }
}

}  // namespace

void ReadRoot(const TypeSchema& schema, std::string_view bytes, void* object) {
  if (schema.isEnumeration()) return ReadRootEnumeration(schema, bytes, object);
  try {
    ReadRecord(schema, bytes, object);
  } catch (const ProtoError& error) {
    throw error.Within(NameOf(*schema.type));
  }
}

void ReadBareEnumeration(const TypeSchema& schema, std::string_view& input, void* object) {
  WireReader reader(input);
  StoreEnumeration(object, ReadEnumeration(schema, reader));
  // Moved only after the value is accepted, so a throw leaves the caller's view where it was.
  input = reader.rest();
}

}  // namespace rivetta::proto
