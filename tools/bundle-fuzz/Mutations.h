// The ways the fuzzer damages a zip: blind ones (bits, bytes, cuts, splices) and ones that know the layout
// (a field of a record set to an edge value, a record repeated, an entry repeated with its counts kept
// true, two closing records, data shared between entries, a deflated stream padded with empty blocks). Each
// draws only from the generator it is given, so a seed repeats it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Random.h"

namespace rivetta::fuzz {

struct Mutation {
  const char* name;
  // `other` is a second zip, for those that splice.
  void (*apply)(RandomGenerator& random, std::string& zip, const std::string& other);
};

const std::vector<Mutation>& Mutations();

// A value for a field of that many bytes where a count, size or offset is most likely to be mishandled: the
// ends of its range and their neighbours, the value it has give or take one, and the zip's size.
std::uint64_t EdgeValue(RandomGenerator& random, int bytes, std::uint64_t current, std::size_t zipSize);

}  // namespace rivetta::fuzz
