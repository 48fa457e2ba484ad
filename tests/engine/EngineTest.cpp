#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Graphics.h"
#include "support/Printers.h"
#include "support/Stage.h"

namespace rivetta {
namespace {

class NoticeBoard : public Component {
 public:
  std::string heard;

 private:
  void OnApplicationFocus(bool hasFocus) override { heard += hasFocus ? "focus " : "blur "; }
  void OnApplicationPause(bool isPaused) override { heard += isPaused ? "pause " : "resume "; }
  void OnApplicationQuit() override { heard += "quit "; }
};

void Send(SDL_Event event) { SDL_PushEvent(&event); }

TEST(Engine, StepsAndPreparesFramesWithoutAWindow) {
  Stage stage;
  stage.AddBlock({0, 0, 10, 10}, pixels::red);
  stage.engine.Step();
  EXPECT_EQ(stage.engine.PrepareFrame().drawCalls, 1);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

TEST(Engine, LetterboxesPictureAndPointerAlike) {
  EXPECT_EQ(Letterbox(2000, 720), (PixelRect{360, 0, 1280, 720}));

  Stage stage({.width = 640, .height = 480});
  stage.AddBlock({-640, 260, 100, 100}, pixels::red);
  const Bitmap& picture = stage.Shoot();
  EXPECT_EQ(picture.height, 360);
  EXPECT_TRUE(LooksLike(picture.At(49, 359), pixels::red));
  EXPECT_TRUE(LooksLike(picture.At(50, 359), pixels::black));

  Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 49, .y = 60}});
  Send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 77, .x = 0.5f, .y = 0.5f}});
  stage.engine.Step();
  const std::vector<Touch>& touches = stage.engine.input.touches();
  ASSERT_EQ(touches.size(), 2u);
  EXPECT_LT(glm::distance(touches[0].position, Vec2(99, 719)), 0.01f);
  EXPECT_EQ(touches[1].position, screen::size / 2.0f);
  EXPECT_NE(touches[1].pointerId, Input::mouseId);
}

TEST(Engine, FillsTheBarsBesideThePictureWithItsNearestEdgeDimmed) {
  Stage stage({.width = 640, .height = 480});
  stage.AddBlock({-640, 0, 1280, 360}, pixels::blue);
  stage.AddBlock({-640, -360, 1280, 360}, pixels::red);
  stage.Shoot();
  const Bitmap window = stage.engine.graphics().ReadWindow({0, 0, 640, 480});

  // Rows count from the bottom; the picture takes rows 60 to 419.
  EXPECT_TRUE(LooksLike(window.At(320, 100), pixels::red));
  EXPECT_TRUE(LooksLike(window.At(320, 380), pixels::blue));
  for (const int x : {2, 320, 637}) {
    const Pixel below = window.At(x, 5);
    const Pixel above = window.At(x, 474);
    EXPECT_GT(below.r, 60) << x;
    EXPECT_LT(below.r, 200) << x;
    EXPECT_LT(below.b, 10) << x;
    EXPECT_GT(above.b, 60) << x;
    EXPECT_LT(above.r, 10) << x;
  }
  // The picture casts a shadow on the bar beside it.
  EXPECT_LT(window.At(320, 59).r, window.At(320, 5).r);

  // A picture with bars of its own has them reach the window's edges.
  stage.engine.barColor = Color::Hex(0x140a0c);
  stage.Shoot();
  const Bitmap barred = stage.engine.graphics().ReadWindow({0, 0, 640, 480});
  for (const int y : {0, 59, 420, 479}) EXPECT_EQ(barred.At(320, y), (Pixel{20, 10, 12, 255})) << y;
  EXPECT_TRUE(LooksLike(barred.At(320, 100), pixels::red));
  EXPECT_TRUE(LooksLike(barred.At(320, 380), pixels::blue));
}

TEST(Engine, ReportsOnlyChangesOfFocusPauseAndQuit) {
  Stage stage;
  const auto& board = stage.root.AddComponent<NoticeBoard>();
  stage.engine.OpenWindow();
  for (const Uint8 change :
       {SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_LOST,
        SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}) {
    Send({.window = {.type = SDL_WINDOWEVENT, .event = change}});
  }
  Send({.type = SDL_QUIT});
  stage.engine.Step();
  stage.engine.Step();

  EXPECT_EQ(board.heard, "blur pause resume quit ");
  EXPECT_TRUE(stage.engine.isQuitting());
}

TEST(Engine, DrawsTheSameTextureAgainAfterARestart) {
  const SpritePtr sprite = Sprite::FromTexture(Texture::FromBitmap(Bitmap(8, 8, pixels::green)));
  for (int run = 0; run < 2; ++run) {
    Stage stage;
    stage.root.AddComponent<SpriteRenderer>(sprite);
    stage.Shoot();
    EXPECT_TRUE(LooksLike(stage.At(0, 0), pixels::green));
  }
}

}  // namespace
}  // namespace rivetta
