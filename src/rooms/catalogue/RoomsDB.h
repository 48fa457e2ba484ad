// The catalogue of rooms, in play order, and the loading of one of them at a time. Its entries stay where
// they are for the whole run.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/singletons/AssetSingleton.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "meta/gifts/Gift.h"
#include "rooms/state/RoomsBackend.h"

namespace rivetta {

class AssetBundle;
class DecoratingScene;
class Scene;

class RoomsDB : public AssetSingleton<RoomsDB> {
 public:
  struct Room {
    std::string name;       // its key in the save, which it shares with the cars
    std::string sceneName;  // a folder in assets/rooms; empty for a room that comes in a bundle
    std::string displayName;
    std::string description;
    bool getFromAssetBundleOnEditor = false;
    std::string assetBundleURLOSX, assetBundleURLAndroid, assetBundleURLIOS;
    SpritePtr cardSprite;
    GiftsDefinition giftDefinition;
    bool isOnlyForEditor = false;
    bool remove = false;
    int totalStarsInRoom = 0;
    std::string editorAssetPath;
    RIVETTA_FIELDS(name, sceneName, displayName, description, getFromAssetBundleOnEditor, assetBundleURLOSX,
                   assetBundleURLAndroid, assetBundleURLIOS, cardSprite, giftDefinition, isOnlyForEditor,
                   remove, totalStarsInRoom, editorAssetPath)

    RoomsDB* rooms = nullptr;
    // Both null unless it is loaded.
    Handle<Scene> loadedScene;
    Handle<DecoratingScene> sceneBehaviour;
    std::string loadedSceneName;  // that of the last load that got as far as the scene
    // The bundle that the room came in, kept until the next load.
    Handle<AssetBundle> loadedAssetBundle;

    bool isSceneLoaded() const { return static_cast<bool>(loadedScene); }
    // Asked anew each time, so that it follows a reload of the save.
    std::shared_ptr<RoomsBackend::RoomAccessor> roomAccessor() const;
    bool isPassed() const;
    bool isOpen() const;
    bool isLocked() const { return !isOpen(); }
    // Every platform but the two named has the Android one.
    const std::string& assetBundleURL() const;
  };

  struct LoadRoomRequest {
    explicit LoadRoomRequest(Room& room) : room(&room) {}

    Room* room;
    float progress = 0;  // of the download, and then again of the scene
    bool isDone = false;
    bool isError = false;
  };

  std::vector<Room> roomsList;
  RIVETTA_FIELDS(roomsList)

  void UpdateData() override;

  // Those that can be played; there must be at least one.
  std::vector<Room*> rooms();
  Room& ActiveRoom();
  // -1 for one that cannot be played.
  int IndexOf(const Room* room);
  // Null after the last.
  Room* NextRoom(const Room* room);

  // Unloads whichever room is loaded, with the bundles of every room, and loads the requested one with its
  // root hidden. A failure is logged.
  Routine LoadRoom(std::shared_ptr<LoadRoomRequest> request);

 private:
  Routine DoUnloadRooms();
};

}  // namespace rivetta
