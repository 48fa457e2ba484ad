/*
 * Keeps the list of groups and searches it by name, skipping null entries.
 */
#include "car/variants/CarModelInfo.h"

#include <utility>

namespace rivetta {

void CarModelInfo::Init(const std::shared_ptr<SavedCar>& backend) {
  for (const auto& group : variantGroups) {
    if (group) group->Init(backend);
  }
}

VariantGroup* CarModelInfo::GetVariantGroup(std::string_view name) const {
  for (const auto& group : variantGroups) {
    if (group && group->name == name) return group.get();
  }
  return nullptr;
}

void CarModelInfo::RemoveVariantGroup(std::string_view name) {
  std::erase_if(variantGroups, [&](const auto& group) { return group && group->name == name; });
}

void CarModelInfo::Register(std::shared_ptr<VariantGroup> group) {
  // The parameter keeps the group alive even if the list already held it, so registering it twice
  // leaves one entry.
  RemoveVariantGroup(group->name);
  AddGroup(std::move(group));
}

}  // namespace rivetta
