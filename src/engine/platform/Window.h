// The window and its OpenGL ES 3.0 context, with depth and stencil buffers. Screen space is shown as large as
// fits, between black bars. The mouse, fingers and keys are reported in screen space.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

struct SDL_Window;
union SDL_Event;

namespace rivetta {

class Input;

struct WindowOptions {
  std::string title;
  std::string icon;  // the name of a texture
  int width = 1280;
  int height = 720;
  // Needs no display, and shows nothing.
  bool isOffscreen = true;
};

// Hidden and Shown come when the window leaves the screen and comes back, as on another desktop; Exposed when
// what it showed may have been lost. CloseAsked comes when the player closes the window, Closed when the
// system asks every program to quit.
enum class WindowNotice {
  FocusGained,
  FocusLost,
  Minimised,
  Restored,
  Hidden,
  Shown,
  Exposed,
  CloseAsked,
  Closed
};

// The largest centred part of a window of that size that has the shape of screen space.
PixelRect Letterbox(int width, int height);

class Window {
 public:
  // Throws std::runtime_error with one line that says what is missing.
  explicit Window(const WindowOptions& options);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  // In real pixels.
  glm::ivec2 pixelSize() const;
  PixelRect picture() const;
  bool isMinimised() const;

  // Hands what the player has done to `input`, and returns the rest.
  std::vector<WindowNotice> Poll(Input& input);
  void Present();

 private:
  struct VideoSystem {
    explicit VideoSystem(bool isOffscreen);
    ~VideoSystem();
  };

  void SetIcon(const std::string& name);
  // From fractions of the window, counted from its top-left corner.
  Vec2 ToScreen(Vec2 fraction) const;
  Vec2 MouseToScreen(int x, int y) const;
  void Report(const SDL_Event& event, Input& input);
  void ReportMouseButton(const SDL_Event& event, Input& input) const;
  void ReportFinger(const SDL_Event& event, Input& input);

  VideoSystem video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::unique_ptr<void, void (*)(void*)> context;
  std::array<std::optional<long long>, 10> fingers;
};

}  // namespace rivetta
