/*
 * Reads an array as min, then max; the explicit template argument sends other forms to the generic
 * reader, not back here.
 */
#include "match3/model/FloatRange.h"

#include "engine/data/Records.h"

namespace rivetta::NXMatch3 {

void ReadValue(const Json& json, FloatRange& value, const ReadContext& at) {
  if (!json.array()) return rivetta::ReadValue<FloatRange>(json, value, at);
  std::array<float, 2> pair{};
  ReadValue(json, pair, at);
  value = {pair[0], pair[1]};
}

}  // namespace rivetta::NXMatch3
