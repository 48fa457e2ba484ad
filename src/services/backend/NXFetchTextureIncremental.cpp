/*
 * Works through the tickets in the order of their requests, with one current ticket, or -1 when
 * idle. For each increment it starts a routine per picture, and the last result handed in closes
 * the increment, calls the callback and leads to the next increment or ticket. Cached pictures may
 * finish at once and a callback may stop its own request, so the ticket is checked again when a
 * result comes in and after the callback.
 */
#include "services/backend/NXFetchTextureIncremental.h"

#include <algorithm>
#include <span>
#include <utility>

#include "app/config/NXDebug.h"
#include "engine/core/Signal.h"
#include "engine/net/WebRequest.h"
#include "services/backend/NXRequestCache.h"

namespace rivetta {
namespace {

// In bytes: a player's picture, as a compressed image.
constexpr std::size_t largestPicture = 8 << 20;

TexturePtr DecodeTexture(const std::string& bytes) {
  auto bitmap = Bitmap::Decode({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
  return bitmap ? Texture::FromBitmap(std::move(*bitmap)) : nullptr;
}

}  // namespace

void NXFetchTextureIncremental::Init() { NXDebug::DebugLog("clear cache"); }

int NXFetchTextureIncremental::GetTicketForFetchTexturesQueue(std::vector<TextureRequest> list,
                                                              OnIncrementComplete callback) {
  NXDebug::DebugLog(static_cast<int>(list.size()));
  const int ticket = nextUnusedTicket++;
  requests[ticket] = {std::move(list), std::move(callback)};
  idTickets.push_back(ticket);
  // An idle queue starts right here, so the callback may run before the caller has the ticket. An
  // empty list does so and is reported as done.
  if (currentTicket < 0) BeginProcessing();
  return ticket;
}

void NXFetchTextureIncremental::StopRequest(int ticket) {
  // The ticket's number may stay in the deque; BeginProcessing passes over it because its request
  // is gone.
  RemoveRequest(ticket);
  StopRoutinesForTicket(ticket);
  if (ticket == currentTicket) BeginProcessing();
}

void NXFetchTextureIncremental::StopRoutinesForTicket(int ticket) {
  if (ticket == currentTicket) StopAllRoutines();
}

void NXFetchTextureIncremental::BeginProcessing() {
  // The pop also removes the chosen ticket. With 3, 4 and 5 waiting and 3 removed, 4 becomes
  // current and 5 is left.
  for (currentTicket = -1; currentTicket < 0 && !idTickets.empty(); idTickets.pop_front()) {
    if (requests.contains(idTickets.front())) currentTicket = idTickets.front();
  }
  if (currentTicket >= 0) FetchIncrement();
}

int NXFetchTextureIncremental::IncrementSize(const Request& request) const {
  // Ten pictures in increments of 4 give 4, 4, 2 and then 0, which marks the end of the list.
  const int left =
      static_cast<int>(request.request.size()) - texturesInOneIncrement * request.currentIncrement;
  return std::clamp(left, 0, texturesInOneIncrement);
}

void NXFetchTextureIncremental::FetchIncrement() {
  const int ticket = currentTicket;
  Request& request = requests.at(ticket);
  request.result.clear();
  if (IncrementSize(request) == 0) return FinishIncrement();

  // A copy, since the last picture may end the request before this loop does.
  const auto first = request.request.begin() + texturesInOneIncrement * request.currentIncrement;
  for (TextureRequest& wanted : std::vector(first, first + IncrementSize(request))) {
    StartRoutine(Fetch(ticket, std::move(wanted)));
  }
}

Routine NXFetchTextureIncremental::Fetch(int ticket, TextureRequest wanted) {
  TexturePtr texture = NXRequestCache::instance().Get<TexturePtr>(wanted.url).value_or(nullptr);
  if (!texture) {
    WebRequest download({.url = wanted.url, .largestAnswer = largestPicture});
    while (!download.Poll()) co_await nextFrame;
    if (!download.isError()) texture = DecodeTexture(download.body());
    // Failures are not cached, so a later request tries the download again.
    if (texture) NXRequestCache::instance().Put(wanted.url, texture, cacheTimeToLive);
  }
  HandIn(ticket, {wanted.textureSetId, texture});
}

void NXFetchTextureIncremental::HandIn(int ticket, TextureResult result) {
  if (ticket != currentTicket) return;
  // RemoveRequest leaves the downloads running; the first one to finish stops the others and moves
  // on to the next ticket.
  if (!requests.contains(ticket)) return StopRequest(ticket);
  Request& request = requests.at(ticket);
  request.result.push_back(std::move(result));
  // Pictures without a texture count too, so a failed download cannot hold up the increment.
  // Results stand in order of arrival, and the set id tells them apart.
  if (std::ssize(request.result) == IncrementSize(request)) FinishIncrement();
}

void NXFetchTextureIncremental::FinishIncrement() {
  const int ticket = currentTicket;
  Request& request = requests.at(ticket);
  // Advanced before the callback, so that the size now tells whether another increment follows.
  ++request.currentIncrement;
  const bool isListDone = IncrementSize(request) == 0;
  Call(request.incrementCallback, std::exchange(request.result, {}), isListDone);

  // The callback may have stopped or removed the request.
  if (ticket != currentTicket) return;
  if (!isListDone && requests.contains(ticket)) return FetchIncrement();
  RemoveRequest(ticket);
  BeginProcessing();
}

}  // namespace rivetta
