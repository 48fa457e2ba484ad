// What a rocket half and a missile in flight have in common. An action moves it in board space; at the
// end it hides its body and lingers, so that its exhaust can fade.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/scene/GameObject.h"

namespace rivetta::NXMatch3 {

class FlyingPieceBehaviour : public Component {
 public:
  Handle<GameObject> rotatorTransform;  // points down at no rotation
  Handle<GameObject> rocketTransform;   // the body

  Vec3 localPosition() const { return gameObject().localPosition(); }
  Vec3 localScale() const { return gameObject().localScale(); }
  void SetLocalScale(Vec3 scale) { gameObject().SetLocalScale(scale); }

  // In seconds of frame time.
  void RemoveFromGameAfter(float duration);
  void RemoveFromGame() { Destroy(gameObject()); }

 protected:
  void Turn(float degrees);

 private:
  Routine DoRemoveAfter(float duration);
};

}  // namespace rivetta::NXMatch3
