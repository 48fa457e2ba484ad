/*
 * Loads each clip on the first request for its name and keeps it in a map, so that sources asking
 * for one name share its encoded bytes.
 */
#include "engine/audio/Audio.h"

#include <stdexcept>
#include <utility>

#include "engine/audio/devices/SilentDevice.h"
#include "engine/core/Log.h"
#include "engine/platform/AssetPath.h"
#include "engine/platform/FileSystem.h"

namespace rivetta {
namespace {

AudioClipPtr LoadClip(std::string_view name) {
  const std::string file = fmt::format("sounds/{}.ogg", name);
  try {
    return std::make_shared<AudioClip>(std::string(name), FileSystem{}.Read(AssetPath(file)));
  } catch (const std::runtime_error& error) {
    log::Error("{}: {}", file, error.what());
    return nullptr;
  }
}

}  // namespace

Audio::Audio(std::unique_ptr<AudioDevice> device)
    : device_(device ? std::move(device) : std::make_unique<SilentDevice>()) {}

AudioClipPtr Audio::FindClip(std::string_view name) {
  if (name.empty()) return nullptr;
  auto found = clips.find(name);
  // A failed load is stored as null too, so a missing file is read and logged once, not at every
  // request.
  if (found == clips.end()) found = clips.emplace(name, LoadClip(name)).first;
  return found->second;
}

}  // namespace rivetta
