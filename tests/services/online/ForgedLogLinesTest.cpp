/*
 * Refuses a game's request with a body of line breaks and terminal escapes, then reads the game's
 * log. A small server thread sends the refusal, and the game is stepped until its callback has the
 * finished request. The body must appear once, in escaped form, with no raw control character in
 * any line.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <thread>

#include "services/backend/NXServerRequestsBackend.h"
#include "services/online/TestServer.h"

namespace rivetta {
namespace {

// Refuses every request on a free port of 127.0.0.1 with the same body, as a hostile server might.
class RefusingServer {
 public:
  // Port 0 lets the system pick a free one, which `getsockname` reads back. The thread starts
  // last, once the listener it uses is ready.
  explicit RefusingServer(std::string body) : body(std::move(body)) {
    listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    bind(listener, reinterpret_cast<sockaddr*>(&address), length);
    listen(listener, 4);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    answering = std::thread([this] { Answer(); });
  }
  // The shutdown makes a blocked `accept` fail, which ends the loop. Closing waits for the join,
  // since the thread uses the descriptor until then.
  ~RefusingServer() {
    shutdown(listener, SHUT_RDWR);
    answering.join();
    close(listener);
  }

  int port = 0;

 private:
  void Answer() {
    for (int client; (client = accept(listener, nullptr, nullptr)) >= 0; close(client)) {
      std::string request;
      char buffer[4096];
      for (ssize_t n;
           request.find("\r\n\r\n") == request.npos && (n = read(client, buffer, sizeof buffer)) > 0;)
        request.append(buffer, n);
      const std::string answer = fmt::format(
          "HTTP/1.1 403 Forbidden\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", body.size(), body);
      [[maybe_unused]] const ssize_t written = write(client, answer.data(), answer.size());
    }
  }

  const std::string body;
  int listener = -1;
  std::thread answering;
};

TEST(ARefusal, CannotForgeOrColourALogLine) {
  RefusingServer server{"no\nerror: The save is damaged\r\x1b[2J\x1b[31m"};
  HeadlessGame game{
      {.settings = fmt::format(
           R"({{"backend": {{"urlBase": "http://127.0.0.1:{}/", "publicKey": "a", "privateKey": "b"}}}})",
           server.port)}};
  ServerRequestPtr finished;
  NXServerRequestsBackend::instance()->ExecuteGetPlayerId(
      [&](const ServerRequestPtr& request) { finished = request; });
  Await(game, "the refusal", [&] { return finished != nullptr; });

  EXPECT_EQ(game.log.Count(R"(no\nerror: The save is damaged\r\x1b[2J\x1b[31m)"), 1);
  for (const std::string& line : game.log.lines) {
    // Taken as unsigned, because bytes from 0x80 up could be negative as `char` and would pass for
    // control characters.
    EXPECT_TRUE(std::ranges::none_of(line, [](unsigned char c) { return c < 0x20 || c == 0x7f; })) << line;
  }
}

}  // namespace
}  // namespace rivetta
