#include "rivetta-devserver/server/GuardedServer.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <string_view>
#include <utility>

namespace rivetta::devserver {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// The request line and the headers. Each header costs far more to keep than its bytes, so they get far less
// room than a body.
constexpr std::size_t headerBytes = std::size_t{64} << 10;
// Besides its body, a request has its request line, headers and the framing of chunks.
constexpr std::size_t framingBytes = std::size_t{1} << 20;
// After refusing a body, the server goes on reading it while it keeps coming, so that the client sees the
// answer rather than a reset connection.
constexpr milliseconds lingering{100};

// When the connection that this worker serves was accepted.
thread_local Clock::time_point acceptedAt;

// The library's pool of workers, telling each task when its connection was accepted.
class StampingPool final : public httplib::TaskQueue {
 public:
  StampingPool() : workers(CPPHTTPLIB_THREAD_POOL_COUNT) {}

  void enqueue(std::function<void()> task) override {
    workers.enqueue([task = std::move(task), accepted = Clock::now()] {
      acceptedAt = accepted;
      task();
    });
  }
  void shutdown() override { workers.shutdown(); }

 private:
  httplib::ThreadPool workers;
};

template <class Call>
auto Retried(Call call) {
  auto result = call();
  while (result < 0 && errno == EINTR) result = call();
  return result;
}

bool Awaits(int socket, short event, milliseconds wait) {
  pollfd polled{.fd = socket, .events = event, .revents = 0};
  const auto count = static_cast<int>(std::max<milliseconds::rep>(wait.count(), 0));
  return Retried([&] { return poll(&polled, 1, count); }) > 0;
}

void DescribeAddress(const sockaddr_storage& address, std::string& ip, int& port) {
  std::array<char, INET6_ADDRSTRLEN> text{};
  const void* bytes = nullptr;
  if (address.ss_family == AF_INET) {
    const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
    bytes = &v4.sin_addr;
    port = ntohs(v4.sin_port);
  } else if (address.ss_family == AF_INET6) {
    const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
    bytes = &v6.sin6_addr;
    port = ntohs(v6.sin6_port);
  }
  if (bytes && inet_ntop(address.ss_family, bytes, text.data(), text.size())) ip = text.data();
}

// One connection, read until its deadline and then only as far as has arrived, and at most `readable` bytes,
// of which the request line and headers take at most `headerBytes`. Writing waits as the library's own does.
class DeadlineStream final : public httplib::Stream {
 public:
  DeadlineStream(int socket, Clock::time_point deadline, milliseconds writeWait, std::size_t readable)
      : socket_(socket), deadline(deadline), writeWait(writeWait), readable(readable) {}

  bool is_readable() const override { return next < end || Awaits(socket_, POLLIN, Remaining()); }
  bool is_writable() const override { return Awaits(socket_, POLLOUT, writeWait); }

  ssize_t read(char* bytes, std::size_t size) override {
    if (!isPastHeaders && headerRoom == 0) return -1;
    if (next == end) {
      const std::size_t wanted = std::min(buffer.size(), readable);
      if (wanted == 0 || !is_readable()) return -1;
      const ssize_t count = Retried([&] { return recv(socket_, buffer.data(), wanted, 0); });
      if (count <= 0) return count;
      readable -= static_cast<std::size_t>(count);
      next = 0;
      end = static_cast<std::size_t>(count);
    }
    const std::size_t given = isPastHeaders ? std::min(size, end - next) : GivenOfHeaders(size);
    std::copy_n(buffer.data() + next, given, bytes);
    next += given;
    return static_cast<ssize_t>(given);
  }

