// What an artist says about a picture, as data-* attributes. They are gathered from every defaults.txt on the
// way down to the picture, then from its root <svg> element, or from x.txt for x.png; later ones win.
// Lengths are in the picture's own pixels. An unknown attribute or a bad value throws, naming the file.
#pragma once

#include <array>
#include <filesystem>
#include <string>

namespace rivetta::packer {

struct Attributes {
  std::array<float, 2> pivot{0.5f, 0.5f};  // data-pivot="x y": 0..1 from the bottom-left corner
  std::array<float, 4> border{};           // data-border="all" or "left bottom right top"
  float pixelsPerUnit = 1;                 // data-ppu
  bool repeats = false;                    // data-wrap="repeat" or "clamp"; textures only
  bool hasMipmaps = true;                  // data-mipmaps="on" or "off"; textures only
  // data-page="name"; atlases only. Pictures of one name share pages that no other picture is on, so that a
  // screen that draws only a few of an atlas's pictures need not hold all of them.
  std::string page;

  static Attributes Of(const std::filesystem::path& folder, const std::filesystem::path& picture);
};

}  // namespace rivetta::packer
