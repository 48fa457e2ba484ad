/*
 * Divides the size of the camera's view by the sprite's own size, each axis by itself, so the
 * picture's proportions may change.
 */
#include "app/components/ResizeSpriteToFitScreen.h"

#include "app/navigation/NavigationManager.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace rivetta {

void ResizeSpriteToFitScreen::OnEnable() {
  const auto* renderer = gameObject().GetComponent<SpriteRenderer>();
  if (!renderer || !renderer->sprite) return;
  gameObject().SetLocalScale(Vec3{1});

  const Camera* camera = NavigationManager::Find<Camera>();
  if (!camera) return;
  // The view is twice the orthographic size high. With a screen of 1000 by 500 and a size of 5,
  // the factor is 0.02 and the view 20 by 10.
  const Vec2 seen = screen::size * (2 * camera->orthographicSize / screen::height);
  gameObject().SetLocalScale({seen / renderer->sprite->size(), 0});
}

}  // namespace rivetta
