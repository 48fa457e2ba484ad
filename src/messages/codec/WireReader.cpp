/*
 * Decodes varints, fixed-width words and length-delimited values from the front of a view that
 * shrinks as it is read. Fixed and length-delimited reads go through Take, which checks the
 * bounds, while varints rely on protozero's own end check. Failures leave as ProtoError through
 * ThrowMalformed.
 */
#include "messages/codec/WireReader.h"

#include <protozero/byteswap.hpp>
#include <protozero/exception.hpp>
#include <protozero/varint.hpp>

#include <bit>
#include <cstring>

#include "messages/ProtoError.h"

namespace rivetta::proto {
namespace {

constexpr int wireTypeBits = 3;
constexpr uint64_t wireTypeMask = (1 << wireTypeBits) - 1;
constexpr uint64_t highestWireTag = (1 << 29) - 1;

}  // namespace

void ThrowMalformed(const char* reason) { throw ProtoError(ProtoError::Reason::MalformedInput, reason); }

WireReader::Header WireReader::ReadHeader() {
  // Kept at 64 bits: 4294967304 cut to 32 bits would be 8 and pass for tag 1, while here its tag
  // is 536870913 and is refused.
  const uint64_t header = ReadVarint();
  const uint64_t tag = header >> wireTypeBits;
  if (tag == 0 || tag > highestWireTag) ThrowMalformed("a field has an invalid tag");

  switch (const auto wireType = static_cast<WireType>(header & wireTypeMask)) {
    case WireType::varint:
    case WireType::fixed64:
    case WireType::length_delimited:
    case WireType::fixed32: return {static_cast<uint32_t>(tag), wireType};
    default: ThrowMalformed("a field has an unsupported wire type");
  }
}

uint64_t WireReader::ReadVarint() {
  const char* position = rest_.data();
  try {
    const uint64_t value = protozero::decode_varint(&position, rest_.data() + rest_.size());
    // Reached only on success, so a failed varint leaves the cursor in place.
    rest_.remove_prefix(static_cast<size_t>(position - rest_.data()));
    return value;
  } catch (const protozero::exception&) {
    ThrowMalformed("a varint is cut short or too long");
  }
}

template <class Word>
Word WireReader::ReadLittleEndian() {
  Word word = 0;
  // Copying avoids an unaligned access, as the bytes may start at any address.
  std::memcpy(&word, Take(sizeof word).data(), sizeof word);
  if constexpr (std::endian::native == std::endian::big) protozero::byteswap_inplace(&word);
  return word;
}

uint32_t WireReader::ReadFixed32() { return ReadLittleEndian<uint32_t>(); }

uint64_t WireReader::ReadFixed64() { return ReadLittleEndian<uint64_t>(); }

std::string_view WireReader::ReadLengthDelimited() { return Take(ReadVarint()); }

void WireReader::Skip(WireType wireType) {
  switch (wireType) {
    case WireType::varint: ReadVarint(); break;
    case WireType::fixed32: ReadFixed32(); break;
    case WireType::fixed64: ReadFixed64(); break;
    default: ReadLengthDelimited(); break;
  }
}

std::string_view WireReader::Take(uint64_t count) {
  // Compared as 64 bits before any narrowing, so a huge length cannot wrap into a small one.
  if (count > rest_.size()) ThrowMalformed("a value runs past the end of its record");
  const std::string_view taken = rest_.substr(0, count);
  rest_.remove_prefix(count);
  return taken;
}

}  // namespace rivetta::proto
