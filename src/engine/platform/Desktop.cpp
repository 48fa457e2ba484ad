#include "engine/platform/Desktop.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "engine/core/Log.h"
#include "engine/platform/TextEncoding.h"

namespace rivetta {

void Desktop::OpenAddress(const std::string& address) {
  if (address.empty()) return;
  // The opener would take a leading hyphen for an option.
  if (address.starts_with('-')) return log::Warning("Nothing can open {}: it begins with a hyphen", address);
  Launch({opener, address});
}

std::string Desktop::FileAddress(const std::filesystem::path& file) {
  std::string address = "file://";
  for (const auto& part : std::filesystem::absolute(file).relative_path())
    address += '/' + PercentEncode(part.string());
  return address;
}

void Desktop::Launch(std::vector<std::string> command) {
  HearFromOpeners();

  std::vector<char*> arguments;
  for (std::string& argument : command) arguments.push_back(argument.data());
  arguments.push_back(nullptr);

  pid_t child = 0;
  if (const int error = posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ)) {
    log::Warning("Nothing can open {}: {} cannot be started: {}", command.back(), command[0],
                 std::strerror(error));
    return;
  }
  openings.push_back({child, command[0], command.back()});
}

bool Desktop::HearFromOpeners() {
  std::erase_if(openings, [](const Opening& opening) {
    int status = 0;
    const pid_t answer = waitpid(opening.child, &status, WNOHANG);
    if (answer == 0) return false;
    if (answer == opening.child && WIFEXITED(status) && WEXITSTATUS(status) != 0) {
      log::Warning("Nothing could open {}: {} gave up with status {}", opening.address, opening.program,
                   WEXITSTATUS(status));
    } else if (answer == opening.child && WIFSIGNALED(status)) {
      log::Warning("Nothing could open {}: {} was ended by signal {}", opening.address, opening.program,
                   WTERMSIG(status));
    }
    return true;
  });
  return !openings.empty();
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
