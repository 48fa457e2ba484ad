// The section "legal" of the settings file: the pages that the terms dialog and the settings link to. A page
// without an address opens the copy that ships with the game, so that there is always something to read
// before accepting. When nothing can open a page, a notice tells the player where it is.
#pragma once

#include <string>

#include "engine/data/Fields.h"

namespace rivetta {

struct LegalPages {
  std::string termsOfUseUrl;
  std::string privacyPolicyUrl;
  RIVETTA_FIELDS(termsOfUseUrl, privacyPolicyUrl)

  // In the browser, with the sound of a button.
  static void Open(std::string LegalPages::*page);
};

}  // namespace rivetta
