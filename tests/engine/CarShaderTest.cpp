/*
 * Draws a quad with two car shaders in turn and checks whether red, its main colour, or blue, its
 * old one, wins in the middle of the picture under a black, a red and a missing mask.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "support/Stage.h"

namespace rivetta {
namespace {

TEST(CarShader, ShowsTheOldLookUntilTheMaskIsPainted) {
  for (const char* shader : {"Car", "WeatheredCar"}) {
    Stage stage;
    stage.camera.orthographic = false;
    GameObject& panel = stage.root.AddChild("panel");
    panel.SetPosition(stage.camera.gameObject().TransformPoint({0, 0, 2}));
    Material& paint =
        panel.AddComponent<MeshRenderer>(Mesh::Quad(), Material::Solid({1, 0, 0}, shader)).material();
    paint.SetColor("_OldColor", {0, 0, 1});
    paint.SetFloat("_LayerLerpSlider", 1);
    const auto looksNew = [&](TexturePtr mask) {
      paint.SetTexture("_LayerLerp", std::move(mask));
      const Pixel middle = stage.Shoot().At(640, 360);
      return middle.r > middle.b;
    };

    EXPECT_FALSE(looksNew(Texture::FromBitmap(Bitmap(1, 1, pixels::black)))) << shader;
    EXPECT_TRUE(looksNew(Texture::FromBitmap(Bitmap(1, 1, pixels::red)))) << shader;
    // Without a mask the new look shows, just as under a fully red one.
    EXPECT_TRUE(looksNew(nullptr)) << shader;
    EXPECT_TRUE(stage.errors.empty()) << shader;
  }
}

}  // namespace
}  // namespace rivetta
