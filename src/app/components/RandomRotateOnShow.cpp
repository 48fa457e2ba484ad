/*
 * Replaces the local rotation outright, so the turns of successive enablings don't add up.
 */
#include "app/components/RandomRotateOnShow.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"

namespace rivetta {

void RandomRotateOnShow::OnEnable() {
  gameObject().SetLocalRotation(AngleAxis(random::Range(minRotation, maxRotation), rotationAxis));
}

}  // namespace rivetta
