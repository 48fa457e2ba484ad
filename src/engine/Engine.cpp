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
  world_->BeginFrame(seconds);
  if (window) PollWindow();
  input.BeginFrame();
  events.Process(input);
  world_->Update();
  if (graphics_) graphics_->NoteDestroyedObjects(world_->TakeDestroyedObjects());
  if (drawing == Drawing::On && !(window && window->isMinimised())) {
    Submit();
    window->Present();
  }
  world_->EndFrame();
  if (isQuitting_) world_->NotifyQuit();
}

void Engine::PollWindow() {
  for (const WindowNotice notice : window->Poll(input)) {
    switch (notice) {
      case WindowNotice::FocusGained: world_->SetFocused(true); break;
      case WindowNotice::FocusLost: world_->SetFocused(false); break;
      case WindowNotice::Minimised: world_->SetPaused(true); break;
      case WindowNotice::Restored: world_->SetPaused(false); break;
      case WindowNotice::Closed: Quit(); break;
    }
  }
}

float Engine::WaitForNextFrame() {
  const std::chrono::nanoseconds framePeriod{1'000'000'000 / std::max(targetFrameRate, 1)};
  // Counting from when the last frame was due keeps oversleeping from adding up; a late frame is not made
  // good.
  frameDue = std::max(frameDue + framePeriod, Clock::now());
  std::this_thread::sleep_until(frameDue);
  const Clock::time_point previous = std::exchange(frameStart, Clock::now());
  return std::chrono::duration<float>(frameStart - previous).count();
}

DrawStatistics Engine::PrepareFrame() {
  renderFrame->Build(*world_);
  return renderFrame->statistics();
}

DrawStatistics Engine::Submit() {
  OpenWindow();
  const DrawStatistics statistics = PrepareFrame();
  graphics_->DrawFrame(*renderFrame, renderSettings, window->picture(), window->pixelSize(), barColor);
  return statistics;
}

DrawStatistics Engine::Draw() {
  const DrawStatistics statistics = Submit();
  graphics_->Finish();
  return statistics;
}

Bitmap Engine::Screenshot() {
  Submit();
  return graphics_->ReadWindow(window->picture());
}

}  // namespace rivetta
