// Files that are small to download and huge to unpack, made on the spot: whatever they declare unpacks to
// zeros, and a few megabytes of them stand for hundreds.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace rivetta {

// A zip whose files hold this many zeros each, packed about 160 times smaller.
std::string ZipOfZeros(const std::vector<std::pair<std::string, std::size_t>>& files,
                       const std::string& comment = "bomb");

// A grey PNG of this size, all black: about a 160th of a byte a pixel.
std::string BlackPng(int width, int height);

// A glTF file whose textures, this many, each show the one picture, in a material of its own.
std::string GltfOfPictures(const std::string& picture, int textures);

}  // namespace rivetta
