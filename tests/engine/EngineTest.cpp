#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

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
