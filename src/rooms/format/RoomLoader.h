// Reads a room's pictures and models, a file at a time so that a progress bar can move. It touches no scene.
// Whatever is wrong with a file throws a one-line `std::runtime_error`, and so does a picture with which the
// room's pictures would hold more than `Bitmap::largestTotalPixels`, before any of them is decoded.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/models/Model.h"
#include "rooms/format/RoomFile.h"

namespace rivetta {

// Gives the content of one of a room's files, by its name within the room.
using RoomFiles = std::function<std::string(const std::string& name)>;

// No name leads out of the folder.
RoomFiles FilesInFolder(std::filesystem::path folder);

struct LoadedRoom {
  RoomFile file;
  std::optional<Model> setupModel{};
  std::vector<Model> characterModels{};  // one for each of the file's characters
};

class RoomLoader {
 public:
  RoomLoader(RoomFile file, RoomFiles roomFiles);
  RoomLoader(const RoomLoader&) = delete;
  RoomLoader& operator=(const RoomLoader&) = delete;

  bool isDone() const { return stepsTaken == steps.size(); }
  float progress() const;
  void LoadSome(size_t fileCount);
  // Loads whatever is left, and hands the room over.
  LoadedRoom Finish();

 private:
  void QueuePicture(const std::string& name, SpritePtr& destination);
  void LoadSetup();
  void LoadCharacter(const RoomFile::Character& character);

  LoadedRoom room;
  RoomFiles files;
  std::vector<std::function<void()>> steps;
  size_t stepsTaken = 0;
  int64_t pictureSizes = 0;  // in pixels, of the pictures read so far
};

}  // namespace rivetta
