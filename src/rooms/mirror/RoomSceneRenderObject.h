// Shows the characters' texture over the room's picture, and fades it. Its object is in layout space.
//
// Every pixel costs on a software renderer, so it draws only the part that the characters stand in, and turns
// their camera off while there is nobody to see.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/Renderer.h"

namespace rivetta {

class Camera;
class DecorateRoomScreen;

class RoomSceneRenderObject : public Renderer {
 public:
  // Draws the camera's texture; without it nothing shows.
  MaterialPtr textureMaterial;
  Handle<Camera> camera;
  std::vector<Handle<GameObject>> characters;

  // It is as opaque as the product of the two, which is the alpha of the material's colour.
  float alpha() const { return alpha_; }
  float animationAlpha() const { return animationAlpha_; }
  // Also ends a fade.
  void SetAlpha(float alpha);
  void SetAnimationAlpha(float alpha);
  // The screen's speech bubbles fade along.
  void AnimateAlphaTo(float endAlpha, float duration, Handle<DecorateRoomScreen> screen);

  void Draw(DrawList& list) override;

 private:
  struct AlphaChange {
    float startAlpha, endAlpha, duration;
    Handle<DecorateRoomScreen> screen;
    float time = 0;
  };

  void Update() override;
  void LateUpdate() override;

  void ApplyAlpha();
  // In the texture's pixels.
  Rect AreaOfCharacters() const;

  float alpha_ = 1;
  float animationAlpha_ = 1;
  std::optional<AlphaChange> alphaChange;
};

}  // namespace rivetta
