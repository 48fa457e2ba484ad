#include "rivetta-devserver/server/GuardedServer.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

namespace rivetta::devserver {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// The request line and each header line, with its line end; the library refuses a longer one too.
constexpr std::size_t lineBytes = 8192;
// The request line and the headers together. Each header costs far more to keep than its bytes, so they get
// far less room than a body.
constexpr std::size_t headBytes = std::size_t{64} << 10;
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

// What the request line and headers came to, read up to the blank line that ends them.
enum class Head { Whole, Cut, HeadersCut, LineTooLong, HeadersTooLong };

// Follows the request line and headers a byte at a time, and tells where they end as the library sees it: at
// the first line after the request line that is only a line end, or at once after a request line that the
// library refuses unread for ending without a carriage return.
class HeadScan {
 public:
  std::optional<Head> Step(char byte) {
    if (++total > headBytes) return Head::HeadersTooLong;
    if (++line > lineBytes) return isRequestLine ? Head::LineTooLong : Head::HeadersTooLong;
    const bool endsWithReturn = previous == '\r';
    previous = byte;
    if (byte != '\n') return std::nullopt;
    if (isRequestLine ? !endsWithReturn : line == 2 && endsWithReturn) return Head::Whole;
    isRequestLine = false;
    line = 0;
    return std::nullopt;
  }

  // What the head came to when no more of it arrives: the library answers headers cut short, and nothing
  // to a request line cut short.
  Head Cut() const { return isRequestLine ? Head::Cut : Head::HeadersCut; }

 private:
  std::size_t total = 0;
  std::size_t line = 0;
  char previous = 0;
  bool isRequestLine = true;
};

std::optional<unsigned> HexDigit(char byte) {
  if (byte >= '0' && byte <= '9') return byte - '0';
  const char lowerCase = static_cast<char>(byte | 0x20);
  if (lowerCase >= 'a' && lowerCase <= 'f') return lowerCase - 'a' + 10;
  return std::nullopt;
}

// Follows the framing of a chunked body as the library reads it. The library reads a chunk's size as loosely
// as `strtoul` does, so that "-5" reads as a length near 2^64, and would wait for that much; here a size that
// is not hexadecimal or a chunk that does not end with a line end ends the body at once, and so does a chunk
// that would take the body past its limit.
class ChunkFraming {
 public:
  explicit ChunkFraming(std::uint64_t room) : room(room) {}

  // False once the framing is broken or the chunks pass the room. `bytes` are the body's next bytes.
  bool Follow(std::string_view bytes) {
    while (!bytes.empty() && !isBroken) {
      if (at == At::Data) {
        const std::size_t taken = static_cast<std::size_t>(std::min<std::uint64_t>(left, bytes.size()));
        bytes.remove_prefix(taken);
        left -= taken;
        room -= taken;
        if (left == 0) at = At::DataReturn;
      } else {
        isBroken = !Step(bytes.front());
        bytes.remove_prefix(1);
      }
    }
    return !isBroken;
  }
  bool IsTooLong() const { return isTooLong; }

 private:
  enum class At {
    Size,
    SizeDigits,
    SizeSpaces,
    Extension,
    SizeLineFeed,
    Data,
    DataReturn,
    DataLineFeed,
    Trailer
  };

  bool Step(char byte) {
    switch (at) {
      case At::Size: return AddDigit(byte);
      case At::SizeDigits:
      case At::SizeSpaces:
        if (byte == ';') return Go(At::Extension);
        if (byte == '\r') return Go(At::SizeLineFeed);
        if (byte == ' ' || byte == '\t') return Go(At::SizeSpaces);
        return at == At::SizeDigits && AddDigit(byte);
      case At::Extension: return byte == '\r' ? Go(At::SizeLineFeed) : byte != '\n';
      case At::SizeLineFeed: return byte == '\n' && Go(left == 0 ? At::Trailer : At::Data);
      case At::DataReturn: return byte == '\r' && Go(At::DataLineFeed);
      case At::DataLineFeed: return byte == '\n' && Go(At::Size);
      case At::Data:
      case At::Trailer: return true;
    }
    return false;
  }

  // A size starts from 0, as every chunk's data has been read to its end.
  bool AddDigit(char byte) {
    const std::optional<unsigned> digit = HexDigit(byte);
    if (!digit || left > (std::numeric_limits<std::uint64_t>::max() >> 4)) return false;
    left = left << 4 | *digit;
    isTooLong = left > room;
    return !isTooLong && Go(At::SizeDigits);
  }

  bool Go(At next) {
    at = next;
    return true;
  }

  At at = At::Size;
  std::uint64_t left = 0;  // of the size being read, or of the chunk's data
  std::uint64_t room;      // for the data of the chunks still to come
  bool isBroken = false;
  bool isTooLong = false;
};

// One connection, read until its deadline and then only as far as has arrived, and at most `readable` bytes.
// Its request line and headers are read before the library parses them. Writing waits as the library's own
// does.
class DeadlineStream final : public httplib::Stream {
 public:
  DeadlineStream(int socket, Clock::time_point deadline, milliseconds writeWait, std::size_t readable)
      : socket_(socket), deadline(deadline), writeWait(writeWait), readable(readable) {}

  bool is_readable() const override { return next < received.size() || Awaits(socket_, POLLIN, Remaining()); }
  bool is_writable() const override { return Awaits(socket_, POLLOUT, writeWait); }

