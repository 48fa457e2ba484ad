// A cursor over Protocol Buffers bytes that trusts none of them: every read stays inside the input or
// throws ProtoError, and nothing is allocated on the word of a length.
//
// It stands on protozero's primitives rather than on its pbf_reader, which cuts headers and lengths to
// 32 bits (so a damaged length can pass for a good one) and refuses some tags that must be kept.
#pragma once

#include <protozero/types.hpp>

#include <cstdint>
#include <string_view>

namespace rivetta::proto {

using WireType = protozero::pbf_wire_type;

class WireReader {
 public:
  struct Header {
    uint32_t tag;
    WireType wireType;
  };

  explicit WireReader(std::string_view input) : rest_(input) {}

  bool atEnd() const { return rest_.empty(); }
  std::string_view rest() const { return rest_; }

  // Refuses tag 0, groups and undefined wire types.
  Header ReadHeader();
  uint64_t ReadVarint();
  uint32_t ReadFixed32();
  uint64_t ReadFixed64();
  std::string_view ReadLengthDelimited();
  void Skip(WireType wireType);

 private:
  std::string_view Take(uint64_t count);
  template <class Word>
  Word ReadLittleEndian();

  std::string_view rest_;
};

[[noreturn]] void ThrowMalformed(const char* reason);

}  // namespace rivetta::proto
