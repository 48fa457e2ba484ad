// A nut that screws about its own +y. It is outlined while it is worked on, and can be dropped.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/data/Fields.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace rivetta {

class MeshRenderer;
class RigidBody;

class CarNut : public Component {
 public:
  struct MaterialChange {
    Handle<MeshRenderer> renderer;
    MaterialPtr outline;
    MaterialPtr normal;
    RIVETTA_FIELDS(renderer, outline, normal)
  };

  Handle<GameObject> screwInTransform;  // the child that turns
  Handle<GameObject> tailTransfrom;
  Handle<GameObject> headTransfrom;
  float rotationsTillLength = 20;  // over a travel of its own length
  std::vector<MaterialChange> materialChanges;
  RIVETTA_FIELDS(screwInTransform, tailTransfrom, headTransfrom, rotationsTillLength, materialChanges)

  float nutSize() const;
  RigidBody* rigidbody() const;

  // Makes a pooled nut as good as new.
  void Init();
  void SetMaterial(bool isOutline);
  void SetScale(float scale);
  // Points its axis along the rotation's +z.
  void SetRotation(Quat rotation);

  // Places and turns it for a share `n` of the way.
  void SetRotateIn(Vec3 fromPosition, Vec3 toPosition, float n);
  Routine DoRotateIn(Vec3 fromPosition, Vec3 toPosition, float duration);

  void Drop();

 private:
  void Turn(float degrees);

  bool initialScaleSet = false;
  Vec3 initialScale{};
};

}  // namespace rivetta
