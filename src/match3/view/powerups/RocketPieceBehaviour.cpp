/*
 * Turns the rocket half towards its flight and shows the widgets of that axis.
 */
#include "match3/view/powerups/RocketPieceBehaviour.h"

#include "app/helpers/NXUtil.h"

namespace rivetta::NXMatch3 {

void RocketPieceBehaviour::SetDirection(Vec2 direction) {
  const float angle = Angle(axis::up, Vec3(direction, 0));
  // Angle has no sign, so left and right both give 90; adding 180 makes left 270.
  Turn(direction.x < 0 || direction.y > 0 ? angle + 180 : angle);
  for (GameObject* widget : verticalWidgets) NXUtil::SetActive(widget, direction.y != 0);
  for (GameObject* widget : horizontalWidgets) NXUtil::SetActive(widget, direction.x != 0);
}

}  // namespace rivetta::NXMatch3
