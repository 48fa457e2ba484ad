// The view of a plain chip: a soft cloth in the chip's colour, and the clip that plays when the chip
// is destroyed. Moving, scaling and tinting go through the TransformBehaviour on the same object.
#pragma once

#include <memory>

#include "engine/scene/GameObject.h"
#include "match3/model/ItemColor.h"
#include "match3/view/SlotComponentBehavoiour.h"
#include "match3/view/cloth/ClothDemo.h"

namespace rivetta {
class Animator;
}  // namespace rivetta

namespace rivetta::NXMatch3 {

class Chip;
class SquareClothRenderer;

class ChipBehaviour final : public SlotComponentBehavoiour {
 public:
  Handle<SquareClothRenderer> clothRenderer;
  Handle<ClothDemo> cloth;
  Handle<GameObject> feather;
  Handle<GameObject> partOfGoal;
  Handle<Animator> chipAnimator;     // on an object that stays inactive until the chip is destroyed
  Handle<GameObject> chipTransform;  // what the animator scales
  Handle<GameObject> particleParent;

  void Init(Chip* boundChip);
  // Moves to the centre of the chip's cell, with the cloth at rest.
  void ResetVisually();
  void ResetCloth();
  // Shows the colour that the chip has now; the caller has already changed it.
  void ChangeClothTexture(ItemColor itemColor);

  bool hasBounce() const { return cloth && !cloth->directlyFollow; }
  void SetHasBounce(bool bounce);
  Vec3 localPosition() const { return gameObject().localPosition(); }
  void SetLocalPosition(Vec3 position) { gameObject().SetLocalPosition(position); }
  void SetBrightness(float brightness);
  void SetActive(bool active) { gameObject().SetActive(active); }
  void SetFeatherActive(bool active);

  // The particles, which may be null, ride along until the chip is removed and then go back.
  void StartChipDestroyAnimation(GameObject* particles);
  void RemoveFromGame() override;

 private:
  void LateUpdate() override;
  void Dress(ItemColor itemColor);

  std::weak_ptr<Chip> chip;
  Handle<GameObject> particlesObject;
  Handle<GameObject> prevParticleParent;
};

}  // namespace rivetta::NXMatch3
