#include "match3/game/Match3GameStarter.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "match3/game/Match3Game.h"

namespace rivetta::NXMatch3 {

Match3Game& Match3GameStarter::CreateGame() {
  Match3Game& game = Instantiate(*gameTemplate, parent);
  game.gameObject().SetActive(true);
  createdObjects.emplace_back(game.gameObject());
  return game;
}

// The list keeps its entries, which read null once their objects are gone.
void Match3GameStarter::DestroyCreatedObjects() {
  for (GameObject* object : createdObjects) {
    // Destruction waits for the end of the frame, and by then the screen may hold another stage.
    if (object) object->SetActive(false);
    Destroy(object);
  }
}

void Match3GameStarter::GoToMainScene() { World::current().LoadScene("Splash", LoadMode::Single); }

}  // namespace rivetta::NXMatch3
