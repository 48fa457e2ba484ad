/*
 * Runs the development server on a local port, writes settings that point a game at it, and reads
 * back the analytics it stored. Await() and PlayFor() step the game until something holds, and let
 * network answers arrive without using up game time.
 */
#include "services/online/TestServer.h"

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "engine/net/WebRequest.h"

namespace rivetta {

void TestServer::Start() {
  server.emplace(
      devserver::DevServer::Options{.folder = folder.path, .settings = Settings(""), .port = port});
  // Remembers the port in use, so a later Start() asks for it again and the URLs a running game
  // already holds stay valid.
  port = server->port();
}

Json TestServer::Settings(const std::string& userId) const {
  const std::string url = fmt::format("http://127.0.0.1:{}/", port);
  return Json::Object{
      {"backend", Json::Object{{"urlBase", url}, {"publicKey", publicKey}, {"privateKey", privateKey}}},
      {"analytics", Json::Object{{"identityPoolId", "test-pool"}, {"endpoint", url}}},
      {"bundles", Json::Object{{"bucketUrl", url}}},
      {"simulatedLogin", Json::Object{{"userId", userId}}}};
}

GameSetup TestServer::setup(const std::string& userId) const { return {.settings = Settings(userId).Dump()}; }

// Reads the file anew on each call, in file order. A file that cannot be opened gives no rows.
std::vector<Json> TestServer::analyticsRows() const {
  std::vector<Json> rows;
  std::ifstream file(folder.path / "analytics.jsonl");
  // A line without its end is still being written.
  for (std::string line; std::getline(file, line) && !file.eof();) rows.push_back(Json::Parse(line));
  return rows;
}

std::vector<std::string> TestServer::analyticsTypes() const {
  std::vector<std::string> types;
  for (const Json& row : analyticsRows()) types.push_back(*row["attributes"]["event_type"].text());
  return types;
}

void Await(HeadlessGame& game, std::string_view what, const std::function<bool()>& isSo, float seconds) {
  using namespace std::chrono_literals;
  const auto realDeadline = std::chrono::steady_clock::now() + 90s;
  const double deadline = game.clock->secondsSinceStart() + seconds;
  while (!isSo()) {
    if (game.clock->secondsSinceStart() > deadline || std::chrono::steady_clock::now() > realDeadline)
      throw std::runtime_error(fmt::format("gave up waiting for {}", what));
    // While a request is active, frames advance by zero seconds and the thread sleeps briefly. The
    // game deadline cannot pass then, so the real one of 90 seconds ends the wait.
    const bool isWaiting = WebRequest::activeCount() > 0;
    if (isWaiting) std::this_thread::sleep_for(500us);
    game.Step(1, isWaiting ? 0 : frame::nominalSeconds);
  }
}

// The extra second keeps the deadline behind the goal: 31 seconds may take up to 32.
void PlayFor(HeadlessGame& game, float seconds) {
  const double end = game.clock->secondsSinceStart() + seconds;
  Await(
      game, "time to pass", [&] { return game.clock->secondsSinceStart() >= end; }, seconds + 1);
}

}  // namespace rivetta
