// The message codec: turns records into Protocol Buffers bytes and back. An encoding is the bare field
// stream of its record, with no length, type mark or version, so a record at its defaults is no bytes.
//
// Every failure throws ProtoError and ends the whole operation; no input, however damaged, does worse.
// The codec keeps no state. Record.h says how records are declared and when a field is written.
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "messages/ProtoError.h"
#include "messages/ProtoValue.h"

namespace rivetta {

class ProtoSerializer {
 public:
  // Keys run from 0 to keyCount - 1. A few of them are vacant.
  static constexpr int keyCount = 374;
  static constexpr int noKey = -1;

  // T must be exactly a registered type. An enumeration on its own travels as field 1.
  template <class T>
  static std::string Serialize(const T& value) {
    return Write(typeid(T), &value);
  }

  template <class T>
  static T Deserialize(std::string_view bytes) {
    T value{};
    Merge(bytes, value);
    return value;
  }

  // Reads into a record that already holds data: numbers and texts are replaced, nested records merged,
  // lists and byte strings appended to. After a failure the record keeps what was read until then.
  template <class T>
  static void Merge(std::string_view bytes, T& value) {
    Read(typeid(T), bytes, &value);
  }

  // The key of exactly this type, or noKey. Keys are never stored or sent.
  static int GetKeyImpl(const std::type_info& type);

  // Appends `value` as the type that `key` names; a key that names no type writes nothing. An
  // enumeration's key takes any 32-bit enumeration or integer within its range.
  static void Serialize(int key, const ProtoValue& value, std::string& output);

  // Reads the type that `key` names, into `value` if it holds a record, and advances `input`. A record
  // takes all of the input; an enumeration takes only its value, whose header the caller has consumed.
  // A key that names no type reads and returns nothing.
  static ProtoValue Deserialize(int key, ProtoValue value, std::string_view& input);

  // Deserialize(bytes) for a type chosen at run time: the inverse of Serialize by key.
  static ProtoValue Deserialize(int key, std::string_view bytes);

 private:
  static std::string Write(const std::type_info& type, const void* value);
  static void Read(const std::type_info& type, std::string_view bytes, void* value);
};

}  // namespace rivetta
