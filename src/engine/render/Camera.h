// Looks along its object's +z and draws the layers of its mask. Each frame the enabled cameras with a target
// texture draw first, then the others, all by rising `depth`. The screen is cleared once, with the colour of
// its first camera; a target texture is cleared by its own camera.
//
// Screen points are logical pixels (texture pixels with a target) from the bottom-left, viewport points run
// 0..1, and the z of both is the distance in front of the camera. The object's scale is ignored.
#pragma once

#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Math.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/scene/Component.h"

namespace rivetta {

class Camera : public Component {
 public:
  // An orthographic camera draws flat: nothing is clipped, culled or hidden by its z.
  bool orthographic = true;
  float orthographicSize = screen::height / 2;  // half the height seen, in units
  float fieldOfView = 60;                       // vertical, in degrees
  float nearClipPlane = 0.1f;
  float farClipPlane = 200;
  Vec2 sensorSize{36, 24};  // describes the lens to authoring code; the picture has the target's aspect
  Vec2 lensShift{0, 0};     // moves the view right and up, in widths and heights of the picture

  float depth = 0;
  uint32_t cullingMask = ~0u;  // bit n stands for layer n
  Color backgroundColor{0, 0, 0, 1};
  RenderTexturePtr targetTexture;
  bool smoothsEdges = false;  // four samples a pixel

  bool Sees(int layer) const { return (cullingMask >> layer & 1) != 0; }
  Vec2 pixelSize() const;
  float aspect() const;

  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screenPoint) const;
  Vec3 ScreenToViewportPoint(Vec3 screenPoint) const;
  Vec3 ViewportToScreenPoint(Vec3 viewport) const;
  // Starts in the camera's own plane when orthographic, else at the camera.
  Ray ScreenPointToRay(Vec2 screenPoint) const;

  // From the world to OpenGL's clip space.
  Mat4 viewProjection() const;

 private:
  Vec2 ViewSizeAt(float distance) const;
  Vec3 ScreenToLocalPoint(Vec3 screenPoint) const;
};

}  // namespace rivetta
