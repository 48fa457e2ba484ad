/*
 * Picks the wall by whether the direction runs along x, then moves both walls to that edge.
 */
#include "match3/view/obstacles/WallBehaviour.h"

#include "app/helpers/NXUtil.h"
#include "engine/scene/GameObject.h"

namespace rivetta::NXMatch3 {

void WallBehaviour::Init(IntVector2 direction) {
  gameObject().SetActive(true);
  NXUtil::SetActive(wallVertical, direction.x != 0);
  NXUtil::SetActive(wallHorizontal, direction.x == 0);
  for (GameObject* wall : {wallVertical, wallHorizontal}) {
    // Direction (1, 0) gives x = 0.5, the edge of a unit cell.
    if (wall) wall->SetLocalPosition(direction.ToVector3() * 0.5f);
  }
}

}  // namespace rivetta::NXMatch3
