/*
 * Hands addresses to an outside program and reports the failures later, without waiting for it.
 * `Launch` starts the program and notes it in `openings`; `HearFromOpeners` collects those that
 * have ended, and must be called again for as long as it returns true if their failures are to be
 * heard. A failure is logged, then passed to the caller's action.
 */
#include "engine/platform/Desktop.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/TextEncoding.h"

namespace rivetta {

namespace {

template <class... Args>
void GiveUp(const Action& onFailure, fmt::format_string<Args...> why, Args&&... args) {
  log::Warning(why, std::forward<Args>(args)...);
  Call(onFailure);
}

}  // namespace

void Desktop::OpenAddress(const std::string& address, Action onFailure) {
  if (address.empty()) return;
  // The opener would take a leading hyphen for an option.
  if (address.starts_with('-'))
    return GiveUp(onFailure, "Nothing can open {}: it begins with a hyphen", address);
  Launch({opener, address}, std::move(onFailure));
}

std::string Desktop::FileAddress(const std::filesystem::path& file) {
  std::string address = "file://";
  for (const auto& part : std::filesystem::absolute(file).relative_path())
    address += '/' + PercentEncode(part.string());
  return address;
}

void Desktop::Launch(std::vector<std::string> command, Action onFailure) {
  HearFromOpeners();

  std::vector<char*> arguments;
  // These point into the strings of `command`, which must stay unchanged until the program has
  // been started. The list has to end in a null pointer.
  for (std::string& argument : command) arguments.push_back(argument.data());
  arguments.push_back(nullptr);

  pid_t child = 0;
  // The error is the return value; `errno` is not where to look for it.
  if (const int error = posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ)) {
    return GiveUp(onFailure, "Nothing can open {}: {} cannot be started: {}", command.back(), command[0],
                  std::strerror(error));
  }
  openings.push_back({child, command[0], command.back(), std::move(onFailure)});
}

bool Desktop::HearFromOpeners() {
  // Told once the list is settled, since what they do may open another address.
  std::vector<std::pair<Opening, std::string>> failures;
  std::erase_if(openings, [&failures](Opening& opening) {
    int status = 0;
    const pid_t answer = waitpid(opening.child, &status, WNOHANG);
    // Still running, so it stays on the list. `WNOHANG` keeps the frame from waiting for it.
    if (answer == 0) return false;
    if (answer == opening.child && WIFEXITED(status) && WEXITSTATUS(status) != 0) {
      failures.emplace_back(std::move(opening), fmt::format("gave up with status {}", WEXITSTATUS(status)));
    } else if (answer == opening.child && WIFSIGNALED(status)) {
      failures.emplace_back(std::move(opening), fmt::format("was ended by signal {}", WTERMSIG(status)));
    }
    // Any other answer takes it off the list. One that exited with status 0, or that `waitpid` can
    // tell nothing about, goes without a report.
    return true;
  });
  for (const auto& [opening, how] : failures) {
    GiveUp(opening.onFailure, "Nothing could open {}: {} {}", opening.address, opening.program, how);
  }
  // Counts the openers that the actions above may have just started.
  return !openings.empty();
}

bool Desktop::isNetworkAvailable() const {
  // A forced answer wins over the system's.
  if (forcedNetworkAvailability) return *forcedNetworkAvailability;
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  bool isAnyUp = false;
  for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
    isAnyUp = isAnyUp || (entry->ifa_flags & IFF_UP) != 0;
  }
  // The list belongs to the caller of `getifaddrs`, so it is freed once the flags have been read.
  freeifaddrs(interfaces);
  return isAnyUp;
}

}  // namespace rivetta
