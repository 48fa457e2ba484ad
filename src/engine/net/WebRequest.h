// One transfer over http, https (with the certificate checked) or file. It moves only while it is polled and
// never waits for the network; destroying it aborts it. Any other kind of address fails without a connection.
// A server's answer longer than its query allows fails, with one warning, as soon as its length is known.
//
//   WebRequest request({.url = address});
//   while (!request.Poll()) co_await nextFrame;
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rivetta {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// In bytes, for a kind of request that names no limit of its own.
inline constexpr std::size_t defaultLargestAnswer = 1 << 20;

struct WebQuery {
  std::string url;
  // With one, the request is a POST.
  std::optional<std::string> body{};
  HttpHeaders headers{};
  // The request fails after this long without a byte, by the platform's clock.
  double patienceSeconds = 30;
  // In bytes: what this kind of request can need from a server.
  std::size_t largestAnswer = defaultLargestAnswer;
};

class WebRequest {
 public:
  explicit WebRequest(WebQuery query);
  ~WebRequest();

  // Moves the transfer on, and answers `isDone`.
  bool Poll();
  void Abort() { Fail("aborted"); }

  const std::string& url() const { return query.url; }
  bool isDone() const { return transfer == nullptr; }
  // Of the download, from 0 to 1.
  float progress() const { return progress_; }
  // A failed transfer, or an HTTP status of 300 and above.
  bool isError() const { return !error_.empty(); }
  const std::string& error() const { return error_; }
  // 0 when no server has answered.
  int status() const { return status_; }
  // All that has arrived, which may be no bytes even after a success.
  const std::string& body() const { return body_; }
  std::string TakeBody() { return std::move(body_); }

  static bool IsNetworkAddress(std::string_view url);
  // How many requests are under way in the whole program.
  static int activeCount();

 private:
  struct Transfer;

  void ReadFile();
  void Connect();
  void Receive();
  void Fail(std::string reason);
  void Refuse();

  WebQuery query;
  std::unique_ptr<Transfer> transfer;
  std::string body_;
  std::string error_;
  int status_ = 0;
  float progress_ = 0;
};

}  // namespace rivetta
