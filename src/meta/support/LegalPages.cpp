#include "meta/support/LegalPages.h"

#include "app/sound/NXSoundSystem.h"
#include "engine/data/Records.h"
#include "engine/platform/AssetPath.h"
#include "engine/platform/Platform.h"

namespace rivetta {

namespace {

std::string ShippedCopyOf(std::string LegalPages::*page) {
  const bool isTerms = page == &LegalPages::termsOfUseUrl;
  return Desktop::FileAddress(AssetPath(isTerms ? "legal/terms-of-use.html" : "legal/privacy-policy.html"));
}

}  // namespace

void LegalPages::Open(std::string LegalPages::*page) {
  Platform& platform = Platform::current();
  const std::string address = platform.settings().Section<LegalPages>("legal").*page;
  platform.desktop().OpenAddress(address.empty() ? ShippedCopyOf(page) : address);
  NXSoundSystem::Play(SFXType::ButtonPress);
}

}  // namespace rivetta
