/*
 * Converts points between world, screen and viewport space and builds the matrix used for drawing.
 * The world conversions and the matrix rest on one measure, the size in units of what the camera
 * sees at a given distance, so they agree with each other. World points pass through the camera's
 * local space on their way to pixels and back.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/scene/GameObject.h"

namespace rivetta {

Vec2 Camera::pixelSize() const { return targetTexture ? targetTexture->size() : screen::size; }

float Camera::aspect() const { return pixelSize().x / pixelSize().y; }

// An orthographic view ignores the distance: a size of 5 on 1920 by 1080 pixels sees about 17.8 by
// 10 units.
Vec2 Camera::ViewSizeAt(float distance) const {
  const float halfHeight =
      orthographic ? orthographicSize : distance * std::tan(fieldOfView * degreesToRadians / 2);
  return pixelSize() * (2 * halfHeight / pixelSize().y);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  return ScreenToViewportPoint(WorldToScreenPoint(world));
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  return ScreenToWorldPoint(ViewportToScreenPoint(viewport));
}

// Worked in pixels, so that a camera showing one unit a pixel converts without rounding.
Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec3 local = gameObject().InverseTransformDirection(world - gameObject().position());
  const float viewHeight = ViewSizeAt(local.z).y;
  // The height is 0 in a perspective camera's own plane, and negative behind it, where x and y
  // come out mirrored.
  const float pixelsPerUnit = viewHeight == 0 ? 0 : pixelSize().y / viewHeight;
  return {Vec2(local) * pixelsPerUnit + (0.5f - lensShift) * pixelSize(), local.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screenPoint) const {
  return gameObject().position() + gameObject().TransformDirection(ScreenToLocalPoint(screenPoint));
}

Vec3 Camera::ScreenToLocalPoint(Vec3 screenPoint) const {
  const float unitsPerPixel = ViewSizeAt(screenPoint.z).y / pixelSize().y;
  return {(Vec2(screenPoint) - (0.5f - lensShift) * pixelSize()) * unitsPerPixel, screenPoint.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screenPoint) const { return screenPoint / Vec3(pixelSize(), 1); }

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const { return viewport * Vec3(pixelSize(), 1); }

Ray Camera::ScreenPointToRay(Vec2 screenPoint) const {
  // At distance 0 every pixel of a perspective view falls on the camera itself, so the direction
  // is taken at 1.
  const Vec3 direction = orthographic ? axis::forward : Normalized(ScreenToLocalPoint({screenPoint, 1}));
  return {ScreenToWorldPoint({screenPoint, 0}), gameObject().TransformDirection(direction)};
}

Mat4 Camera::viewProjection() const {
  const Vec2 scale = 2.0f / ViewSizeAt(1);
  Mat4 projection(0);
  projection[0][0] = scale.x;
  projection[1][1] = scale.y;
  if (orthographic) {
    projection[3] = Vec4(-2.0f * lensShift, 0, 1);
  } else {
    const float range = farClipPlane - nearClipPlane;
    // Makes w the distance, so that z / w runs from -1 at the near plane to 1 at the far one.
    projection[2] = Vec4(-2.0f * lensShift, (farClipPlane + nearClipPlane) / range, 1);
    projection[3][2] = -2 * farClipPlane * nearClipPlane / range;
  }
  const Quat unturn = glm::conjugate(gameObject().rotation());
  return projection * Compose(unturn * -gameObject().position(), unturn, Vec3(1));
}

}  // namespace rivetta
