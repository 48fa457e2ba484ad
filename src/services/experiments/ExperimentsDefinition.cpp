/*
 * Picks the variation and the properties that apply to a player, from the player's bucket and the
 * experiment's range.
 */
#include "services/experiments/ExperimentsDefinition.h"

#include <algorithm>
#include <ranges>

#include "services/experiments/Optimize.h"

namespace rivetta::NXOptimize {

const NamedProperty* Variation::GetProperty(std::string_view propertyName) const {
  for (const NamedProperty& property : properties | std::views::reverse) {
    if (property.name == propertyName) return &property;
  }
  return nullptr;
}

bool Experiment::IsActive(Optimize& optimize) const {
  if (isArchived || (onlyNewUsers && !optimize.IsNewUserOnExperiment(*this))) return false;
  return bucketRange.IsAcceptable(optimize.GetUserBucket(*this));
}

// More variations than buckets would make `width` zero, and the division below would fail. With
// range 0 to 100 and 3 variations `width` is 33, so bucket 99 gives 3, cut to the last index, 2.
const Variation* Experiment::GetActiveVariation(int userBucket) const {
  const int64_t count = std::ssize(variations);
  if (!bucketRange.IsAcceptable(userBucket) || count == 0 || count > bucketRange.count()) return nullptr;
  const int64_t width = bucketRange.count() / count;
  return &variations[std::min((int64_t{userBucket} - bucketRange.min) / width, count - 1)];
}

}  // namespace rivetta::NXOptimize
