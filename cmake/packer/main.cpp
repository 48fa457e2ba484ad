// The build's picture packer: rivetta-packer atlas|textures SOURCES RASTERS LISTING INDEX
//
// "atlas" packs the listed pictures into shared pages, apart from those named for other pages; "textures"
// gives each a page of its own. The pages are written beside the index, which engine/render/ArtIndex reads:
//   page "file" width height repeats lastMipLevel
//   sprite "name" x y width height density pixelsPerUnit pivotX pivotY left bottom right top
// A sprite lies on the page above it; x and y count page pixels from the top-left corner, and `density` is
// the number of page pixels to one pixel of the source.
#include <algorithm>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <span>
#include <sstream>
#include <string>

#include "Attributes.h"
#include "Bitmap.h"

namespace rivetta::packer {
namespace {

namespace fs = std::filesystem;

constexpr int svgDensity = 2;
constexpr int largestPage = 4096;
constexpr int allMipLevels = 12;
// Cells are aligned to, and padded by, one pixel of the last level, so no level mixes two sprites.
constexpr int lastAtlasMipLevel = 3;
constexpr int gutter = 1 << lastAtlasMipLevel;

struct Picture {
  std::string name;
  fs::path raster;
  int density;
  Attributes attributes;
  Bitmap bitmap;
  int x = 0;
  int y = 0;
};

int CellSize(int pixels) { return (pixels + 3 * gutter - 1) / gutter * gutter; }

std::vector<Picture> ReadPictures(const fs::path& sources, const fs::path& rasters, const fs::path& listing) {
  std::vector<Picture> pictures;
  std::ifstream lines(listing);
  for (std::string line; std::getline(lines, line);) {
    if (line.empty()) continue;
    const bool isSvg = line.ends_with(".svg");
    const fs::path raster = isSvg ? rasters / (line + ".png") : sources / line;
    pictures.push_back({fs::path(line).replace_extension(), raster, isSvg ? svgDensity : 1,
                        Attributes::Of(sources, line), Bitmap::Read(raster)});
  }
  return pictures;
}

class Index {
 public:
  explicit Index(fs::path file) : file(std::move(file)) {}

  std::string name() const { return file.stem(); }

  // Returns the file that the page's pixels belong in.
  fs::path AddPage(const Bitmap& page, bool repeats, int lastMipLevel) {
    const std::string pageName = name() + "-" + std::to_string(pageCount++) + ".png";
    text << "page " << std::quoted(pageName) << ' ' << page.width << ' ' << page.height << ' ' << repeats
         << ' ' << lastMipLevel << '\n';
    return file.parent_path() / pageName;
  }

  void AddSprite(const std::string& spriteName, const Picture& picture) {
    text << "sprite " << std::quoted(spriteName) << ' ' << picture.x << ' ' << picture.y << ' '
         << picture.bitmap.width << ' ' << picture.bitmap.height << ' ' << picture.density << ' '
         << picture.attributes.pixelsPerUnit;
    for (float value : picture.attributes.pivot) text << ' ' << value;
    for (float value : picture.attributes.border) text << ' ' << value;
    text << '\n';
  }

  void Write() const {
    if (!(std::ofstream(file) << text.str() << std::flush)) {
      throw std::runtime_error(file.string() + ": cannot be written");
    }
  }

 private:
  fs::path file;
  std::ostringstream text;
  int pageCount = 0;
};

int PageWidth(std::span<const Picture> pictures) {
  long area = 0;
  int widest = 0;
  for (const Picture& picture : pictures) {
    area += long{CellSize(picture.bitmap.width)} * CellSize(picture.bitmap.height);
    widest = std::max(widest, CellSize(picture.bitmap.width));
  }
  int width = 256;
  while (width < largestPage && (width < widest || long{width} * width < area)) width *= 2;
  return width;
}

// Drops pictures one by one onto the lowest stretch of the page's skyline that is wide enough, until one does
// not fit. Returns how many were placed, and the height that they take.
std::pair<size_t, int> Place(std::span<Picture> pictures, int pageWidth) {
  std::vector<int> skyline(pageWidth / gutter);
  size_t placed = 0;
  for (Picture& picture : pictures) {
    const int columns = CellSize(picture.bitmap.width) / gutter;
    int bestColumn = 0;
    int bestFloor = largestPage;
    for (int column = 0; column + columns <= std::ssize(skyline); ++column) {
      const int floor = std::ranges::max(std::span(skyline).subspan(column, columns));
      if (floor < bestFloor) std::tie(bestColumn, bestFloor) = std::pair(column, floor);
    }
    const int ceiling = bestFloor + CellSize(picture.bitmap.height);
    if (ceiling > largestPage) break;
    std::fill_n(skyline.begin() + bestColumn, columns, ceiling);
    picture.x = bestColumn * gutter + gutter;
    picture.y = bestFloor + gutter;
    ++placed;
  }
  return {placed, std::ranges::max(skyline)};
}

void PackPages(std::span<Picture> pictures, Index& index) {
  std::ranges::stable_sort(pictures, std::greater{}, [](const Picture& p) { return p.bitmap.height; });
  while (!pictures.empty()) {
    const int width = PageWidth(pictures);
    const auto [placed, height] = Place(pictures, width);
    if (placed == 0) throw std::runtime_error(pictures.front().name + ": too large for an atlas");
    Bitmap page(width, height);
    const fs::path pageFile = index.AddPage(page, false, lastAtlasMipLevel);
    for (const Picture& picture : pictures.first(placed)) {
      page.Paste(picture.bitmap, picture.x, picture.y, gutter);
      index.AddSprite(index.name() + "/" + picture.name, picture);
    }
    page.Write(pageFile);
    pictures = pictures.subspan(placed);
  }
}

// Those without a page name come first.
void PackAtlas(std::span<Picture> pictures, Index& index) {
  std::ranges::stable_sort(pictures, {}, [](const Picture& p) { return p.attributes.page; });
  while (!pictures.empty()) {
    const auto others = std::ranges::find_if(
        pictures, [&](const Picture& p) { return p.attributes.page != pictures.front().attributes.page; });
    const auto group = static_cast<size_t>(others - pictures.begin());
    PackPages(pictures.first(group), index);
    pictures = pictures.subspan(group);
  }
}

void CopyTextures(std::span<const Picture> pictures, Index& index) {
  for (const Picture& picture : pictures) {
    const int lastMipLevel = picture.attributes.hasMipmaps ? allMipLevels : 0;
    const fs::path pageFile = index.AddPage(picture.bitmap, picture.attributes.repeats, lastMipLevel);
    fs::copy_file(picture.raster, pageFile, fs::copy_options::overwrite_existing);
    index.AddSprite(picture.name, picture);
  }
}

}  // namespace
}  // namespace rivetta::packer

int main(int count, char** arguments) try {
  using namespace rivetta::packer;
  if (count != 6) throw std::runtime_error("usage: atlas|textures SOURCES RASTERS LISTING INDEX");
  std::vector<Picture> pictures = ReadPictures(arguments[2], arguments[3], arguments[4]);
  Index index(arguments[5]);
  if (std::string_view(arguments[1]) == "atlas") {
    PackAtlas(pictures, index);
  } else {
    CopyTextures(pictures, index);
  }
  index.Write();
  return 0;
} catch (const std::exception& error) {
  std::cerr << "rivetta-packer: " << error.what() << '\n';
  return 1;
}
