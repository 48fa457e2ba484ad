/*
 * Runs an engine with one camera and reads back what it draws. AddBlock puts single-coloured
 * rectangles in the scene, Shoot stores a screenshot, and At looks pixels up in that stored
 * picture, so a change to the scene shows in At only after another Shoot.
 */
#include "support/Stage.h"

#include <fmt/core.h>

#include <utility>

namespace rivetta {

Stage::Stage(WindowOptions window)
    : redirection([this](log::Level level, std::string_view line) {
        // `errors` is declared before `redirection`, so it already exists for lines logged while
        // the engine is being built.
        if (level == log::Level::Error) errors.emplace_back(line);
      }),
      engine(std::move(window)),
      root(engine.world().activeScene().AddRoot("stage")),
      camera(root.AddChild("camera").AddComponent<Camera>()) {}

SpriteRenderer& Stage::AddBlock(Rect area, Pixel color, GameObject* parent) {
  GameObject& object = (parent ? *parent : root).AddChild("block");
  object.SetLocalPosition({area.center(), 0});
  auto& block =
      object.AddComponent<SpriteRenderer>(Sprite::FromTexture(Texture::FromBitmap(Bitmap(1, 1, color))));
  block.size = area.size();
  return block;
}

const Bitmap& Stage::Shoot() { return picture = engine.Screenshot(); }

Pixel Stage::At(float x, float y) const {
  // The origin falls on the middle of the picture: in one of 200 by 100 pixels, (0, 0) reads pixel
  // (100, 50).
  const Vec2 pixel = (Vec2(x, y) / screen::size + 0.5f) * Vec2(picture.width, picture.height);
  return picture.At(FloorToInt(pixel.x), FloorToInt(pixel.y));
}

testing::AssertionResult LooksLike(Pixel actual, Pixel expected, int tolerance) {
  const auto channels = [](Pixel pixel) { return glm::ivec4(pixel.r, pixel.g, pixel.b, pixel.a); };
  const glm::ivec4 difference = glm::abs(channels(actual) - channels(expected));
  return testing::AssertionResult(glm::all(glm::lessThanEqual(difference, glm::ivec4(tolerance))))
         << fmt::format("the pixel is ({}, {}, {}, {})", actual.r, actual.g, actual.b, actual.a);
}

}  // namespace rivetta
