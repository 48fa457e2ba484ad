// The user's desktop, as far as the game needs it: its browser, and whether it has a network.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Signal.h"

namespace rivetta {

class Desktop {
 public:
  virtual ~Desktop() = default;

  // Hands the address to the system's opener, never to a shell. An empty address opens nothing. When nothing
  // can open it, a warning says so and `onFailure` runs: at once when the address begins with a hyphen or the
  // opener cannot be started, and from `HearFromOpeners` when it gives up.
  void OpenAddress(const std::string& address, Action onFailure = {});
  // Of a file on this machine, for `OpenAddress`.
  static std::string FileAddress(const std::filesystem::path& file);
  // Between frames, since an opener may take long. Answers whether any opener is still at work.
  bool HearFromOpeners();

  // Whether any network interface is up. Loopback counts, so that a local server can be reached offline.
  bool isNetworkAvailable() const;
  // Overrides the system's answer; none goes back to it.
  std::optional<bool> forcedNetworkAvailability;

  // The program that opens addresses, found on the path.
  std::string opener = "xdg-open";

 protected:
  // The last argument is the address.
  virtual void Launch(std::vector<std::string> command, Action onFailure);

 private:
  struct Opening {
    pid_t child = 0;
    std::string program;
    std::string address;
    Action onFailure;
  };

  std::vector<Opening> openings;
};

}  // namespace rivetta
