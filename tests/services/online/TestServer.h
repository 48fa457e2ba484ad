// The real development server on a free port of 127.0.0.1, and ways to wait for it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rivetta-devserver/server/DevServer.h"
#include "support/HeadlessGame.h"

namespace rivetta {

using devserver::Fault;

class TestServer {
 public:
  static constexpr const char* publicKey = "test-public-key";
  static constexpr const char* privateKey = "test-private-key";
  static constexpr const char* socialId = "social-7731";

  TestServer() { Start(); }

  const TemporaryFolder folder;

  devserver::DevServer* operator->() { return &*server; }
  // It comes back on the same port, with the same folder.
  void Stop() { server.reset(); }
  void Start();

  // For a game that uses every service.
  GameSetup setup(const std::string& userId = socialId) const;
  std::vector<Json> analyticsRows() const;
  std::vector<std::string> analyticsTypes() const;

 private:
  Json Settings(const std::string& userId) const;

  int port = 0;
  std::optional<devserver::DevServer> server;
};

// Steps the game until something is so, or throws after `seconds` of game time. That time stands still while
// a request is under way, so a slow machine times nothing out.
void Await(HeadlessGame& game, std::string_view what, const std::function<bool()>& isSo, float seconds = 20);
void PlayFor(HeadlessGame& game, float seconds);

}  // namespace rivetta
