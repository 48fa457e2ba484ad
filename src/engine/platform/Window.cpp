#include "engine/platform/Window.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "engine/input/Input.h"
#include "engine/platform/QuietStandardError.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

namespace rivetta {
namespace {

[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(std::string(what) + " (" + SDL_GetError() + ")");
}

template <class T>
T* RequireGl(T* created) {
  if (!created) Fail("No usable OpenGL ES 3.0 driver");
  return created;
}

// Xlib ends the process on any protocol error, and a missing driver causes one. Ignored, it becomes a failed
// call.
void IgnoreX11Errors() {
  using Handler = int (*)(void* display, void* error);
  const auto setHandler = reinterpret_cast<Handler (*)(Handler)>(dlsym(RTLD_DEFAULT, "XSetErrorHandler"));
  if (setHandler) setHandler([](void*, void*) { return 0; });
}

SDL_Window* CreateWindow(const WindowOptions& options) {
  IgnoreX11Errors();
  const QuietStandardError quiet;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel :
       {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                          options.width, options.height,
                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

SDL_GLContext CreateContext(SDL_Window* window) {
  const QuietStandardError quiet;
  return SDL_GL_CreateContext(window);
}

std::optional<Key> KeyOf(const SDL_KeyboardEvent& event) {
  switch (event.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return event.repeat ? std::nullopt : std::optional(Key::Escape);
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_SPACE: return Key::Space;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    default: return std::nullopt;
  }
}

std::optional<WindowNotice> NoticeOf(const SDL_Event& event) {
  if (event.type == SDL_QUIT) return WindowNotice::Closed;
  if (event.type != SDL_WINDOWEVENT) return std::nullopt;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return WindowNotice::FocusGained;
    case SDL_WINDOWEVENT_FOCUS_LOST: return WindowNotice::FocusLost;
    case SDL_WINDOWEVENT_MINIMIZED: return WindowNotice::Minimised;
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: return WindowNotice::Restored;
    case SDL_WINDOWEVENT_HIDDEN: return WindowNotice::Hidden;
    case SDL_WINDOWEVENT_SHOWN: return WindowNotice::Shown;
    case SDL_WINDOWEVENT_EXPOSED: return WindowNotice::Exposed;
    case SDL_WINDOWEVENT_CLOSE: return WindowNotice::CloseAsked;
    default: return std::nullopt;
  }
}

}  // namespace

PixelRect Letterbox(int width, int height) {
  const Vec2 fit = Vec2(width, height) / screen::size;
  const Vec2 size = screen::size * std::min(fit.x, fit.y);
  const int pictureWidth = std::max(RoundToInt(size.x), 1);
  const int pictureHeight = std::max(RoundToInt(size.y), 1);
  return {(width - pictureWidth) / 2, (height - pictureHeight) / 2, pictureWidth, pictureHeight};
}

Window::VideoSystem::VideoSystem(bool isOffscreen) {
  if (isOffscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // The engine hears the signals that close the game itself, with or without a window.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // Closing the window is the player's to take back; only a signal quits at once.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  const QuietStandardError quiet;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("No display to open a window on");

  // Without a display SDL falls back on these, and the game would run unseen.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    SDL_Quit();
    throw std::runtime_error("No display to open a window on");
  }
}

Window::VideoSystem::~VideoSystem() { SDL_Quit(); }

Window::Window(const WindowOptions& options)
    : video(options.isOffscreen),
      window(RequireGl(CreateWindow(options)), SDL_DestroyWindow),
      context(RequireGl(CreateContext(window.get())), SDL_GL_DeleteContext) {
  if (options.isOffscreen) return;
  SDL_GL_SetSwapInterval(1);
  SetIcon(options.icon);
}

Window::~Window() = default;

void Window::SetIcon(const std::string& name) {
  const TexturePtr texture = Texture::Find(name);
  if (!texture) return;
  Bitmap icon = texture->LoadPixels();
  icon.FlipRows();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                            icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window.get(), surface);
  SDL_FreeSurface(surface);
}

glm::ivec2 Window::pixelSize() const {
  glm::ivec2 size{};
  SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
  return size;
}

PixelRect Window::picture() const { return Letterbox(pixelSize().x, pixelSize().y); }

bool Window::isMinimised() const { return (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) != 0; }

void Window::Present() { SDL_GL_SwapWindow(window.get()); }

Vec2 Window::ToScreen(Vec2 fraction) const {
  const PixelRect area = picture();
  const Vec2 pixel = Vec2(fraction.x, 1 - fraction.y) * Vec2(pixelSize());
  return (pixel - Vec2(area.x, area.y)) / Vec2(area.width, area.height) * screen::size;
}

Vec2 Window::MouseToScreen(int x, int y) const {
  glm::ivec2 size{};
  SDL_GetWindowSize(window.get(), &size.x, &size.y);
  return ToScreen((Vec2(x, y) + 0.5f) / Vec2(size));
}

void Window::ReportMouseButton(const SDL_Event& event, Input& input) const {
  if (event.button.button != SDL_BUTTON_LEFT) return;
  const Vec2 position = MouseToScreen(event.button.x, event.button.y);
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    input.PressPointer(Input::mouseId, position);
  } else {
    input.ReleasePointer(Input::mouseId, position);
  }
}

// A finger takes the lowest free identifier and keeps it until it is lifted.
void Window::ReportFinger(const SDL_Event& event, Input& input) {
  const std::optional<long long> finger = event.tfinger.fingerId;
  auto slot = std::ranges::find(fingers, finger);
  if (slot == fingers.end()) slot = std::ranges::find(fingers, std::optional<long long>());
  if (slot == fingers.end()) return;
  *slot = finger;

  const int id = Input::mouseId + 1 + static_cast<int>(slot - fingers.begin());
  const Vec2 position = ToScreen({event.tfinger.x, event.tfinger.y});
  if (event.type == SDL_FINGERDOWN) {
    input.PressPointer(id, position);
  } else if (event.type == SDL_FINGERMOTION) {
    input.MovePointer(id, position);
  } else {
    input.ReleasePointer(id, position);
    slot->reset();
  }
}

void Window::Report(const SDL_Event& event, Input& input) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: ReportMouseButton(event, input); break;
    case SDL_MOUSEMOTION:
      input.MovePointer(Input::mouseId, MouseToScreen(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEWHEEL: input.TurnWheel(event.wheel.preciseY); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: ReportFinger(event, input); break;
    case SDL_TEXTINPUT: input.TypeText(event.text.text); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (const std::optional<Key> key = KeyOf(event.key)) {
        input.SetKeyHeld(*key, event.type == SDL_KEYDOWN);
        if (event.type == SDL_KEYDOWN) input.PressKey(*key);
      }
      break;
    default: break;
  }
}

std::vector<WindowNotice> Window::Poll(Input& input) {
  std::vector<WindowNotice> notices;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    Report(event, input);
    const std::optional<WindowNotice> notice = NoticeOf(event);
    if (notice == WindowNotice::FocusLost) input.CancelPointers();
    if (notice) notices.push_back(*notice);
  }
  return notices;
}

}  // namespace rivetta
