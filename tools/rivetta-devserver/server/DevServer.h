// The stand-in for everything the game talks to: the backend, the analytics stream and the bundle folder. It
// listens on 127.0.0.1 only, on threads of its own, for as long as it exists, and misbehaves on request. What
// any one client can cost it is bounded: see `Limits`.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/data/Fields.h"
#include "engine/data/Json.h"

namespace rivetta::devserver {

enum class Fault {
  None,
  Delay,    // answers two seconds late
  Silence,  // does not answer while the fault lasts
  Stall,    // sends half of the body, and the rest once the fault is lifted
  CutOff,   // sends half of the body and hangs up
  Status500,
  Moved,       // a redirection that leads nowhere
  Garbage,     // status 200, with bytes that are neither a record, JSON nor a bundle
  Overloaded,  // the analytics stream rejects every second record
};
RIVETTA_ENUM_NAMES(Fault, None, Delay, Silence, Stall, CutOff, Status500, Moved, Garbage, Overloaded)

class DevServer {
 public:
  struct Limits {
    // A longer body is answered 413, and is not kept. Only a POST has one.
    std::size_t bodyBytes = std::size_t{4} << 20;
    // From the moment it is accepted, a connection has this long to send its whole request.
    std::chrono::milliseconds requestReading{5000};
    // A nonce lapses this long after it was given, or once this many newer ones given to the same client
    // address are outstanding. While `nonces` are outstanding in all, a new one is refused with 503.
    std::chrono::seconds nonceLifetime{300};
    std::size_t noncesPerAddress = 16;
    std::size_t nonces = 10000;
    // Requests are counted by path for this many paths, and past them only in the total.
    std::size_t countedPaths = 1000;
  };

  struct Options {
    // Holds the accounts, the saves and "analytics.jsonl". Its folder "vorlund_ab" is served as it stands.
    std::filesystem::path folder;
    // The game's settings file, for the keys and the identity pool.
    Json settings{};
    int port = 0;  // any free one
    // Hears of every request, without its query.
    std::function<void(const std::string& line)> report{};
    Limits limits{};
    // Ages the nonces.
    std::function<std::chrono::steady_clock::time_point()> clock = std::chrono::steady_clock::now;
  };

  // Throws when the folder or the port cannot be used.
  explicit DevServer(Options options);
  ~DevServer();

  int port() const;
  // Ends in "/".
  std::string url() const;

  // For the requests whose path contains `pathPart`, until the next call.
  void SetFault(Fault fault, std::string pathPart = "");
  // The requests that the fault holds now stay held until the next `SetFault`, and later ones are answered
  // as if there were none.
  void KeepOnlyHeld();
  // Gives these bytes for that path from now on, whatever is asked.
  void SetAnswer(const std::string& path, std::string body);
  // How many requests have had `pathPart` in their path; with none, how many there have been. Only the first
  // `Limits::countedPaths` paths are told apart.
  int RequestCount(const std::string& pathPart = "") const;

 private:
  class Listener;

  std::unique_ptr<Listener> listener;
};

}  // namespace rivetta::devserver
