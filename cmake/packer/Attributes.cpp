/*
 * Gathers a picture's attributes by laying one text file after another over the default values. Of
 * walks down the picture's path and calls Overlay at each step; Overlay cuts a file's text into
 * names and values, and Assign checks and stores them. They all write to one Attributes object, so
 * the order of the calls decides which value stands.
 */
#include "Attributes.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace rivetta::packer {
namespace {

// A file that does not exist reads as empty text, so defaults.txt and x.txt may be left out. Of an
// SVG only the first svg element's opening tag is kept, so data-* on the elements inside it has no
// effect.
std::string AttributeText(const std::filesystem::path& file) {
  std::ostringstream content;
  content << std::ifstream(file).rdbuf();
  std::string text = content.str();
  if (file.extension() != ".svg") return text;
  const size_t start = text.find("<svg");
  return start == std::string::npos ? "" : text.substr(start, text.find('>', start) - start);
}

bool Assign(Attributes& attributes, const std::string& name, const std::string& value) {
  std::istringstream stream(value);
  // The count of numbers helps to pick the case below: for a border, "8" sets all four sides to 8,
  // while "8 8" is refused.
  const std::vector<float> numbers{std::istream_iterator<float>(stream), {}};
  if (name == "pivot" && numbers.size() == 2) {
    std::ranges::copy(numbers, attributes.pivot.begin());
  } else if (name == "border" && numbers.size() == 4) {
    std::ranges::copy(numbers, attributes.border.begin());
  } else if (name == "border" && numbers.size() == 1) {
    attributes.border.fill(numbers[0]);
  } else if (name == "ppu" && numbers.size() == 1 && numbers[0] > 0) {
    attributes.pixelsPerUnit = numbers[0];
  } else if (name == "wrap" && (value == "repeat" || value == "clamp")) {
    attributes.repeats = value == "repeat";
  } else if (name == "mipmaps" && (value == "on" || value == "off")) {
    attributes.hasMipmaps = value == "on";
  } else if (name == "page" && !value.empty()) {
    attributes.page = value;
  } else {
    return false;
  }
  return true;
}

void Overlay(Attributes& attributes, const std::filesystem::path& file) {
  const std::string prefix = "data-";
  const std::string text = AttributeText(file);
  for (size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at + 1)) {
    std::istringstream rest(text.substr(at + prefix.size()));
    std::string name;
    std::string value;
    std::getline(rest, name, '=');
    // The character after the equals sign also ends the value, so single and double quotes both
    // work.
    const auto quote = static_cast<char>(rest.get());
    std::getline(rest, value, quote);
    if (!Assign(attributes, name, value)) {
      throw std::runtime_error(file.string() + ": cannot use " + prefix + name + "=\"" + value + "\"");
    }
  }
}

}  // namespace

Attributes Attributes::Of(const std::filesystem::path& folder, const std::filesystem::path& picture) {
  Attributes attributes;
  std::filesystem::path path = folder;
  // For ui/a.png this reads defaults.txt in the folder itself, then the one in ui; the call after
  // the loop reads ui/a.txt.
  for (const std::filesystem::path& step : picture) {
    Overlay(attributes, path / "defaults.txt");
    path /= step;
  }
  if (path.extension() != ".svg") path.replace_extension(".txt");
  Overlay(attributes, path);
  return attributes;
}

}  // namespace rivetta::packer
