// Diagnostic lines, which reach the log only while the configuration is in debug mode.
#pragma once

#include <string>
#include <string_view>

namespace rivetta::NXDebug {

void Log(std::string_view text);
inline void DebugLog(std::string_view text) { Log(text); }
inline void DebugLog(int number) { Log(std::to_string(number)); }

}  // namespace rivetta::NXDebug
