// How the address of every signed request begins and ends.
#pragma once

#include <string>

#include "services/backend/requests/NXServerConstants.h"
#include "services/backend/requests/UrlBuilder.h"

namespace rivetta {

inline UrlBuilder BackendUrl(std::string NXServerConstants::*path) {
  const NXServerConstants& constants = NXServerConstants::instance();
  return UrlBuilder(constants.urlBase).addPath(constants.*path);
}

inline std::string Signed(UrlBuilder& url) {
  const NXServerConstants& constants = NXServerConstants::instance();
  return url.SignAndToString(constants.publicKey, constants.privateKey);
}

}  // namespace rivetta
