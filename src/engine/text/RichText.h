// Reads a UTF-8 text, and the tags that TextLayout.h lists, into symbols. Bad UTF-8 gives U+FFFD.
#pragma once

#include <string_view>
#include <vector>

#include "engine/text/TextLayout.h"

namespace rivetta {

std::vector<TextSymbol> ReadSymbols(std::string_view text, const TextStyle& style);

}  // namespace rivetta
