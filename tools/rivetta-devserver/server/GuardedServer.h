// The HTTP server beneath the stand-in, made to hold against clients that mean it harm. Each connection
// carries one request and has a deadline, counted from the moment it is accepted, for sending all of it;
// after that the server takes only what has already arrived, so a client that sends a byte now and then
// cannot keep a worker. Only a POST may carry a body, and only up to a limit: a longer one is answered 413
// before it is read, or as soon as it passes the limit, so it never fills the server's memory. The request
// line and headers have far smaller limits of their own: as soon as the request line passes its limit it is
// answered 414, and headers past theirs 431. A chunked body whose framing breaks, such as with a chunk size
// that is not a hexadecimal number, is answered 400 as soon as the break arrives.
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

namespace rivetta::devserver {

class GuardedServer : public httplib::Server {
 public:
  struct Limits {
    std::size_t bodyBytes;
    std::chrono::milliseconds requestReading;
  };
  // Called on a worker's thread, for each request that has been read in full.
  using Handler = std::function<void(const httplib::Request&, std::string body, httplib::Response&)>;
  // Hears of each request that is refused for its body, with the status of the refusal.
  using Refusal = std::function<void(const httplib::Request&, int status)>;

  GuardedServer(Limits limits, Handler handler, Refusal refusal);

  // True once the server runs and its workers have started, from when it takes connections as they come.
  bool IsServing() const { return isServing; }

 private:
  bool process_and_close_socket(socket_t socket) override;
  bool RefusesBody(const httplib::Request& request, httplib::Response& response) const;
  void ReadBody(const httplib::Request& request, httplib::Response& response,
                const httplib::ContentReader& reader) const;
  void RefuseAsTooLong(const httplib::Request& request, httplib::Response& response) const;
  void Refuse(const httplib::Request& request, httplib::Response& response, int status,
              const std::string& reason) const;

  Limits limits;
  Handler handler;
  Refusal refusal;
  std::atomic<bool> isServing = false;
};

}  // namespace rivetta::devserver
