/*
 * Turns a room's description into a queue of closures, one for each picture or model to read, and
 * runs them in order as the caller asks. The constructor only queues; the reading happens in
 * `LoadSome` and `Finish`, so that is where a bad file throws. The closures hold `this` and
 * references into `room`, so the loader must stay where it is, and the lists inside `room.file`
 * must not be resized until the last step has run.
 */
#include "rooms/format/RoomLoader.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/models/Gltf.h"
#include "engine/platform/AssetPath.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/Bitmap.h"

namespace rivetta {
namespace {

// The lens may sit at any depth, so the whole subtree is searched.
bool HasLens(const Model::Node& node) { return node.lens || std::ranges::any_of(node.children, HasLens); }

}  // namespace

RoomFiles FilesInFolder(std::filesystem::path folder) {
  return [folder = std::move(folder)](const std::string& name) {
    // A name may have several steps, as in `faces/smile.png`. Each is tested before the join,
    // since joining an absolute path would drop `folder`.
    for (const auto& step : std::filesystem::path(name)) {
      if (!IsBareFileName(step.string())) throw DataError(name + ": the name leads out of its folder");
    }
    return FileSystem{}.Read(folder / name);
  };
}

RoomLoader::RoomLoader(RoomFile file, RoomFiles roomFiles)
    : room{std::move(file)}, files(std::move(roomFiles)) {
  for (GraphicsSceneConfig::Variation* variation : room.file.config.AllVariations()) {
    QueuePicture(variation->thumbnailName, variation->thumbnailSprite);
    for (auto& layer : variation->sprites) QueuePicture(layer.spritePath, layer.sprite);
  }
  if (room.file.setup) steps.emplace_back([this] { LoadSetup(); });
  for (const auto& character : room.file.characters) {
    steps.emplace_back([this, &character] { LoadCharacter(character); });
  }
}

float RoomLoader::progress() const {
  // An empty queue counts as done, which keeps 0 / 0 out of the division; 3 steps of 12 give 0.25.
  return isDone() ? 1 : static_cast<float>(stepsTaken) / static_cast<float>(steps.size());
}

void RoomLoader::LoadSome(size_t fileCount) {
  // The count moves on before the step runs, so a step that throws is not run again.
  for (; fileCount > 0 && !isDone(); --fileCount) steps[stepsTaken++]();
}

LoadedRoom RoomLoader::Finish() {
  LoadSome(steps.size());
  // Moves the member out, so this is for one call at the end.
  return std::move(room);
}

void RoomLoader::QueuePicture(const std::string& name, SpritePtr& destination) {
  if (name.empty()) return;
  steps.emplace_back([this, name, &destination] {
    // Rooms are drawn at about their own size, so smaller copies would only cost time.
    TexturePtr picture = Texture::FromEncoded(files(name), {.lastMipLevel = 0});
    if (!picture) throw DataError(name + ": it is not a picture");
    // Each layer decodes a picture of its own when first drawn, even of a file that another one shows.
    pictureSizes += int64_t{picture->width()} * picture->height();
    if (pictureSizes > Bitmap::largestTotalPixels) {
      throw DataError(fmt::format("{}: with it the room's pictures would take more than {} MB once decoded",
                                  name, Bitmap::largestTotalMegabytes));
    }
    destination = Sprite::FromTexture(std::move(picture));
  });
}

void RoomLoader::LoadSetup() {
  const std::string& name = room.file.setup->model;
  room.setupModel = ReadGltf(files(name), name);
  if (std::ranges::none_of(room.setupModel->roots, HasLens))
    throw DataError(name + ": the set-up has no camera");
}

void RoomLoader::LoadCharacter(const RoomFile::Character& character) {
  // These models come from the asset folder, not through `files`. The steps keep the order of the
  // file's list, so model i belongs to character i.
  room.characterModels.push_back(ReadGltf(FilesInFolder(AssetPath())(character.model), character.model));
}

}  // namespace rivetta
