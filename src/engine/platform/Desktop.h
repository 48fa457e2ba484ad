// The user's desktop, as far as the game needs it: its browser, and whether it has a network.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace rivetta {

class Desktop {
 public:
  virtual ~Desktop() = default;

  // Hands the address to the browser, never to a shell. An empty address opens nothing.
  void OpenAddress(const std::string& address);

  // Whether any network interface is up. Loopback counts, so that a local server can be reached offline.
  bool isNetworkAvailable() const;
  // Overrides the system's answer; none goes back to it.
  std::optional<bool> forcedNetworkAvailability;

 protected:
  virtual void Launch(std::vector<std::string> command);

 private:
  std::vector<pid_t> children;
};

}  // namespace rivetta
