/*
 * Talks to a server over plain blocking sockets, below the level of any HTTP client, so that a
 * test controls every byte and pause. Each RawConnection owns one socket. Drippers feeds many of
 * them from its own thread, and GrowthWhileSending feeds them in turn while sampling the memory of
 * this process. StatusOf and BodyOf take apart the text that Answer gathers.
 */
#include "support/RawConnection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>
#include <utility>

#include "support/Resident.h"

namespace rivetta {

RawConnection::RawConnection(int port, const char* from) : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
  // Binding to `from` before connecting decides which address the server sees; port 0 lets the
  // system pick a free one.
  sockaddr_in source{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}};
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {}};
  inet_pton(AF_INET, from, &source.sin_addr);
  inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
  if (socket < 0 || bind(socket, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0 ||
      connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    // The destructor does not run for an object whose constructor throws, so the socket has to be
    // closed here.
    if (socket >= 0) close(socket);
    throw std::runtime_error("nothing listens on port " + std::to_string(port));
  }
}

// Leaves -1 behind, so that the emptied object closes nothing. A growing vector of connections
// relies on this.
RawConnection::RawConnection(RawConnection&& other) noexcept : socket(std::exchange(other.socket, -1)) {}

RawConnection::~RawConnection() {
  if (socket >= 0) close(socket);
}

bool RawConnection::Send(std::string_view bytes) {
  while (!bytes.empty()) {
    // Without MSG_NOSIGNAL, writing to a connection the server has closed would raise SIGPIPE and
    // end the whole test process. The call may take just part of the bytes, hence the loop.
    const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
  return true;
}

bool RawConnection::HasAnswer() const {
  pollfd polled{.fd = socket, .events = POLLIN, .revents = 0};
  return poll(&polled, 1, 0) > 0;
}

std::string RawConnection::Answer(std::chrono::milliseconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  std::string answer;
  std::array<char, 4096> buffer{};
  for (auto now = std::chrono::steady_clock::now(); now < deadline; now = std::chrono::steady_clock::now()) {
    pollfd polled{.fd = socket, .events = POLLIN, .revents = 0};
    // Rounded up, because a remainder of 0.4 ms cut down to 0 would end the loop before the
    // deadline.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(deadline - now);
    if (poll(&polled, 1, static_cast<int>(wait.count())) <= 0) break;
    const ssize_t count = recv(socket, buffer.data(), buffer.size(), 0);
    // Zero is the server's orderly end, less than zero an error; both keep what has arrived so
    // far.
    if (count <= 0) break;
    answer.append(buffer.data(), static_cast<std::size_t>(count));
  }
  return answer;
}

Drippers::Drippers(int port, unsigned count) {
  using namespace std::chrono_literals;
  for (unsigned i = 0; i < count; ++i) {
    connections.emplace_back(port);
    // A burst of connections overflows a short queue of them, and a dropped one is tried again only a second
    // later.
    std::this_thread::sleep_for(2ms);
  }
  // Started after the last connection is made, since the thread walks the vector without a lock.
  thread = std::thread([this] {
    for (std::string next = "GET /"; !isOver; next = "a") {
      for (RawConnection& connection : connections) connection.Send(next);
      std::this_thread::sleep_for(250ms);
    }
  });
}

Drippers::~Drippers() {
  // The flag is read between rounds, so the join can take about a quarter of a second. The sockets
  // close after it, when the members are destroyed.
  isOver = true;
  thread.join();
}

double GrowthWhileSending(std::span<RawConnection> connections, std::string_view piece, int count) {
  const double before = Resident::Now().nowMB;
  // Starting from `before` keeps the result from falling below 0 when memory shrinks.
  double most = before;
  std::vector<bool> isSending(connections.size(), true);
  for (int sent = 0; sent < count && std::ranges::count(isSending, true) > 0; ++sent) {
    for (std::size_t i = 0; i < connections.size(); ++i) {
      // Once false, an entry stays false, and that connection is neither polled nor written to
      // again.
      isSending[i] = isSending[i] && !connections[i].HasAnswer() && connections[i].Send(piece);
    }
    most = std::max(most, Resident::Now().nowMB);
  }
  return std::max(most, Resident::Now().nowMB) - before;
}

int StatusOf(std::string_view answer) {
  constexpr std::string_view start = "HTTP/1.1 ";
  int status = 0;
  // Parsing stops at the first character that is no digit, so "HTTP/1.1 404 Not Found" gives 404.
  if (answer.starts_with(start))
    std::from_chars(answer.data() + start.size(), answer.data() + answer.size(), status);
  return status;
}

std::string BodyOf(std::string_view answer) {
  const std::size_t end = answer.find("\r\n\r\n");
  return end == answer.npos ? "" : std::string(answer.substr(end + 4));
}

}  // namespace rivetta
