// The A/B experiments, as a designer writes them. An experiment covers a range of the players' buckets, 0 to
// 99, and gives each of its variations an equal share of that range.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Fields.h"

namespace rivetta::NXOptimize {

class Optimize;

enum class NamedPropertyDataType { Int, String, Bool, Float };
RIVETTA_ENUM_NAMES(NamedPropertyDataType, Int, String, Bool, Float)

struct NamedProperty {
  std::string name;
  NamedPropertyDataType dataType =
      NamedPropertyDataType::Int;  // a note for the designer; the asker picks the type
  int intVal = 0;
  bool boolVal = false;
  std::string strVal;
  float floatVal = 0;

  int GetInt() const { return intVal; }
  bool GetBool() const { return boolVal; }
  const std::string& GetString() const { return strVal; }

  RIVETTA_FIELDS(name, dataType, intVal, boolVal, strVal, floatVal)
};

struct Variation {
  std::string name;
  std::vector<NamedProperty> properties;

  // The last of that name, or null.
  const NamedProperty* GetProperty(std::string_view propertyName) const;

  RIVETTA_FIELDS(name, properties)
};

struct BucketRange {
  int min = 0;
  int max = 100;  // not included

  int64_t count() const { return int64_t{max} - min; }
  bool IsAcceptable(int bucket) const { return bucket >= min && bucket < max; }

  RIVETTA_FIELDS(min, max)
};

struct Experiment {
  std::string name;
  std::string guid;  // what the player save knows it by
  BucketRange bucketRange;
  std::string customDimensionToMark;
  bool onlyNewUsers = false;
  bool acceptsNewUsers = true;
  bool useLocalBucket = false;
  bool isArchived = false;
  std::vector<Variation> variations;

  bool IsActive(Optimize& optimize) const;
  // The last variation also takes what is left over. Null outside the range, and when there are no variations
  // or more of them than buckets.
  const Variation* GetActiveVariation(int userBucket) const;

  RIVETTA_FIELDS(name, guid, bucketRange, customDimensionToMark, onlyNewUsers, acceptsNewUsers,
                 useLocalBucket, isArchived, variations)
};

struct ExperimentsDefinition {
  Variation defaultProperties{.name = "Default_Properties"};
  std::vector<Experiment> experiments;

  RIVETTA_FIELDS(defaultProperties, experiments)
};

}  // namespace rivetta::NXOptimize
