// A connection to a server on 127.0.0.1 that sends whatever bytes it is given, at whatever pace, as a
// careless or hostile client would, and reads the answer as it comes.
#pragma once

#include <atomic>
#include <chrono>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace rivetta {

class RawConnection {
 public:
  // Throws when nothing listens on the port. Comes from `from`, which may be any loopback address.
  explicit RawConnection(int port, const char* from = "127.0.0.1");
  RawConnection(RawConnection&& other) noexcept;
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;
  ~RawConnection();

  // False once the server has stopped reading.
  bool Send(std::string_view bytes);
  // Whether some of an answer, or the end of the connection, has arrived.
  bool HasAnswer() const;
  // Everything that arrives until the server ends the connection or `patience` has passed.
  std::string Answer(std::chrono::milliseconds patience);

 private:
  int socket = -1;
};

// Connections that each send "GET /" and then one byte more every quarter of a second, never ending their
// request line, until they are destroyed.
class Drippers {
 public:
  Drippers(int port, unsigned count);
  ~Drippers();

 private:
  std::vector<RawConnection> connections;
  std::atomic<bool> isOver = false;
  std::thread thread;
};

// Sends `piece` up to `count` times on each connection, one after another, stopping on each once an answer
// arrives or the server stops reading. Gives how much this process's resident memory grew meanwhile at most,
// in MB: the server under test runs in it.
double GrowthWhileSending(std::span<RawConnection> connections, std::string_view piece, int count);
inline double GrowthWhileSending(RawConnection& connection, std::string_view piece, int count) {
  return GrowthWhileSending(std::span(&connection, 1), piece, count);
}

// "HTTP/1.1 200 OK ..." gives 200; no answer gives 0.
int StatusOf(std::string_view answer);
// What follows the headers.
std::string BodyOf(std::string_view answer);

}  // namespace rivetta
