// The steps round a stage that are the same on both home screens. What a win pays in stars, and what the
// screen does once it is back, is for each of them to decide.
#pragma once

#include <functional>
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
// boosters that the player picked. Those given for free only count as used. One exchange with the stage's
// count of plays.
void PayForStart(const NXMatch3::GameStartedParams& started);

// Ending

// The balances before the reward, the base coins and the game. The caller adds its callback and its widgets.
std::shared_ptr<WinScreen::InitArguments> NewWinArguments(const NXMatch3::GameCompleteParams& result,
                                                          CurrencyType stars);
// What a first win pays beside its coins, given once the win sequence has added those up. It may amend what
// the win screen shows.
using FirstWinPay = std::function<SingleCurrencyPrice(WinScreen::InitArguments&)>;
// Pays the win as it counts: the stage passed, the coins of the win sequence, the life back and, on a first
// win, `firstWinPay`, all in one exchange. Then the win sequence plays, and the win screen shows what was
// paid, with the menu's music.
void Win(const NXMatch3::GameCompleteParams& result, std::shared_ptr<WinScreen::InitArguments> arguments,
         const FirstWinPay& firstWinPay);

// Both pop the level screen, and put nothing over a screen that `home` gave way to as it came back.

// Goes on to a gift or a rating prompt that is due. True when it shows neither.
bool LeaveWonLevel(const Component& home);
// Records the loss and gives the life back if no move was played, in one exchange. True when the stage
// should be offered again.
bool LeaveLostLevel(const NXMatch3::GameCompleteParams& result, const Component& home);

// The developers' settings screen in a debug configuration, otherwise the players'.
void OpenSettings();

}  // namespace StageFlow
}  // namespace rivetta
