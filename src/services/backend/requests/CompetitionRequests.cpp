/*
 * Composes the signed addresses for reporting a score, looking up player positions and fetching
 * messages. Signing comes last, so that it covers the parameters.
 */
#include "services/backend/requests/CompetitionRequests.h"

#include "services/backend/requests/BackendUrl.h"

namespace rivetta {

std::string UpdateRequest::GetUrl() const {
  UrlBuilder url = BackendUrl(&NXServerConstants::updateUrlPath);
  // The country, like the nonce below, is left out when unset.
  url.addParams("app", app).addParams("pid", pid).addParams("sR", sR).addParams("c", c);
  url.addParams("nonce", nonce).addParams("rank2", rank2).addParams("lv", version);
  if (!n.empty()) url.addParams("n", n);
  // A score of 0 is sent; -1 leaves "s" out.
  if (s >= 0) url.addParams("s", s);
  if (!imageUrl.empty()) url.addParams("image", imageUrl);
  if (!room.empty()) url.addParams("room", room);
  return Signed(url);
}

std::string GetPlayerPositionsRequest::GetUrl() const {
  UrlBuilder url = BackendUrl(&NXServerConstants::getPlayerPositionList);
  // The data is only signed here; it travels as the body.
  return Signed(url.addParams("app", app).addParams("pid", pid).addParams("res", "protobuf").addData(data));
}

std::string NXServerPlayerMessages::GetUrl() const {
  UrlBuilder url = BackendUrl(&NXServerConstants::PlayerGetMessagesPath);
  return Signed(url.addParams("app", app).addParams("pid", pid));
}

}  // namespace rivetta
