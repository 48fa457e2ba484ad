/*
 * Reads a room's record and then checks what the field types alone cannot express, stopping at the
 * first rule that is broken.
 */
#include "rooms/format/RoomFile.h"

#include <fmt/core.h>

#include "engine/data/Records.h"

namespace rivetta {
namespace {

constexpr int maxPictureSide = 4096;
constexpr int maxCoordinate = 1'000'000;

bool IsInRange(const GraphicsSceneConfig::VisualSprite& layer) {
  // One pass over all five numbers finds the extremes, and if these two are within the limits the
  // rest are too.
  const auto [least, most] = std::minmax({layer.left, layer.right, layer.top, layer.bottom, layer.depth});
  return least >= -maxCoordinate && most <= maxCoordinate;
}

}  // namespace

RoomFile RoomFile::Parse(std::string_view text, std::string_view fileName) {
  auto room = ParseRecord<RoomFile>(text, fileName);
  const auto require = [fileName](bool isSo, std::string_view field, std::string_view reason) {
    // The message names the file, then the field or object, then the reason.
    if (!isSo) throw DataError(fmt::format("{}: {}: {}", fileName, field, reason));
  };

  const auto [shorterSide, longerSide] = std::minmax(room.config.width, room.config.height);
  require(!room.name.empty(), "name", "a room needs one");
  // Checking the shorter side against zero and the longer against the maximum covers both: 1920 by
  // 0 fails the first test, 5000 by 100 the second.
  require(shorterSide > 0 && longerSide <= maxPictureSide, "config", "the picture's size is out of range");
  require(room.characters.empty() || room.setup, "characters", "they need a set-up");
  for (const auto& object : room.config.objects) {
    for (const ShapeGraphShape& line : object.dashLines) {
      require(line.points.size() == 4, object.name, "a dash line needs four points");
    }
  }
  for (const auto* variation : room.config.AllVariations()) {
    for (const auto& layer : variation->sprites)
      require(IsInRange(layer), layer.spriteName, "a number is out of range");
  }
  return room;
}

}  // namespace rivetta
