// A hammer swinging onto a cell. Its action reads from it when the hammer strikes and when it is done.
#pragma once

#include <string>

#include "engine/scene/GameObject.h"
#include "match3/game/boosters/PowerupType.h"

namespace rivetta {
class ClipPlayer;
}  // namespace rivetta

namespace rivetta::NXMatch3 {

class HammerAnimationBehaviour final : public Component {
 public:
  Handle<ClipPlayer> animationPlayer;
  std::string animationName = "Take 001";
  int frameOfHit = 30;
  // How far above its cell the raised hammer reaches, in cells.
  float reach = 2.4f;
  Handle<GameObject> hammerIcon;
  Handle<GameObject> powerHammerIcon;

  void Init(PowerupType powerupType);
  float animationTime() const;
  // 1 when nothing plays.
  float animationNormalizedTime() const;
  float timeWhenHammerHit() const;
  void RemoveFromGame() { Destroy(gameObject()); }

 private:
  void Start() override;
  bool hasClip() const;
};

}  // namespace rivetta::NXMatch3
