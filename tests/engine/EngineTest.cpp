/*
 * Runs a whole engine, usually inside a Stage, through its window events, closing signals, frame
 * pacing and display of pictures. The tests queue SDL events with Send or SendWindowEvent and then
 * call Step, which takes them in. Results are read from the touches, a component's notices, the
 * frame rate, the pixels of the window or the count of pictures shown. One test forks a process
 * for each case, since a signal may end the process that receives it.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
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

// SDL copies the event into its queue, so the address of this local copy is enough.
void Send(SDL_Event event) { SDL_PushEvent(&event); }

TEST(Engine, StepsAndPreparesFramesWithoutAWindow) {
  Stage stage;
  stage.AddBlock({0, 0, 10, 10}, pixels::red);
  stage.engine.Step();
  EXPECT_EQ(stage.engine.PrepareFrame().drawCalls, 1);
  // Holds only while no earlier test in the same process has left SDL's video running.
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

TEST(Engine, LetterboxesPictureAndPointerAlike) {
  // A height of 720 allows a width of 1280, and the other 720 columns are split into 360 on either
  // side.
  EXPECT_EQ(Letterbox(2000, 720), (PixelRect{360, 0, 1280, 720}));

  Stage stage({.width = 640, .height = 480});
  // At half size, the block's 100 units from the left edge cover pixels 0 to 49.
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
  // SDL counts rows from the top, and the picture starts at row 60. The middle of pixel 49 is
  // 49.5, doubled 99; half a pixel below the top is one unit, so y is 719.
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
  // These are the outermost and innermost rows of both bars: exact equality shows that neither
  // dimming nor shadow is laid over this colour.
  for (const int y : {0, 59, 420, 479}) EXPECT_EQ(barred.At(320, y), (Pixel{20, 10, 12, 255})) << y;
  EXPECT_TRUE(LooksLike(barred.At(320, 100), pixels::red));
  EXPECT_TRUE(LooksLike(barred.At(320, 380), pixels::blue));
}

TEST(Engine, ReportsOnlyChangesOfFocusPauseAndQuit) {
  Stage stage;
  const auto& board = stage.root.AddComponent<NoticeBoard>();
  stage.engine.OpenWindow();
  // The first two change nothing, as the engine starts focused and unpaused, and the second
  // MINIMIZED repeats the first; these three add no word. RESTORED ends the pause without bringing
  // the focus back.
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

// The game notes the signals that end a program and closes at its next frame; an engine that was not asked
// to, as a tool's, is ended by them at once, and one that the program was started to ignore, as under nohup,
// stays ignored. Each case runs in a process of its own.
TEST(Engine, ClosesOnTheSignalsThatEndAProgramOnlyWhenItHearsThem) {
  struct Case {
    const char* name;
    int signal;
    bool hears;
    bool isIgnored;
    // How the process ends: 0 when the engine quit at its next frame, 1 when it went on, or the signal.
    int ending;
  };
  const Case cases[] = {
      {"SIGTERM to the game", SIGTERM, true, false, 0},
      {"SIGINT to the game", SIGINT, true, false, 0},
      {"SIGHUP to the game", SIGHUP, true, false, 0},
      {"SIGTERM to a tool", SIGTERM, false, false, SIGTERM},
      {"SIGINT to a tool", SIGINT, false, false, SIGINT},
      {"SIGHUP to a game started under nohup", SIGHUP, true, true, 1},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    const pid_t child = fork();
    if (child == 0) {
      // Set before the engine exists, as nohup does before it starts a program, so that
      // HearCloseSignals finds the signal already ignored.
      if (row.isIgnored) std::signal(row.signal, SIG_IGN);
      Engine engine;
      if (row.hears) engine.HearCloseSignals();
      engine.Step();
      const bool wasQuitting = engine.isQuitting();
      // A signal with its default action ends the process on this line, and the parent then reads
      // the signal's number instead of an exit code.
      raise(row.signal);
      engine.Step();
      // _exit leaves without running the exit handlers or flushing the buffers that were copied
      // from the test program.
      _exit(!wasQuitting && engine.isQuitting() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Endings 0 and 1 are exit codes and higher ones are signals. SIGHUP has the number 1, so a
    // row that dies of it does not fit this table.
    if (row.ending > 1) {
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == row.ending) << status;
    } else {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == row.ending) << status;
    }
  }
}

void SendWindowEvent(Uint8 change) { Send({.window = {.type = SDL_WINDOWEVENT, .event = change}}); }

// Without focus the game needs fewer frames, and fewer still when it cannot be seen; never more than its
// target.
TEST(Engine, KeepsFewerFramesWithoutFocusAndFewerStillWhileUnseen) {
  struct Case {
    std::vector<Uint8> changes;
    int frameRate;
    int targetFrameRate = 60;
  };
  // The target is a ceiling: without focus the rate is 20, but 15 when the target is 15. Restoring
  // a minimised window brings back 20 and not 60 while the focus is still gone.
  const Case cases[] = {
      {{}, 60},
      {{SDL_WINDOWEVENT_FOCUS_LOST}, 20},
      {{SDL_WINDOWEVENT_FOCUS_LOST}, 15, 15},
      {{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}, 60},
      {{SDL_WINDOWEVENT_MINIMIZED}, 10},
      {{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}, 20},
      {{SDL_WINDOWEVENT_HIDDEN}, 10},
      {{SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN}, 60},
  };
  for (const auto& [changes, frameRate, target] : cases) {
    Stage stage;
    stage.engine.OpenWindow();
    stage.engine.targetFrameRate = target;
    for (const Uint8 change : changes) SendWindowEvent(change);
    stage.engine.Step();
    EXPECT_EQ(stage.engine.frameRate(), frameRate) << testing::PrintToString(changes);
  }
}

// Unseen, it sleeps between frames for as long as it says, and its clock still keeps up with the real one.
TEST(Engine, WhileUnseenItTakesFewerFramesAndStillKeepsTime) {
  using Clock = std::chrono::steady_clock;
  Stage stage;
  stage.engine.OpenWindow();
  SendWindowEvent(SDL_WINDOWEVENT_HIDDEN);
  stage.engine.Step();
  // Its result is dropped: time from before the measurement must not go into the game's clock.
  stage.engine.WaitForNextFrame();

  const float gameStart = frame::UnscaledTime();
  const Clock::time_point start = Clock::now();
  int frames = 0;
  for (; Clock::now() - start < std::chrono::milliseconds(600); ++frames) {
    stage.engine.Step(stage.engine.WaitForNextFrame(), Drawing::On);
  }
  const float seconds = std::chrono::duration<float>(Clock::now() - start).count();
  // At ten frames a second, 600 milliseconds hold about six; the bound leaves room for a few more.
  EXPECT_LE(frames, 10);
  EXPECT_NEAR(frame::UnscaledTime() - gameStart, seconds, 0.15f);
  EXPECT_EQ(stage.engine.picturesShown(), 0);
}

// The window gets a picture only when it differs from the one that it shows, or when that may be lost.
TEST(Engine, ShowsAPictureOnlyWhenItDiffersFromTheOneInTheWindow) {
  Stage stage({.width = 640, .height = 480});
  SpriteRenderer& block = stage.AddBlock({0, 0, 10, 10}, pixels::red);
  // Reading it again gives the same green, yet Invalidate below has to count as a change.
  const auto picture = std::make_shared<Texture>(1, 1, [] { return Bitmap(1, 1, pixels::green); });
  stage.AddBlock({20, 0, 10, 10}, pixels::white).sprite = Sprite::FromTexture(picture);
  const auto target = std::make_shared<RenderTexture>(RenderTextureDescriptor{4, 4});
  stage.AddBlock({40, 0, 10, 10}, pixels::white).sprite = Sprite::FromTexture(target);
  Graphics& graphics = stage.engine.graphics();

  struct Change {
    const char* what;
    std::function<void()> make;
  };
  const Change changes[] = {
      {"a block, moved",
       [&] {
         block.gameObject().SetLocalPosition({1, 0, 0});
       }},
      {"a block, recoloured",
       [&] {
         block.color = {1, 1, 0};
       }},
      {"a block's material", [&] { block.material().SetFloat(property::brightness, 0.5f); }},
      {"a texture's pixels", [&] { picture->Invalidate(); }},
      {"a texture, drawn into",
       [&] {
         graphics.SetActiveTarget(target);
         graphics.Clear({0, 0, 1});
         graphics.SetActiveTarget(nullptr);
       }},
      {"the camera, moved",
       [&] {
         stage.camera.gameObject().SetLocalPosition({0, 5, 0});
       }},
      {"the bars' colour",
       [&] {
         stage.engine.barColor = {0, 0, 1};
       }},
      {"the window, uncovered", [] { SendWindowEvent(SDL_WINDOWEVENT_EXPOSED); }},
      {"the window, shown again",
       [] {
         SendWindowEvent(SDL_WINDOWEVENT_HIDDEN);
         SendWindowEvent(SDL_WINDOWEVENT_SHOWN);
       }},
  };
  stage.engine.Step(frame::nominalSeconds, Drawing::On);
  EXPECT_EQ(stage.engine.picturesShown(), 1);
  for (const auto& [what, make] : changes) {
    const int64_t shown = stage.engine.picturesShown();
    // A step with nothing changed must show no picture, or the one after make() would prove
    // nothing. Changes pile up in one stage, so each has to differ from what the earlier ones
    // left.
    stage.engine.Step(frame::nominalSeconds, Drawing::On);
    EXPECT_EQ(stage.engine.picturesShown(), shown) << "before " << what;
    make();
    stage.engine.Step(frame::nominalSeconds, Drawing::On);
    EXPECT_EQ(stage.engine.picturesShown(), shown + 1) << what;
  }
}

TEST(Engine, DrawsTheSameTextureAgainAfterARestart) {
  // The sprite outlives both stages, so in the second run its texture must not rely on what the
  // first engine put on the card.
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
