#include "meta/support/LegalPages.h"

#include "app/sound/NXSoundSystem.h"
#include "engine/data/Records.h"
#include "engine/platform/Platform.h"

namespace rivetta {

void LegalPages::Open(std::string LegalPages::*page) {
  Platform& platform = Platform::current();
  platform.desktop().OpenAddress(platform.settings().Section<LegalPages>("legal").*page);
  NXSoundSystem::Play(SFXType::ButtonPress);
}

}  // namespace rivetta
