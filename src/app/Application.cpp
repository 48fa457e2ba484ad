/*
 * Starts a run, plays its frames and takes it down in a fixed order. The constructor resets the
 * singletons before it seeds the random generator and fetches the config. Run then repeats Step
 * until the game quits.
 */
#include "app/Application.h"

#include <random>

#include "app/config/ConfigBase.h"
#include "app/config/SettingsSections.h"
#include "app/singletons/PerRun.h"
#include "engine/audio/devices/OpenAlDevice.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "services/plugins/SimulatedPlugins.h"

namespace rivetta {

Application::Application(const Options& options)
    : platform(options.platform, SettingsSections()),
      resources(options.resources),
      audio(options.usesSoundCard ? OpenAlDevice::Open() : nullptr),
      engine_(std::make_unique<Engine>(options.window)) {
  if (options.closesOnSignals) engine_->HearCloseSignals();
  PerRunBase::ResetAll();
  random::Seed(options.seed ? *options.seed : std::random_device{}());
  // Nothing works without it, and this is the last moment at which that makes one clear line.
  ConfigBase::instance();
  RegisterSimulatedPlugins(platform);
}

Application::~Application() {
  engine_->world().NotifyQuit();
  isShuttingDown_ = true;
  // The flag is already set, so code that runs while the engine is destroyed can see it. The
  // singletons are reset only afterwards, while the platform, resources and audio still exist.
  engine_.reset();
  PerRunBase::ResetAll();
}

void Application::Run() {
  engine_->OpenWindow();
  while (!isQuitting()) Step(engine_->WaitForNextFrame(), Drawing::On);
}

void Application::Step(float seconds, Drawing drawing) {
  platform.plugins().DeliverAnswers();
  platform.desktop().HearFromOpeners();
  engine_->Step(seconds, drawing);
}

}  // namespace rivetta
