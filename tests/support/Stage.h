// An engine with one flat camera that shows one unit a pixel about the origin, on black, for tests that look
// at what is drawn. Errors that are logged meanwhile are kept in `errors`.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"

namespace rivetta {

namespace pixels {
inline constexpr Pixel black{0, 0, 0, 255}, white{255, 255, 255, 255};
inline constexpr Pixel red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};
}  // namespace pixels

class Stage {
 public:
  explicit Stage(WindowOptions window = {});

  // A rectangle of one colour, with a texture of its own.
  SpriteRenderer& AddBlock(Rect area, Pixel color, GameObject* parent = nullptr);

  // Takes the picture that `At` reads.
  const Bitmap& Shoot();
  // The pixel on which the flat camera shows that point.
  Pixel At(float x, float y) const;

  std::vector<std::string> errors;
  log::Redirection redirection;
  Engine engine;
  GameObject& root;
  Camera& camera;

 private:
  Bitmap picture;
};

// Allows for the rasteriser's rounding.
testing::AssertionResult LooksLike(Pixel actual, Pixel expected, int tolerance = 2);

}  // namespace rivetta
