// The variant groups of a car, by name. A group that a customization offers is shared with it.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "car/variants/VariantGroup.h"

namespace rivetta {

struct CarModelInfo {
  using VariantGroup = rivetta::VariantGroup;

  std::vector<std::shared_ptr<VariantGroup>> variantGroups;
  RIVETTA_FIELDS(variantGroups)

  void Init(const std::shared_ptr<SavedCar>& backend);
  VariantGroup* GetVariantGroup(std::string_view name) const;

  void RemoveVariantGroup(std::string_view name);
  void AddGroup(std::shared_ptr<VariantGroup> group) { variantGroups.push_back(std::move(group)); }
  // Adds it in place of any of the same name.
  void Register(std::shared_ptr<VariantGroup> group);
};

}  // namespace rivetta
