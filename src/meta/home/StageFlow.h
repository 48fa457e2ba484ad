// The steps round a stage that are the same on both home screens. What a win pays in stars, and what the
// screen does once it is back, is for each of them to decide.
#pragma once

#include <memory>

#include "engine/core/Signal.h"
#include "meta/wallet/CurrencyType.h"
#include "meta/win/WinScreen.h"

namespace rivetta {

class Component;

namespace NXMatch3 {
class Match3GameListener;
struct GameCompleteParams;
struct GameStartedParams;
struct Match3GameParams;
}  // namespace NXMatch3

namespace StageFlow {

// Lives

// False when they are full or free.
bool canRefillLives();
// The out-of-lives dialog, at the current stage's price. Either callback may be empty.
void OfferLives(Action onRefilled, Action onHide);
// The same, with one callback for all lives refilled and one for the first life.
void OfferLives(Action onAllLivesRefilled, Action onMinLivesAvailable, Action onHide);
void HideLivesOffer();

// Starting

// Fills in the current stage, its levels and the build-up boosters, and shows the level screen with its
// music.
void StartCurrentStage(std::shared_ptr<NXMatch3::Match3GameParams> params,
                       NXMatch3::Match3GameListener& listener);
// Spends a life unless lives are free, and notes on the run's parameters whether it did, and spends the
// boosters that the player picked. Those given for free only count as used.
void PayForStart(const NXMatch3::GameStartedParams& started);

// Ending

// Answers whether the stage had been passed before this result.
bool RecordResult(const NXMatch3::GameCompleteParams& result);

// The balances before the reward, the base coins and the game. The caller adds its callback and its widgets.
std::shared_ptr<WinScreen::InitArguments> NewWinArguments(const NXMatch3::GameCompleteParams& result,
                                                          CurrencyType stars);
// Gives the life back and plays the win sequence; then pays the coins, lets `addBonus` amend the arguments
// and shows the win screen with the menu's music.
void Celebrate(std::shared_ptr<WinScreen::InitArguments> arguments, Action addBonus = {});

// Both pop the level screen, and put nothing over a screen that `home` gave way to as it came back.

// Goes on to a gift or a rating prompt that is due. True when there was neither.
bool LeaveWonLevel(const Component& home);
// Gives the life back if no move was played. True when the stage should be offered again.
bool LeaveLostLevel(const NXMatch3::GameCompleteParams& result, const Component& home);

// The developers' settings screen in a debug configuration, otherwise the players'.
void OpenSettings();

}  // namespace StageFlow
}  // namespace rivetta
