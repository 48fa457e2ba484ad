/*
 * Reads an array as x, then y; the explicit template argument sends other forms to the generic
 * reader, not back here.
 */
#include "match3/model/IntVector2.h"

#include "engine/data/Records.h"

namespace rivetta::NXMatch3 {

void ReadValue(const Json& json, IntVector2& value, const ReadContext& at) {
  if (!json.array()) return rivetta::ReadValue<IntVector2>(json, value, at);
  std::array<int, 2> pair{};
  ReadValue(json, pair, at);
  value = {pair[0], pair[1]};
}

}  // namespace rivetta::NXMatch3