  ssize_t write(const char* bytes, std::size_t size) override {
    if (!is_writable()) return -1;
    return Retried([&] { return send(socket_, bytes, size, MSG_NOSIGNAL); });
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getpeername(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
      DescribeAddress(address, ip, port);
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
      DescribeAddress(address, ip, port);
  }
  socket_t socket() const override { return socket_; }

  // Reads and drops whatever the client goes on sending, until it pauses, stops or runs out of time.
  void Linger() {
    while (Awaits(socket_, POLLIN, std::min(lingering, Remaining())) &&
           Retried([&] { return recv(socket_, buffer.data(), buffer.size(), 0); }) > 0) {
    }
  }

 private:
  // How much of the buffer, at most `size`, belongs to the request line and headers and still fits in their
  // room; the blank line that ends them ends the count.
  std::size_t GivenOfHeaders(std::size_t size) {
    constexpr std::string_view blankLine = "\r\n\r\n";
    std::size_t given = 0;
    while (given < std::min(size, end - next) && headerRoom > 0 && !isPastHeaders) {
      const char byte = buffer[next + given++];
      --headerRoom;
      ending = byte == blankLine[ending] ? ending + 1 : (byte == '\r' ? 1 : 0);
      isPastHeaders = ending == blankLine.size();
    }
    return given;
  }

  milliseconds Remaining() const {
    return std::chrono::ceil<milliseconds>(std::max(deadline - Clock::now(), Clock::duration::zero()));
  }

  int socket_;
  Clock::time_point deadline;
  milliseconds writeWait;
  std::size_t readable;
  std::array<char, 4096> buffer{};
  std::size_t next = 0, end = 0;
  std::size_t headerRoom = headerBytes;
  // How much of the blank line that ends the headers has passed.
  std::size_t ending = 0;
  bool isPastHeaders = false;
};

}  // namespace

GuardedServer::GuardedServer(Limits limits, Handler handler, Refusal refusal)
    : limits(limits), handler(std::move(handler)), refusal(std::move(refusal)) {
  new_task_queue = [] { return new StampingPool; };
  set_expect_100_continue_handler([this](const httplib::Request& request, httplib::Response& response) {
    return RefusesBody(request, response) ? response.status : 100;
  });
  set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
    return RefusesBody(request, response) ? HandlerResponse::Handled : HandlerResponse::Unhandled;
  });
  Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
    this->handler(request, {}, response);
  });
  Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                    const httplib::ContentReader& reader) { ReadBody(request, response, reader); });
}

bool GuardedServer::process_and_close_socket(socket_t socket) {
  const auto writeWait =
      std::chrono::seconds(write_timeout_sec_) + std::chrono::microseconds(write_timeout_usec_);
  DeadlineStream stream(socket, acceptedAt + limits.requestReading,
                        std::chrono::duration_cast<milliseconds>(writeWait),
                        limits.bodyBytes + std::min(headerBytes + framingBytes, SIZE_MAX - limits.bodyBytes));
  bool isClosed = false;
  const bool isAnswered = svr_sock_ != INVALID_SOCKET && process_request(stream, true, isClosed, nullptr);
  shutdown(socket, SHUT_WR);
  stream.Linger();
  close(socket);
  return isAnswered;
}

bool GuardedServer::RefusesBody(const httplib::Request& request, httplib::Response& response) const {
  const std::string declared = request.get_header_value("Content-Length");
  std::uint64_t length = 0;
  const bool isTooLong = std::from_chars(declared.data(), declared.data() + declared.size(), length).ec ==
                             std::errc::result_out_of_range ||
                         length > limits.bodyBytes;
  if (isTooLong) {
    RefuseAsTooLong(request, response);
  } else if (request.method != "POST" && (length > 0 || request.has_header("Transfer-Encoding"))) {
    Refuse(request, response, 413, "Only a POST has a body");
  } else if (request.is_multipart_form_data()) {
    Refuse(request, response, 400, "A body is not a form");
  } else {
    return false;
  }
  return true;
}

void GuardedServer::ReadBody(const httplib::Request& request, httplib::Response& response,
                             const httplib::ContentReader& reader) const {
  std::string body;
  bool isTooLong = false;
  const bool isRead = reader([&](const char* bytes, std::size_t size) {
    isTooLong = size > limits.bodyBytes - body.size();
    if (!isTooLong) body.append(bytes, size);
    return !isTooLong;
  });
  if (isTooLong) {
    RefuseAsTooLong(request, response);
  } else if (!isRead) {
    Refuse(request, response, 400, "The body is cut short or badly framed");
  } else {
    handler(request, std::move(body), response);
  }
}

void GuardedServer::RefuseAsTooLong(const httplib::Request& request, httplib::Response& response) const {
  Refuse(request, response, 413, fmt::format("A body has {} bytes at most", limits.bodyBytes));
}

void GuardedServer::Refuse(const httplib::Request& request, httplib::Response& response, int status,
                           const std::string& reason) const {
  response.status = status;
  response.set_content(reason, "text/plain");
  if (refusal) refusal(request, status);
}

}  // namespace rivetta::devserver
