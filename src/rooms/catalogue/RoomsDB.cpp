/*
 * Answers which rooms can be played, and loads one at a time. LoadRoom first unloads what is
 * there, then steps a routine that takes the files from a folder or a downloaded bundle, reads
 * them a few per frame, and builds the scene once all are in. The caller follows this through the
 * shared request. Positions in the play order count playable rooms only, and UpdateData must have
 * run before a room is asked whether it is open.
 */
#include "rooms/catalogue/RoomsDB.h"

#include <algorithm>
#include <utility>

#include "engine/core/Lookup.h"
#include "engine/platform/AssetPath.h"
#include "engine/scene/World.h"
#include "rooms/format/RoomBuilder.h"
#include "rooms/state/RoomsBackend.h"
#include "services/bundles/AssetBundleDescription.h"
#include "services/bundles/files/BundleDownload.h"

namespace rivetta {
namespace {

using RequestPtr = std::shared_ptr<RoomsDB::LoadRoomRequest>;

// A picture is read with its header alone and decoded when first drawn, so a file costs a fraction of a
// millisecond, and a room of a hundred files takes three frames.
constexpr size_t filesPerFrame = 36;

// The room keeps the bundle until its next load.
RoomFiles FilesInBundle(Handle<AssetBundle> bundle) {
  return [bundle](const std::string& name) {
    std::optional<std::string> content = bundle ? bundle->Read(name) : std::nullopt;
    if (!content) throw DataError(name + ": it is not in the bundle");
    return std::move(*content);
  };
}

// The request is shared, so it outlives each pause. `files` points into the waiting caller, which
// must stay alive until this ends.
Routine DoDownload(RequestPtr request, RoomFiles* files) {
  const std::string& address = request->room->assetBundleURL();
  BundleDownload download(address);
  while (!download.Poll()) {
    request->progress = download.progress();
    co_await nextFrame;
  }
  if (download.isError()) throw DataError("its bundle could not be fetched");
  // Stored on the room so that DoUnloadRooms can find and release it.
  request->room->loadedAssetBundle = download.bundle();
  *files = FilesInBundle(download.bundle());
}

void OpenRoomScene(RoomsDB::Room& room, const LoadedRoom& loaded) {
  room.loadedSceneName = room.name;
  room.loadedScene = World::current().LoadScene(room.name, LoadMode::Additive, [&](Scene& scene) {
    GameObject& root = scene.AddRoot(room.name);
    // Hidden before anything is built under it, so the room does not show until someone activates
    // the root.
    root.SetActive(false);
    room.sceneBehaviour = BuildRoom(root, loaded);
  });
}

Routine DoLoadFromFiles(RequestPtr request) {
  RoomsDB::Room& room = *request->room;
  RoomFiles files = FilesInFolder(AssetPath("rooms") / room.sceneName);
  // Without a folder name the reader made above is of no use, and the download replaces it.
  if (room.sceneName.empty()) {
    Routine download = DoDownload(request, &files);
    co_await download;
  }

  const std::string fileName(RoomFile::builtName);
  RoomLoader loader(RoomFile::Parse(files(fileName), fileName), files);
  while (!loader.isDone()) {
    loader.LoadSome(filesPerFrame);
    request->progress = loader.progress();
    co_await nextFrame;
  }
  OpenRoomScene(room, loader.Finish());
}

// Answers false once the routine has ended, be it by an error.
bool StepLoad(Routine& load, RoomsDB::LoadRoomRequest& request) {
  try {
    return load.Step();
  } catch (const std::runtime_error& error) {
    log::Error("The room {} cannot be loaded: {}", request.room->name, error.what());
    request.isError = true;
    return false;
  }
}

}  // namespace

std::shared_ptr<RoomsBackend::RoomAccessor> RoomsDB::Room::roomAccessor() const {
  return RoomsBackend::instance().GetRoom(name);
}

bool RoomsDB::Room::isPassed() const { return roomAccessor()->isPassed(); }

const std::string& RoomsDB::Room::assetBundleURL() const {
  switch (AssetBundleDescription::NormalizedPlatform()) {
    case BundlePlatform::osx: return assetBundleURLOSX;
    case BundlePlatform::ios: return assetBundleURLIOS;
    default: return assetBundleURLAndroid;
  }
}

bool RoomsDB::Room::isOpen() const {
  const int index = rooms->IndexOf(this);
  // The first room is open, and so is one that is not in the playable list, whose index is -1. Any
  // other waits for the room before it to be passed.
  return index < 1 || rooms->rooms()[index - 1]->isPassed();
}

void RoomsDB::UpdateData() {
  for (Room& room : roomsList) room.rooms = this;
}

std::vector<RoomsDB::Room*> RoomsDB::rooms() {
  std::vector<Room*> playable;
  for (Room& room : roomsList) {
    if (!room.isOnlyForEditor && !room.remove) playable.push_back(&room);
  }
  return playable;
}

RoomsDB::Room& RoomsDB::ActiveRoom() {
  const std::vector<Room*> playable = rooms();
  // A saved index beyond the end gives the last room: with three rooms, 5 becomes 2. With no
  // playable room, at() throws.
  return *playable.at(
      Clamp(RoomsBackend::instance().selectedRoomIndex(), 0, static_cast<int>(playable.size()) - 1));
}

int RoomsDB::IndexOf(const Room* room) {
  const std::vector<Room*> playable = rooms();
  const auto found = std::ranges::find(playable, room);
  return found == playable.end() ? -1 : static_cast<int>(found - playable.begin());
}

RoomsDB::Room* RoomsDB::NextRoom(const Room* room) {
  const std::vector<Room*> playable = rooms();
  // For a room that cannot be played the index is -1, so this gives the first playable one.
  Room* const* next = ElementAt(playable, IndexOf(room) + 1);
  return next ? *next : nullptr;
}

Routine RoomsDB::LoadRoom(std::shared_ptr<LoadRoomRequest> request) {
  Routine unload = DoUnloadRooms();
  co_await unload;
  Routine load = DoLoadFromFiles(request);
  while (StepLoad(load, *request)) co_await nextFrame;
  // Set after a failure too, so whoever waits for it must also look at isError.
  request->isDone = true;
}

Routine RoomsDB::DoUnloadRooms() {
  for (Room& room : roomsList) {
    // Waits for the handle to become null before going on, and so no bundle is unloaded while a
    // scene from this list still stands.
    if (room.loadedScene) World::current().UnloadScene(*room.loadedScene);
    while (room.loadedScene) co_await nextFrame;
  }
  for (Room& room : roomsList) {
    if (room.loadedAssetBundle) room.loadedAssetBundle->Unload();
    room.loadedAssetBundle = {};
  }
}

}  // namespace rivetta
