// The game's log: plain lines, on standard error unless someone has taken them over.
//
// An error line means a defect or bad data; the test fixtures fail on one that they do not expect.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace rivetta::log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

using Sink = std::function<void(Level, std::string_view line)>;

// Sends every line to a sink for as long as it lives. Redirections nest.
class Redirection {
 public:
  explicit Redirection(Sink sink);
  Redirection(const Redirection&) = delete;
  Redirection& operator=(const Redirection&) = delete;
  ~Redirection();

 private:
  Sink previous;
};

}  // namespace rivetta::log
