// Keeps ids, tokens and signatures out of the log.
#pragma once

#include <string>
#include <string_view>

namespace rivetta {

// Stands in a log line for a value that must not be there.
inline constexpr std::string_view maskedValue = "***";

// The address with the value of every parameter masked.
std::string MaskQuery(std::string_view url);
// A JSON text with every member of that name masked, at any depth. Any other text is masked whole.
std::string MaskMember(std::string_view json, std::string_view name);

}  // namespace rivetta
