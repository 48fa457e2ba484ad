#include "match3/game/boosters/PowerupPlacementHandler.h"

#include <algorithm>

#include "app/helpers/NXUtil.h"
#include "app/input/InputHandler.h"
#include "app/sound/NXSoundSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "match3/game/Match3Game.h"
#include "match3/game/boosters/HammerBooster.h"
#include "match3/game/input/PlayerInput.h"
#include "match3/model/board/TilesSlotsProvider.h"

namespace rivetta::NXMatch3 {

void PowerupPlacementHandler::Show(InitArguments arguments) {
  initArguments = std::move(arguments);
  inputHandler->Clear();
  gameObject().SetActive(true);
  isActive = true;

  Match3Game& game = *initArguments.game;
  LevelDefinitionTilesSlotsProvider wholeBoard(game.level);
  game.tutorialHighlighter.Show(wholeBoard);
  game.tutorialHighlighter.SetTutorialBackgroundActive(false);

  for (GameObject* widget : widgetsToHide) NXUtil::Hide(widget);
  const auto shown =
      std::ranges::find(powerups, initArguments.powerup->type, &PowerupDefinition::powerupType);
  if (shown != powerups.end()) NXUtil::Show(shown->container);
  NXUtil::ChangeText(descriptionLabel, initArguments.powerup->description);
}

void PowerupPlacementHandler::Hide() {
  if (Match3Game* game = initArguments.game) {
    game->tutorialHighlighter.Hide();
    if (InputHandler* boardPointers = game->gameScreen->inputHandler()) boardPointers->Clear();
  }
  gameObject().SetActive(false);
  isActive = false;
}

void PowerupPlacementHandler::Update() {
  if (!isActive) return;
  if (!initArguments.game) return Hide();
  if (const auto* pointer = inputHandler->FirstDownPointer()) OnPress(pointer->position);
}

// A board that has been won meanwhile, by a cascade, is not worth a hammer.
void PowerupPlacementHandler::OnPress(Vec2 screenPoint) {
  Match3Game& game = *initArguments.game;
  HammerBooster& powerup = *initArguments.powerup;
  Slot* target = game.board->isGameEnded ? nullptr : game.input->GetSlotFromMousePosition(screenPoint);
  if (target) {
    powerup.SetOwnedCount(std::max<std::int64_t>(0, powerup.ownedCount() - 1));
    game.gameScreen->RefreshPowerups();
  }
  Hide();
  Call(initArguments.onComplete, PlacementCompleteArguments{.powerup = &powerup, .targetSlot = target});
  NXSoundSystem::Play(target ? SFXType::ButtonPress : SFXType::CancelPress);
}

}  // namespace rivetta::NXMatch3
