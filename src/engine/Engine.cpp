/*
 * Runs the program frame by frame. Step takes in window notices and input, updates the world and
 * then draws, so a picture shows the state of its own frame. Window and graphics are created
 * together when first needed, so stepping without drawing opens neither. WaitForNextFrame paces
 * the loop and returns the seconds since the previous frame began.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <cassert>
#include <thread>
#include <utility>

#include "engine/render/Graphics.h"
#include "engine/render/pipeline/RenderFrame.h"
#include "engine/scene/World.h"

namespace rivetta {
namespace {

Engine* currentEngine = nullptr;

}  // namespace

Engine::Engine(WindowOptions windowOptions)
    : windowOptions(std::move(windowOptions)),
      renderFrame(std::make_unique<RenderFrame>()),
      world_(std::make_unique<World>()) {
  // The world is built before the pointer is set, so constructing it must not call current().
  assert(!currentEngine);
  currentEngine = this;
}

Engine::~Engine() {
  // Components may still call on the engine as they go.
  world_.reset();
  currentEngine = nullptr;
}

Engine& Engine::current() {
  assert(currentEngine);
  return *currentEngine;
}

void Engine::OpenWindow() {
  if (window) return;
  window = std::make_unique<Window>(windowOptions);
  graphics_ = std::make_unique<Graphics>();
}

Graphics& Engine::graphics() {
  OpenWindow();
  return *graphics_;
}

void Engine::Step(float seconds, Drawing drawing) {
  if (closeSignals && closeSignals->Take()) Quit();
  world_->BeginFrame(seconds);
  if (window) PollWindow();
  input.BeginFrame();
  events_.Process(input);
  world_->Update();
  // Passed on before drawing, and only once there are graphics to tell.
  if (graphics_) graphics_->NoteDestroyedObjects(world_->TakeDestroyedObjects());
  if (drawing == Drawing::On && !isHidden && !(window && window->isMinimised())) {
    // The number identifies the picture. Getting the shown one back means that nothing changed and
    // Present is skipped; an empty shownPicture equals no number, which forces presenting.
    const uint64_t picture = Submit(shownPicture);
    if (picture != shownPicture) {
      window->Present();
      ++picturesShown_;
    }
    shownPicture = picture;
  }
  world_->EndFrame();
  if (isQuitting_) world_->NotifyQuit();
}

void Engine::PollWindow() {
  for (const WindowNotice notice : window->Poll(input)) {
    switch (notice) {
      case WindowNotice::FocusGained: world_->SetFocused(hasFocus = true); break;
      case WindowNotice::FocusLost: world_->SetFocused(hasFocus = false); break;
      case WindowNotice::Minimised:
        isHidden = true;
        world_->SetPaused(true);
        break;
      case WindowNotice::Restored:
        isHidden = false;
        shownPicture.reset();
        world_->SetPaused(false);
        break;
      // Unlike minimising, this stops drawing but does not pause the world.
      case WindowNotice::Hidden: isHidden = true; break;
      case WindowNotice::Shown:
        isHidden = false;
        shownPicture.reset();
        break;
      // What the window showed may be lost, so the next picture is presented even if it is the
      // same.
      case WindowNotice::Exposed: shownPicture.reset(); break;
      case WindowNotice::CloseAsked: AskToClose(); break;
      case WindowNotice::Closed: Quit(); break;
    }
  }
}

void Engine::AskToClose() {
  if (!world_->IsCloseHeld()) Quit();
}

int Engine::frameRate() const {
  // At least 1, because WaitForNextFrame divides by the rate. The limits below can only lower it.
  const int target = std::max(targetFrameRate, 1);
  if (isHidden) return std::min(target, hiddenFrameRate);
  return hasFocus ? target : std::min(target, unfocusedFrameRate);
}

float Engine::WaitForNextFrame() {
  const std::chrono::nanoseconds framePeriod{1'000'000'000 / frameRate()};
  // Counting from when the last frame was due keeps oversleeping from adding up; a late frame is not made
  // good.
  frameDue = std::max(frameDue + framePeriod, Clock::now());
  std::this_thread::sleep_until(frameDue);
  // Measured from start to start, so it includes both the work and the sleep.
  const Clock::time_point previous = std::exchange(frameStart, Clock::now());
  return std::chrono::duration<float>(frameStart - previous).count();
}

DrawStatistics Engine::PrepareFrame() {
  // Needs no window, so statistics can be had without opening one.
  renderFrame->Build(*world_);
  return renderFrame->statistics();
}

uint64_t Engine::Submit(std::optional<uint64_t> shown) {
  OpenWindow();
  PrepareFrame();
  return graphics_->DrawFrame(*renderFrame, renderSettings, window->picture(), window->pixelSize(), barColor,
                              shown);
}

DrawStatistics Engine::Draw() {
  // Passing no shown picture means that no earlier one can stand in for this drawing; Screenshot
  // does the same before it reads the window.
  Submit();
  graphics_->Finish();
  return renderFrame->statistics();
}

Bitmap Engine::Screenshot() {
  Submit();
  return graphics_->ReadWindow(window->picture());
}

}  // namespace rivetta
