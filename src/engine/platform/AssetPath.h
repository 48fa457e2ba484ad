// Where the files that ship with the game are: the folder "assets" beside the folder of the running program.
#pragma once

#include <filesystem>
#include <string_view>

namespace rivetta {

std::filesystem::path AssetPath(std::string_view relativePath = {});

}  // namespace rivetta
