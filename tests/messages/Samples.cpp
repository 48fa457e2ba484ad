/*
 * Supplies the message tests with sample records and with conversions between bytes and hex.
 * Records are filled through their schemas, so a newly registered type needs no code here.
 */
#include "messages/Samples.h"

#include <sstream>

#include "messages/Record.h"
#include "messages/codec/Registry.h"

namespace rivetta::samples {
namespace {

using proto::ValueKind;

// Sets all fields of a record, nested ones included, to values that differ from one number or text
// to the next. It descends into each nested record, so a type that contains itself would never
// finish.
class Filler {
 public:
  void FillRecord(const proto::TypeSchema& schema, void* record) {
    for (const proto::FieldSchema& field : schema.fields) {
      const int count = field.writtenWhen == proto::WrittenWhen::EachElement ? 2 : 1;
      // Asks for the place anew each time, which gives a list its second element.
      for (int index = 0; index < count; ++index) FillValue(field, field.ReceiveIn(record));
    }
    // Field 1000 with the value 7, to show that unknown fields are kept.
    if (schema.extension) *schema.extension(record, true) = FromHex("C0 3E 07");  // tag 1000
  }

 private:
  void FillValue(const proto::FieldSchema& field, void* value) {
    // Signs alternate, starting with -11, then 12.
    const int32_t number = ++serial % 2 == 0 ? serial : -serial;
    switch (field.kind) {
      case ValueKind::Int32: *static_cast<int32_t*>(value) = number; break;
      // The literal is 64 bits wide, so the product doesn't overflow and needs more than 32 bits.
      case ValueKind::Int64: *static_cast<int64_t*>(value) = number * 10'000'000'000; break;
      case ValueKind::Bool: *static_cast<bool*>(value) = true; break;
      case ValueKind::Float: *static_cast<float*>(value) = static_cast<float>(number) / 7; break;
      case ValueKind::Double: *static_cast<double*>(value) = number / 7.0; break;
      // The accented letter takes two bytes in UTF-8, so a length counted in characters would be
      // wrong.
      case ValueKind::Text: *static_cast<std::string*>(value) = "\u00e9" + std::to_string(number); break;
      case ValueKind::Bytes:
        *static_cast<ByteString*>(value) = {std::byte{0}, static_cast<std::byte>(serial)};
        break;
      case ValueKind::Enumeration: proto::StoreEnumeration(value, field.valueType->memberCount - 1); break;
      case ValueKind::Record: FillRecord(*field.valueType, value); break;
    }
  }

  int32_t serial = 10;  // clear of every declared default
};

}  // namespace

std::string FromHex(std::string_view hex) {
  std::istringstream pairs{std::string(hex)};
  std::string bytes;
  // Reads into an int because a char would take a single digit. Stops at the end or at the first
  // text that isn't hex.
  for (int byte = 0; pairs >> std::hex >> byte;) bytes += static_cast<char>(byte);
  return bytes;
}

std::string ToHex(std::string_view bytes) {
  constexpr std::string_view digits = "0123456789ABCDEF";
  std::string hex;
  // Unsigned, as a negative char would give a negative index: AC is 172, so digits 10 and 12.
  for (const unsigned char byte : bytes) {
    if (!hex.empty()) hex += ' ';
    hex += {digits[byte / 16], digits[byte % 16]};
  }
  return hex;
}

std::vector<RegisteredType> RegisteredRecords() {
  std::vector<RegisteredType> records;
  for (int key = 0; key < ProtoSerializer::keyCount; ++key) {
    const proto::TypeSchema* schema = proto::SchemaOfKey(key);
    // Leaves out the keys without a type, and enumerations, which have no fields to fill.
    if (schema && !schema->isEnumeration()) records.push_back({key, schema});
  }
  return records;
}

ProtoValue FilledRecord(const proto::TypeSchema& schema) {
  ProtoValue record = schema.create();
  // A new Filler each time makes a record's values independent of the records filled before it.
  Filler().FillRecord(schema, record.data());
  return record;
}

std::string Encode(int key, const ProtoValue& value) {
  std::string bytes;
  ProtoSerializer::Serialize(key, value, bytes);
  return bytes;
}

}  // namespace rivetta::samples
