// Downloads lists of pictures, one list at a time and a few pictures side by side, and hands each increment
// to the list's callback. A picture is kept in memory for some hours; one that fails comes back without a
// texture.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/singletons/BehaviourSingleton.h"
#include "engine/platform/DateTime.h"
#include "engine/render/Texture.h"

namespace rivetta {

class NXFetchTextureIncremental : public BehaviourSingletonInit<NXFetchTextureIncremental> {
 public:
  struct TextureRequest {
    int textureSetId = 0;
    std::string url;
  };

  struct TextureResult {
    int textureSetId = 0;
    TexturePtr texture;
  };

  using OnIncrementComplete = std::function<void(const std::vector<TextureResult>&, bool isListDone)>;

  int texturesInOneIncrement = 4;
  TimeSpan cacheTimeToLive = std::chrono::hours{6};

  void Init() override;

  int GetTicketForFetchTexturesQueue(std::vector<TextureRequest> list, OnIncrementComplete callback);
  void StopRequest(int ticket);
  void StopRoutinesForTicket(int ticket);
  void RemoveRequest(int ticket) { requests.erase(ticket); }

 private:
  struct Request {
    std::vector<TextureRequest> request;
    OnIncrementComplete incrementCallback;
    std::vector<TextureResult> result{};
    int currentIncrement = 0;
  };

  void BeginProcessing();
  void FetchIncrement();
  Routine Fetch(int ticket, TextureRequest wanted);
  void HandIn(int ticket, TextureResult result);
  void FinishIncrement();
  int IncrementSize(const Request& request) const;

  int nextUnusedTicket = 0;
  std::map<int, Request> requests;
  std::deque<int> idTickets;
  int currentTicket = -1;
};

}  // namespace rivetta
