/*
 * Shows or hides one variant according to the selection in its group, and applies the car's
 * customization to its tagged materials. The group is looked up through the subpart's car, so the
 * subpart must be set before that.
 */
#include "car/variants/SubpartVariant.h"

#include "car/authoring/MarkMeshMaterialsWithTag.h"
#include "car/model/CarModel.h"
#include "car/model/CarModelSubpart.h"
#include "car/variants/CarModelCustomization.h"

namespace rivetta {

VariantGroup* SubpartVariant::variantGroup() const {
  if (!variantGroup_) {
    const std::string& name = partOfCustomization ? partOfCustomization->groupName() : info.groupName;
    // Only a group that was found is remembered. After a null the next call searches again, so a
    // group registered later is still picked up.
    variantGroup_ = subpart->model().modelInfo.GetVariantGroup(name);
  }
  return variantGroup_;
}

void SubpartVariant::ShowIfInActiveVariant() {
  const VariantGroup* group = variantGroup();
  const int selected = group ? group->selectedVariationIndex() : 0;
  const bool isLast = info.index == std::ssize(subpart->variants) - 1;
  // With three variants and selection 5, the one at index 2 shows. A selection of 1 shows only
  // index 1.
  const bool isActive = selected == info.index || (isLast && selected > info.index);

  gameObject().SetActive(isActive);
  if (!isActive) return;
  for (const MeshMaterialTag& tag : info.meshMaterialTags) subpart->model().ApplyCustomizationToTag(tag);
}

void SubpartVariant::Init(CarModelSubpart& owner) {
  subpart = owner;
  info.meshMaterialTags.clear();
  if (const auto* marks = gameObject().GetComponent<MarkMeshMaterialsWithTag>()) {
    info.meshMaterialTags = marks->FindAllMeshMaterialTags();
  }
}

}  // namespace rivetta