  ssize_t read(char* bytes, std::size_t size) override {
    if (next == received.size()) {
      const ssize_t count = Receive();
      if (count <= 0) return count;
    }
    std::size_t given = std::min(size, received.size() - next);
    if (headLeft > 0) {
      given = std::min(given, headLeft);
      headLeft -= given;
    } else if (chunks && !chunks->Follow({received.data() + next, given})) {
      return -1;
    }
    std::copy_n(received.data() + next, given, bytes);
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

  // Reads the request line and headers, no further than their limits, before the library parses them. The
  // library would read a request line to its end before measuring it, and answers nothing once a stream cuts
  // it off.
  Head ReadHead() {
    HeadScan scan;
    for (std::size_t scanned = 0;; ++scanned) {
      if (scanned == received.size() && Receive() <= 0) return scan.Cut();
      if (const std::optional<Head> head = scan.Step(received[scanned])) {
        if (*head == Head::Whole) headLeft = scanned + 1;
        return *head;
      }
    }
  }

  // From now on the body comes in chunks, of `room` bytes in all at most, whose framing is checked as the
  // library reads it.
  void ExpectChunks(std::uint64_t room) { chunks.emplace(room); }
  bool AreChunksTooLong() const { return chunks && chunks->IsTooLong(); }

  // Sends an answer of our own, for a request that the library is not given.
  void Answer(int status, std::string_view phrase, std::string_view reason) {
    const std::string answer = fmt::format(
        "HTTP/1.1 {} {}\r\nConnection: close\r\nContent-Length: {}\r\nContent-Type: text/plain\r\n\r\n{}",
        status, phrase, reason.size(), reason);
    for (std::string_view left = answer; !left.empty();) {
      const ssize_t sent = write(left.data(), left.size());
      if (sent <= 0) return;
      left.remove_prefix(static_cast<std::size_t>(sent));
    }
  }

  // Reads and drops whatever the client goes on sending, until it pauses, stops or runs out of time.
  void Linger() {
    std::array<char, 4096> dropped{};
    while (Awaits(socket_, POLLIN, std::min(lingering, Remaining())) &&
           Retried([&] { return recv(socket_, dropped.data(), dropped.size(), 0); }) > 0) {
    }
  }

 private:
  // Adds what has arrived to what has been received and not yet handed on, waiting for it until the deadline.
  ssize_t Receive() {
    if (next == received.size()) {
      received.clear();
      next = 0;
    }
    const std::size_t wanted = std::min(receiving, readable);
    if (wanted == 0 || !Awaits(socket_, POLLIN, Remaining())) return -1;
    const std::size_t kept = received.size();
    received.resize(kept + wanted);
    const ssize_t count = Retried([&] { return recv(socket_, received.data() + kept, wanted, 0); });
    received.resize(kept + static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
    if (count > 0) readable -= static_cast<std::size_t>(count);
    return count;
  }

  milliseconds Remaining() const {
    return std::chrono::ceil<milliseconds>(std::max(deadline - Clock::now(), Clock::duration::zero()));
  }

  static constexpr std::size_t receiving = 4096;

  int socket_;
  Clock::time_point deadline;
  milliseconds writeWait;
  std::size_t readable;
  // Received and not yet handed on from `next`: the whole head at first, then what one receive brought.
  std::string received;
  std::size_t next = 0;
  // How much of what the library is still to read belongs to the request line and headers.
  std::size_t headLeft = 0;
  std::optional<ChunkFraming> chunks;
};

// As the library tells a chunked body: by the first such header, whatever its case.
bool IsChunked(const httplib::Request& request) {
  return std::ranges::equal(request.get_header_value("Transfer-Encoding"), std::string_view("chunked"),
                            [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// The stream of the connection that this worker serves.
thread_local DeadlineStream* served = nullptr;

}  // namespace

GuardedServer::GuardedServer(Limits limits, Handler handler, Refusal refusal)
    : limits(limits), handler(std::move(handler)), refusal(std::move(refusal)) {
  // The library has the system queue just 5 connections that wait to be taken, and one past them is tried
  // again only a second later; and it takes none until it has started its workers.
  new_task_queue = [this] {
    auto* pool = new StampingPool;
    ::listen(svr_sock_, SOMAXCONN);
    isServing = true;
    return pool;
  };
  set_expect_100_continue_handler([this](const httplib::Request& request, httplib::Response& response) {
    return RefusesBody(request, response) ? response.status : 100;
  });
  set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
    if (RefusesBody(request, response)) return HandlerResponse::Handled;
    if (IsChunked(request)) served->ExpectChunks(this->limits.bodyBytes);
    return HandlerResponse::Unhandled;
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
                        limits.bodyBytes + std::min(headBytes + framingBytes, SIZE_MAX - limits.bodyBytes));
  bool isAnswered = false;
  switch (stream.ReadHead()) {
    case Head::Whole: {
      served = &stream;
      bool isClosed = false;
      isAnswered = svr_sock_ != INVALID_SOCKET && process_request(stream, true, isClosed, nullptr);
      served = nullptr;
      break;
    }
    case Head::LineTooLong:
      stream.Answer(414, "URI Too Long", fmt::format("A request line has {} bytes at most", lineBytes));
      isAnswered = true;
      break;
    case Head::HeadersTooLong:
      stream.Answer(
          431, "Request Header Fields Too Large",
          fmt::format("A header line has {} bytes at most, and all of them {}", lineBytes, headBytes));
      isAnswered = true;
      break;
    case Head::HeadersCut:
      stream.Answer(400, "Bad Request", "The headers are cut short");
      isAnswered = true;
      break;
    case Head::Cut: break;
  }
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
  if (isTooLong || served->AreChunksTooLong()) {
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
