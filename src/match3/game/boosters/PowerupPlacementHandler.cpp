/*
 * Turns the next press on the screen into a target for the chosen powerup. Show stores the
 * arguments and turns the mode on, Update watches for a press or a decided level, and OnPress
 * looks up the cell and pays for the powerup. Those outcomes go through Complete, which closes the
 * mode and hands the result to the callback. The strike itself is left to whoever receives that
 * callback.
 */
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
#include "meta/wallet/Exchange.h"

namespace rivetta::NXMatch3 {

void PowerupPlacementHandler::Show(InitArguments arguments) {
  initArguments = std::move(arguments);
  // Drops pointers from before the mode opened, which Update could otherwise read as the aim.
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
  // A kind without an entry in the list simply shows no container; the description is still set.
  if (shown != powerups.end()) NXUtil::Show(shown->container);
  NXUtil::ChangeText(descriptionLabel, initArguments.powerup->description);
}

void PowerupPlacementHandler::Hide() {
  if (Match3Game* game = initArguments.game) {
    game->tutorialHighlighter.Hide();
    // The board's own input is cleared as well, so a pointer held during aiming does not carry on
    // as a move.
    if (InputHandler* boardPointers = game->gameScreen->inputHandler()) boardPointers->Clear();
  }
  gameObject().SetActive(false);
  isActive = false;
}

void PowerupPlacementHandler::Update() {
  if (!isActive) return;
  if (!initArguments.game) return Hide();
  // A cascade may decide the level while the player aims. That board is not worth a hammer.
  const Match3Board& board = *initArguments.game->board;
  if (board.isEndConditionReached || board.isGameEnded) return Complete(nullptr);
  if (const auto* pointer = inputHandler->FirstDownPointer()) OnPress(pointer->position);
}

void PowerupPlacementHandler::OnPress(Vec2 screenPoint) {
  Match3Game& game = *initArguments.game;
  Slot* target = game.input->GetSlotFromMousePosition(screenPoint);
  if (!target) {
    Complete(nullptr);
  } else {
    // The powerup spent and the count of those used; one that could not be saved is not used.
    HammerBooster& powerup = *initArguments.powerup;
    // Both counts change inside one exchange, and its result decides whether the cell is passed
    // on.
    const bool isSpent = Exchange{
        .why = "a powerup spent", .changes = [&] {
          // Owned never drops below zero: 3 becomes 2, while 0 stays 0.
          powerup.SetOwnedCount(std::max<std::int64_t>(0, powerup.ownedCount() - 1));
          powerup.SetUsedCount(powerup.usedCount() + 1);
        }}.Make();
    game.gameScreen->RefreshPowerups();
    Complete(isSpent ? target : nullptr);
  }
  NXSoundSystem::Play(target ? SFXType::ButtonPress : SFXType::CancelPress);
}

void PowerupPlacementHandler::Complete(Slot* target) {
  // The mode is already off when the callback runs, but the arguments are still there for it to
  // read.
  Hide();
  Call(initArguments.onComplete,
       PlacementCompleteArguments{.powerup = initArguments.powerup, .targetSlot = target});
}

}  // namespace rivetta::NXMatch3
