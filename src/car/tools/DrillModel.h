// A hand tool in the 3-D scene: the drill, the welder or the sand-blaster. Its tip is at its origin and it
// points along +z. Whatever it lacks is ignored.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "car/tools/BlasterParticleCollision.h"
#include "engine/core/Color.h"
#include "engine/data/Fields.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace rivetta {

class DrillModel : public Component {
 public:
  struct MaterialColorChange {
    MaterialPtr material;
    std::string propertyName;
    RIVETTA_FIELDS(material, propertyName)
  };

  struct Variant {
    std::string variantName;
    Handle<GameObject> variantTransform;
    RIVETTA_FIELDS(variantName, variantTransform)
  };

  Handle<GameObject> turnerTransform;
  std::vector<Handle<GameObject>> activeParts;  // shown only while pressed
  Handle<GameObject> localOffset;               // lifts the tip off the work
  std::vector<Handle<BlasterParticleCollision>> blasterParticleCollisions;
  std::vector<MaterialColorChange> colorChanges;
  std::vector<Variant> variants;
  RIVETTA_FIELDS(turnerTransform, activeParts, localOffset, blasterParticleCollisions, colorChanges, variants)

  void Show(Vec3 position, Quat rotation);
  void Hide() { SetActive(false); }
  void SetActive(bool active);
  void SetOffsetted(Vec3 offset);
  void SetPressed(bool isPressed);

  // An index outside the list hides them all; an unknown name shows the first.
  void InitWithVariant(int variantIndex);
  void InitWithVariant(std::string_view variantName);
  // Tints the shared materials themselves.
  void SetColorToParticles(Color color);

  bool canHaveParticleCollisions() const { return !blasterParticleCollisions.empty(); }
  bool hasCollisionEvents() const { return !activeCollisions().empty(); }
  std::vector<ParticleCollision> activeCollisions() const;
  void ClearAllCollisionEvents();
};

}  // namespace rivetta
