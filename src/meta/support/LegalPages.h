// The section "legal" of the settings file: the pages that the terms dialog and the settings link to.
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
