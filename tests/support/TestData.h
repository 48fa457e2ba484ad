// The files in tests/data.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/platform/AssetPath.h"
#include "engine/platform/FileSystem.h"

namespace rivetta {

inline std::filesystem::path TestDataPath(std::string_view name) {
  return (AssetPath("../test-data") / name).lexically_normal();
}

// Half a second of 440 Hz at half of full scale.
inline AudioClipPtr ToneClip() {
  return std::make_shared<AudioClip>("tone", FileSystem{}.Read(TestDataPath("tone.ogg")));
}

}  // namespace rivetta
