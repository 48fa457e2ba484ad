/*
 * Decides whether a log line is heard, makes it printable and hands it to the installed sink or to
 * standard error. Write asks IsHeard first, so a dropped line costs no escaping, and does the
 * escaping before it takes the lock for delivery. The sink and the threshold are shared between
 * threads and are touched only under sinkMutex. The formatter at the end shortens long text values
 * earlier, while their line is still being composed.
 */
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <cstdio>
#include <mutex>
#include <utility>

namespace rivetta::log {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xc0) == 0x80; }

// Lines come from the saves' writer too. A sink may write to the log.
std::recursive_mutex sinkMutex;
// Empty means that lines go to standard error, and only then does leastShown count.
Sink currentSink;
Level leastShown = Level::Warning;

std::string_view Prefix(Level level) {
  switch (level) {
    case Level::Warning: return "warning: ";
    case Level::Error: return "error: ";
    case Level::Info: break;
  }
  return "";
}

// The length of the well-formed UTF-8 character at the start of `text`, or 0. An overlong form, a surrogate
// or a code point past U+10FFFF is not well-formed: some readers would take the first for a control
// character.
std::size_t CharacterLength(std::string_view text) {
  const auto byte = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  // Bytes 0x80 to 0xbf only continue a character, 0xc0 and 0xc1 could only begin overlong forms,
  // and 0xf5 upwards would pass U+10FFFF, so none of them may lead.
  const std::size_t length = lead < 0x80   ? 1
                             : lead < 0xc2 ? 0
                             : lead < 0xe0 ? 2
                             : lead < 0xf0 ? 3
                             : lead < 0xf5 ? 4
                                           : 0;
  if (length == 0 || length > text.size()) return 0;
  if (length == 1) return 1;
  // Only the second byte has limits that depend on the lead. After 0xe0 or 0xf0 the raised minimum
  // shuts out overlong forms, after 0xed the lowered maximum shuts out surrogates, and after 0xf4
  // it stops at U+10FFFF.
  const auto [lowest, highest] = lead == 0xe0   ? std::pair{0xa0, 0xbf}
                                 : lead == 0xed ? std::pair{0x80, 0x9f}
                                 : lead == 0xf0 ? std::pair{0x90, 0xbf}
                                 : lead == 0xf4 ? std::pair{0x80, 0x8f}
                                                : std::pair{0x80, 0xbf};
  if (byte(1) < lowest || byte(1) > highest) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (!IsContinuation(byte(i))) return 0;
  }
  return length;
}

void AppendEscapedByte(std::string& line, unsigned char byte) {
  switch (byte) {
    case '\n': line += "\\n"; return;
    case '\r': line += "\\r"; return;
    case '\t': line += "\\t"; return;
    default: line += fmt::format("\\x{:02x}", byte);
  }
}

}  // namespace

void ShowFrom(Level level) {
  const std::lock_guard lock(sinkMutex);
  leastShown = level;
}

bool IsHeard(Level level) {
  const std::lock_guard lock(sinkMutex);
  return currentSink || level >= leastShown;
}

std::string Escaped(std::string_view text) {
  std::string line;
  line.reserve(text.size());
  while (!text.empty()) {
    const auto first = static_cast<unsigned char>(text[0]);
    const std::size_t length = CharacterLength(text);
    // A broken sequence gives up one byte at a time, so a good character after it survives: 0xc3
    // followed by `A` becomes `\xc3A`.
    if (length == 0 || first < 0x20 || first == 0x7f) {
      AppendEscapedByte(line, first);
      text.remove_prefix(1);
      continue;
    }
    const auto second = static_cast<unsigned char>(length > 1 ? text[1] : 0);
    if (first == 0xc2 && second < 0xa0) {
      // The second set of control characters, which some terminals obey as they do the first.
      line += fmt::format("\\u{:04x}", second);
    } else {
      line += text.substr(0, length);
    }
    text.remove_prefix(length);
  }
  return line;
}

void Write(Level level, std::string_view line) {
  if (!IsHeard(level)) return;
  const std::string escaped = Escaped(line);
  // Held through the sink's call, so that lines do not mix and another thread cannot swap the sink
  // while it runs.
  const std::lock_guard lock(sinkMutex);
  if (currentSink) {
    currentSink(level, escaped);
  } else {
    std::fputs(fmt::format("{}{}\n", Prefix(level), escaped).c_str(), stderr);
  }
}

Redirection::Redirection(Sink sink) {
  const std::lock_guard lock(sinkMutex);
  // The displaced sink, perhaps an empty one, is kept for the destructor. Nested redirections must
  // therefore end in reverse order.
  previous = std::exchange(currentSink, std::move(sink));
}

Redirection::~Redirection() {
  const std::lock_guard lock(sinkMutex);
  currentSink = std::move(previous);
}

}  // namespace rivetta::log

fmt::format_context::iterator fmt::formatter<rivetta::log::detail::Text>::format(
    rivetta::log::detail::Text value, fmt::format_context& context) const {
  using rivetta::log::longestText;
  std::string_view text = value.text;
  if (text.size() <= longestText) return formatter<std::string_view>::format(text, context);
  // Cut between characters, not inside one.
  std::size_t end = longestText;
  while (end > 0 && rivetta::log::IsContinuation(static_cast<unsigned char>(text[end]))) --end;
  // With a three-byte character at bytes 299 to 301, byte 300 is a continuation, so the cut moves
  // back to 299.
  formatter<std::string_view>::format(text.substr(0, end), context);
  return fmt::format_to(context.out(), "… ({} bytes)", text.size());
}
