#include "engine/platform/Desktop.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "engine/core/Log.h"

namespace rivetta {

void Desktop::OpenAddress(const std::string& address) {
  // The opener would take a leading hyphen for an option.
  if (address.empty() || address.starts_with('-')) return;
  Launch({"xdg-open", address});
}

void Desktop::Launch(std::vector<std::string> command) {
  std::erase_if(children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });

  std::vector<char*> arguments;
  for (std::string& argument : command) arguments.push_back(argument.data());
  arguments.push_back(nullptr);

  pid_t child = 0;
  if (const int error = posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ)) {
    log::Warning("Cannot start {}: {}", command[0], std::strerror(error));
    return;
  }
  children.push_back(child);
}

bool Desktop::isNetworkAvailable() const {
  if (forcedNetworkAvailability) return *forcedNetworkAvailability;
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  bool isAnyUp = false;
  for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
    isAnyUp = isAnyUp || (entry->ifa_flags & IFF_UP) != 0;
  }
  freeifaddrs(interfaces);
  return isAnyUp;
}

}  // namespace rivetta
