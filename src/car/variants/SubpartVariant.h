// One of a subpart's alternative looks. The last one also stands for every selection beyond it, so a single
// variant is enough to carry tagged materials.
#pragma once

#include <string>
#include <vector>

#include "car/variants/MaterialChangeByTag.h"
#include "engine/scene/Component.h"

namespace rivetta {

class CarModelCustomization;
class CarModelSubpart;
class VariantGroup;

struct CarSubPartVariantInfo {
  std::string groupName;
  int index = 0;  // among its subpart's variants
  std::vector<MeshMaterialTag> meshMaterialTags;
  RIVETTA_FIELDS(groupName, index, meshMaterialTags)
};

class SubpartVariant : public Component {
 public:
  CarSubPartVariantInfo info;
  Handle<CarModelSubpart> subpart;
  Handle<CarModelCustomization> partOfCustomization;  // names the group in place of `info`
  RIVETTA_FIELDS(info, subpart, partOfCustomization)

  // Null when the car has none of that name.
  VariantGroup* variantGroup() const;
  bool IsPartOfCustomization(const CarModelCustomization& customization) const {
    return partOfCustomization == &customization;
  }
  void ShowIfInActiveVariant();

  // Authoring: collects the tags.
  void Init(CarModelSubpart& owner);

 private:
  mutable Handle<VariantGroup> variantGroup_;
};

}  // namespace rivetta
