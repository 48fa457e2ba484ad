#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

namespace rivetta::log {
namespace {

Sink currentSink;

std::string_view Prefix(Level level) {
  switch (level) {
    case Level::Warning: return "warning: ";
    case Level::Error: return "error: ";
    case Level::Info: break;
  }
  return "";
}

}  // namespace

void Write(Level level, std::string_view line) {
  if (currentSink) {
    currentSink(level, line);
  } else {
    std::fputs(fmt::format("{}{}\n", Prefix(level), line).c_str(), stderr);
  }
}

Redirection::Redirection(Sink sink) : previous(std::exchange(currentSink, std::move(sink))) {}

Redirection::~Redirection() { currentSink = std::move(previous); }

}  // namespace rivetta::log
