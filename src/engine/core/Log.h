// The game's log: plain lines, on standard error unless someone has taken them over.
//
// An error line means a defect or bad data; the test fixtures fail on one that they do not expect.
//
// Every line is one line, whatever it is given: control characters come out as escapes (`\n`, `\x1b`), and
// so do bytes that are not UTF-8, so a value from a server or a file cannot move the cursor, colour the
// terminal or forge a line of its own. A text value longer than `longestText` bytes is cut there, and says
// how long it was, unless it is marked `Whole`.
#pragma once

#include <fmt/core.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace rivetta::log {

enum class Level { Info, Warning, Error };

inline constexpr std::size_t longestText = 300;

// Standard error shows lines of this level and above: warnings, unless told otherwise. A sink hears all.
void ShowFrom(Level level);

// Whether a line of that level goes anywhere.
bool IsHeard(Level level);

void Write(Level level, std::string_view line);

// `text` with its control characters and broken UTF-8 written as escapes.
std::string Escaped(std::string_view text);

// A long text of the game's own making that is worth reading whole, such as a record that it is about to
// send: escaped like any other, but never cut.
struct Whole {
  std::string_view text;
};

namespace detail {

// A text value, cut to `longestText` bytes when it is longer.
struct Text {
  std::string_view text;
};

template <class T>
decltype(auto) Shown(const T& value) {
  if constexpr (std::is_same_v<T, Whole>) {
    return value.text;
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return Text{value};
  } else {
    return value;
  }
}

template <class... Args>
void Format(Level level, fmt::string_view format, const Args&... args) {
  if (!IsHeard(level)) return;
  const auto write = [&](const auto&... shown) {
    Write(level, fmt::vformat(format, fmt::make_format_args(shown...)));
  };
  write(Shown(args)...);
}

}  // namespace detail

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  detail::Format(Level::Info, format, args...);
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  detail::Format(Level::Warning, format, args...);
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  detail::Format(Level::Error, format, args...);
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

template <>
struct fmt::formatter<rivetta::log::detail::Text> : fmt::formatter<std::string_view> {
  fmt::format_context::iterator format(rivetta::log::detail::Text value, fmt::format_context& context) const;
};

template <>
struct fmt::formatter<rivetta::log::Whole> : fmt::formatter<std::string_view> {
  fmt::format_context::iterator format(rivetta::log::Whole value, fmt::format_context& context) const {
    return formatter<std::string_view>::format(value.text, context);
  }
};
