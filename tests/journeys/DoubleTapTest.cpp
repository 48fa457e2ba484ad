// A player who taps again, two or three times in quick succession, because the first tap seemed to do
// nothing, ends where one tap ends: what opened under the finger is not pressed by the taps that follow.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/input/InputHandler.h"
#include "editor/EditorJourney.h"
#include "journeys/economy/HomeJourney.h"
#include "journeys/level/Levels.h"
#include "meta/inventory/PlayerInventory.h"
#include "meta/lives/EnergyManager.h"
#include "meta/shop/CurrencyPurchaseDialog.h"
#include "meta/shop/cards/CurrencyPurchaseDialogCard.h"
#include "services/storage/NXPlayerSettings.h"
#include "support/CarJourney.h"

namespace rivetta {
namespace {

using namespace NXMatch3;

// What a player holds and sees: the wallet, lives, boosters and powerups, the layers that are shown and the
// stack of them.
std::string Holdings() {
  const WalletManager& wallet = NXPlayerSettings::instance().walletManager;
  PlayerInventory& inventory = PlayerInventory::instance();
  // The state is put into one line of text, so that two runs can be compared with == and a failure
  // shows what differs.
  std::string holdings = fmt::format(
      "coins {}, stars {}, cash {}, dollars {}, lives {}", wallet.CurrencyCount(CurrencyType::coins),
      wallet.CurrencyCount(CurrencyType::diamonds), wallet.CurrencyCount(CurrencyType::ruby),
      wallet.CurrencyCount(CurrencyType::nxdollars), EnergyManager::instance()->ownedPlayCoins());
  for (const BoosterType booster : {BoosterType::BombBooster, BoosterType::DiscoBooster,
                                    BoosterType::VerticalRocketBooster, BoosterType::SeekingMissle})
    holdings += fmt::format(", {} {}", EnumName(booster), inventory.OwnedCount(booster));
  for (const PowerupType powerup : {PowerupType::Hammer, PowerupType::PowerHammer})
    holdings += fmt::format(", {} {}", EnumName(powerup), inventory.OwnedCount(powerup));

  const NavigationManager& navigation = *NavigationManager::instance();
  holdings += "; shown:";
  for (const auto& [layer, isScreen] : navigation.objectsList) {
    // An entry may refer to a layer that is gone, so it is tested before its object is asked
    // anything.
    if (isScreen && layer && layer->activeInHierarchy()) holdings += " " + layer->name;
  }
  holdings += "; stack:";
  // A layer that is gone still gets a dash, so that the depth of the stack stays visible.
  for (const auto& [layer] : navigation.history()) holdings += " " + (layer ? layer->name : "-");
  return holdings;
}

// The first tap as a player makes it, on a spot that has come to rest; the others at the same point, each
// press `framesApart` after the one before, at once.
void TapAgainAndAgain(Journey& game, const Journey::Spot& spot, int taps, int framesApart) {
  game.Press(spot);
  // Read while the finger is down. The later taps go to this point and not to the spot, which may
  // have moved, closed or been covered by then.
  const Vec2 point = game.engine().input.pointerPosition();
  game.Release();
  for (int tap = 1; tap < taps; ++tap) {
    // A press and its release take two of the frames, so a gap of 3 leaves one step between them.
    // With a single tap the loop does not run, and a gap of 0 is never used here.
    game.Step(framesApart - 2);
    game.Tap(point);
  }
}

// Brings a new game up to its first tap, and names where that goes.
template <class Game>
using UpToTheTap = std::function<Journey::Spot(Game&)>;

using PlayTaps = std::function<std::string(int taps, int framesApart)>;

// What else a row has to look at, after the holdings.
template <class Game>
using AlsoSeen = std::function<std::string(Game&)>;

// Turns the steps of one row into a function that can be played with different numbers of taps.
// Each call sets up a game of its own, brings it to the first tap, taps and reads the holdings
// while that game still exists. The steps must therefore lead to the same state each time, or the
// runs would differ for reasons other than the taps.
template <class Game>
PlayTaps Playing(UpToTheTap<Game> upToTheTap, GameSetup setup = {}, AlsoSeen<Game> alsoSeen = {}) {
  // The arguments are moved into the function that is returned, as it is called long after this
  // one has ended.
  return [upToTheTap = std::move(upToTheTap), setup = std::move(setup), alsoSeen = std::move(alsoSeen)](
             int taps, int framesApart) {
    Game game(setup);
    const Journey::Spot spot = upToTheTap(game);
    TapAgainAndAgain(game, spot, taps, framesApart);
    // Gives dialogs and movements that the taps set off time to finish before the state is read.
    game.StepSeconds(2);
    return Holdings() + (alsoSeen ? "; " + alsoSeen(game) : "");
  };
}

// The text names the row in a failure. The function plays it from a new game and returns what is
// compared.
struct DoubleTapCase {
  const char* firstTap;
  PlayTaps play;
};

// Each row, tapped two and three times at each of these gaps, ends as one tap does. A row whose journey
// cannot go on fails alone.
void ExpectTheSameAsOneTap(const std::vector<DoubleTapCase>& rows) {
  // A row plays seven games: one with a single tap to compare with, then two and three taps at
  // three gaps.
  for (const auto& [firstTap, play] : rows) {
    // Stands outside the try block, so that a failure added in the catch block still names its
    // row.
    SCOPED_TRACE(firstTap);
    try {
      const std::string oneTap = play(1, 0);
      for (const int taps : {2, 3}) {
        for (const int framesApart : {3, 6, 9}) {
          SCOPED_TRACE(fmt::format("{} taps, {} frames apart", taps, framesApart));
          EXPECT_EQ(play(taps, framesApart), oneTap);
        }
      }
    } catch (const std::exception& failure) {
      ADD_FAILURE() << failure.what();
    }
  }
}

// Finds a card by its product, since the cards' places depend on what the shop offers. A missing
// product throws, which ends the row that asked and not the whole test.
GameObject& ShopCard(Journey& game, std::string_view productId) {
  for (auto* card : game.WaitFor("CurrencyPurchaseDialog")
                        .GetComponentsInChildren<CurrencyPurchaseDialogCard>(Search::ActiveOnly)) {
    if (card->product->productID == productId) return card->gameObject();
  }
  throw std::runtime_error(fmt::format("The shop has no card for {}", productId));
}

TEST(DoubleTap, OnTheHomeScreenAndItsDialogsEndsAsOneTap) {
  using Home = UpToTheTap<HomeJourney>;
  // The rows start from taps that open, close or change something under the finger. A tap that
  // goes through would then show as coins spent, lives or boosters changed, or another layer on
  // the stack.
  ExpectTheSameAsOneTap({
      {"Refill in the out-of-lives dialog, over the pre-game dialog's Play",
       Playing(Home([](HomeJourney& game) {
         // Without lives, Play brings up the out-of-lives dialog. The 500 coins let Refill
         // succeed, so the pre-game dialog's Play is uncovered beneath the finger.
         EnergyManager::instance()->SetOwnedPlayCoins(0);
         HomeJourney::SetCoins(500);
         game.Tap("Home/Play");
         game.Tap("PreGameDialog/Play");
         return "OutOfLivesDialog/Refill";
       }))},
      {"Refill without the coins for it, over a card of the shop", Playing(Home([](HomeJourney& game) {
         EnergyManager::instance()->SetOwnedPlayCoins(0);
         // With no coins, Refill leads to the shop instead, and the next tap would land on
         // something for sale.
         HomeJourney::SetCoins(0);
         game.Tap("Home/Play");
         game.Tap("PreGameDialog/Play");
         return "OutOfLivesDialog/Refill";
       }))},
      {"Shop, over a card of the shop", Playing(Home([](HomeJourney&) { return "Home/Shop"; }))},
      {"A booster that none are owned of, over a card of the shop", Playing(Home([](HomeJourney& game) {
         PlayerInventory::instance().SetOwned(BoosterType::BombBooster, 0);
         game.Tap("Home/Play");
         return "PreGameDialog/BombBooster";
       }))},
      {"Play on the home screen", Playing(Home([](HomeJourney&) { return "Home/Play"; }))},
      {"Play in the pre-game dialog", Playing(Home([](HomeJourney& game) {
         game.Tap("Home/Play");
         return "PreGameDialog/Play";
       }))},
      {"Close in the pre-game dialog", Playing(Home([](HomeJourney& game) {
         game.Tap("Home/Play");
         return "PreGameDialog/Close";
       }))},
      {"Close in the shop", Playing(Home([](HomeJourney& game) {
         game.Tap("Home/Shop");
         return "CurrencyPurchaseDialog/Close";
       }))},
      {"The lives badge", Playing(Home([](HomeJourney& game) {
         EnergyManager::instance()->SetOwnedPlayCoins(2);
         // The lives were set behind the screen's back, so it is refreshed before its badge is
         // tapped.
         game.Refresh();
         return "Home/Lives";
       }))},
      {"The win screen", Playing(Home([](HomeJourney& game) {
         game.Tap("Home/Play");
         game.WinStage();
         game.StepSeconds(1.5f);
         return "WinScreen/Tap";
       }))},
      {"Refill in the lives dialog, which turns into its Ok in place", Playing(Home([](HomeJourney& game) {
         EnergyManager::instance()->SetOwnedPlayCoins(2);
         HomeJourney::SetCoins(500);
         game.Refresh();
         game.Tap("Home/Lives");
         return "OutOfLivesDialog/Refill";
       }))},
      {"A card of the shop, with a store", Playing(Home([](HomeJourney& game) -> Journey::Spot {
                                                     game.Tap("Home/Shop");
                                                     game.StepSeconds(1);
                                                     // The return type is spelled out because a lambda
                                                     // would otherwise deduce a plain GameObject and try
                                                     // to copy the card.
                                                     return ShopCard(game, "coins_1000");
                                                   }),
                                                   HomeJourney::WithStore())},
  });
}

// A level with small fixed prices: one more move for 100 coins, and three hammers for 180. Its
// helpers bring the board to the points where the rows begin.
class InALevel : public LevelJourney {
 public:
  // The setup is taken because Playing passes one, but this journey uses its own replacements.
  explicit InALevel(const GameSetup&)
      : LevelJourney({.replacements = {{"BuyMovesPricesConfig",
                                        R"({"offers": [{"movesCount": 1, "price": {"cost": 100}}]})"},
                                       {"PowerupsDB", R"({"powerups": [{"type": "Hammer", "name": "Hammer",
                            "buyQuanitty": 3, "buyPrice": {"cost": 180}}]})"}}}) {}

  void Play(int moves) {
    // The goal of twelve greens stays open after a match of reds, so the level is not won by it.
    // The base class is named because this Play hides the one it calls.
    LevelJourney::Play(RedsAndBlues(moves, {Collect(ItemColor::Red, 3), Collect(ItemColor::Green, 12)}));
  }

  void RunOutOfMoves() {
    Play(1);
    // Spends the single move with a goal still open, which brings up the dialog.
    MatchReds(*this);
    WaitFor("OutOfMovesDialog");
  }

  void MakeAMove() {
    Play(20);
    MatchReds(*this);
    // The board must be at rest before a row goes on, so that falling pieces do not differ between
    // runs.
    WaitForRest();
  }
};

TEST(DoubleTap, InALevelEndsAsOneTap) {
  using Level = UpToTheTap<InALevel>;
  // Where coins matter, the rows set them above the price but below twice the price.
  ExpectTheSameAsOneTap({
      {"Give up", Playing(Level([](InALevel& game) {
         game.RunOutOfMoves();
         return "OutOfMovesDialog/GiveUp";
       }))},
      {"Buy moves", Playing(Level([](InALevel& game) {
         // Pays for the offer of 100 and leaves 50.
         LevelJourney::SetCoins(150);
         game.RunOutOfMoves();
         return "OutOfMovesDialog/Buy";
       }))},
      {"Leave", Playing(Level([](InALevel& game) {
         game.MakeAMove();
         game.Tap("Menu/Toggle");
         game.StepSeconds(0.5f);
         return "Menu/Exit";
       }))},
      {"Quit", Playing(Level([](InALevel& game) {
         game.MakeAMove();
         game.PressExit();
         return "ExitGameConfirmDialog/Quit";
       }))},
      {"Buy a powerup", Playing(Level([](InALevel& game) {
         // Pays for the pack of 180 and leaves 20.
         LevelJourney::SetCoins(200);
         // With none owned, a tap on the hammer offers to buy some. The rows that aim it own three
         // for the same reason.
         PlayerInventory::instance().SetOwned(PowerupType::Hammer, 0);
         game.Play(20);
         game.Tap("PowerupsPanel/Hammer");
         return "BuyPowerupDialog/Buy";
       }))},
      {"Aim a powerup", Playing(Level([](InALevel& game) {
         PlayerInventory::instance().SetOwned(PowerupType::Hammer, 3);
         game.Play(20);
         return "PowerupsPanel/Hammer";
       }))},
      {"Stop aiming a powerup", Playing(Level([](InALevel& game) {
         PlayerInventory::instance().SetOwned(PowerupType::Hammer, 3);
         game.Play(20);
         game.Tap("PowerupsPanel/Hammer");
         return "PowerupPlacement/Cancel";
       }))},
      {"The X of the question whether to leave, over the board",
       Playing(Level([](InALevel& game) {
                 game.MakeAMove();
                 game.Tap("Menu/Toggle");
                 game.StepSeconds(0.5f);
                 game.Tap("Menu/Exit");
                 return "ExitGameConfirmDialog/Close";
               }),
               {}, AlsoSeen<InALevel>([](InALevel& game) {
                 // A press that reaches the board need not change the holdings, so the frame of
                 // the board's last press is compared too. It is the same in all runs unless a
                 // later tap gets through, and -1 if there was no press.
                 const InputHandler::PointerData* last =
                     game.screen().inputHandler()->GetPointerData(Input::mouseId);
                 return fmt::format("the board last pressed in frame {}", last ? last->downFrame : -1);
               }))},
  });
}

TEST(DoubleTap, InTheRoomAndOnTheCarEndsAsOneTap) {
  using Car = UpToTheTap<CarJourney>;
  // The first two rows differ in the cash alone: with none the mechanic speaks up, and with 10 the
  // task can be paid for.
  ExpectTheSameAsOneTap({
      {"A car task without the cash for it, under which the mechanic says so",
       Playing(Car([](CarJourney& game) -> Journey::Spot {
         game.SetCash(0);
         game.OpenCarBefore("FrontWheel");
         game.Tap("AssembleCarScreen/Tasks");
         return game.TaskCard("Change the wheel");
       }))},
      {"A car task with the cash for it", Playing(Car([](CarJourney& game) -> Journey::Spot {
         game.SetCash(10);
         game.OpenCarBefore("FrontWheel");
         game.Tap("AssembleCarScreen/Tasks");
         return game.TaskCard("Change the wheel");
       }))},
      {"A room's marker", Playing(UpToTheTap<RoomJourney>([](RoomJourney& game) {
         game.ArriveOwning({"sofa", "floor"});
         return "wallsMarker/Buy";
       }))},
  });
}

// The editor paints from the pointer itself: a notice closed by a double tap paints nothing beneath it, and
// so writes nothing to the file that is open.
TEST(DoubleTap, OnTheLevelEditorsNoticeEndsAsOneTap) {
  // Written out by hand, as the holdings of a player say nothing about the editor. The number of
  // changes that can be undone, the saves logged and the notice take their place.
  const PlayTaps play = [](int taps, int framesApart) {
    NXMatch3::EditorJourney game;
    game.EditPlainBoard(9, 9);
    const auto saveAs = [&](const std::string& name) {
      game.Tap("Bar/Save");
      game.Tap("SaveListDialog/Name");
      game.Type(name);
      game.Tap("SaveListDialog/Ok");
    };
    // Saving under a good name first gives the editor an open file, to which a stray change could
    // be written.
    saveAs("named");
    // With a tool picked, a tap that gets through to the board has something to paint and so
    // leaves a change.
    game.Tap("Tools/Ice 1");
    // The error has to be announced before the save that causes it.
    game.log.ExpectError("is not the name of a file");
    saveAs("../x");
    game.WaitFor("MessageDialog/Ok");
    game.Settle();
    game.StepSeconds(0.5f);
    const std::optional<Vec2> ok = game.TouchPoint("MessageDialog/Ok");
    const Vec2 corner = game.Cell({0, 0}), otherCorner = game.Cell({8, 8});
    // If Ok did not lie over the board, later taps would have nothing to paint and the row would
    // prove nothing. The point is tested first, as it may be missing.
    EXPECT_TRUE(ok && Rect::Between(corner, otherCorner).Contains(*ok))
        << "the notice's Ok lies over the board";
    TapAgainAndAgain(game, "MessageDialog/Ok", taps, framesApart);
    game.StepSeconds(2);
    return fmt::format("changes {}, saves {}, notice shown {}", game.editor().state.undo.size(),
                       game.log.Count("SAVE ON"), game.IsShown("MessageDialog"));
  };
  ExpectTheSameAsOneTap({{"Ok of the notice that a name cannot be saved to, over a cell", play}});
}

// A tap that the player means, on what has been in view for a moment, counts at once: on a screen shown
// again, and on a dialog once it has come in.
TEST(DeliberateTap, CountsAtOnceOnWhatHasBeenInViewForAMoment) {
  // The first tap, and the time of the second after it, and its point unless it is that of the first.
  const auto tapThenTap = [](Journey& game, const Journey::Spot& first, float after,
                             std::optional<Vec2> second = {}) {
    game.Press(first);
    const Vec2 firstPoint = game.engine().input.pointerPosition();
    game.Release();
    // The time runs from press to press, so the two frames that the first tap took are subtracted.
    game.StepSeconds(after - 2 * frame::nominalSeconds);
    game.Tap(second.value_or(firstPoint));
    game.StepSeconds(1);
  };
  // The returned function keeps its own copy of the time, which ends with this call. It refers to
  // the tapping helper, which lasts until the end of the test.
  const auto playAfterTheSettings = [&](float after) {
    return [&tapThenTap, after] {
      RoomJourney game;
      game.ArriveOwning({"sofa"});
      game.Settle();
      // Measured before the settings cover the button, because the second tap needs the point at
      // once and cannot search for it then. If there is no such point, value throws and the row
      // fails.
      const Vec2 play = game.TouchPoint("Controls/Play").value();
      game.Tap("Controls/Settings");
      tapThenTap(game, "InGameSettingsScreen/Close", after, play);
      // The pre-game dialog is what Play opens, so its presence shows that the second tap counted.
      return game.IsShown("PreGameDialog");
    };
  };
  const struct {
    const char* what;
    std::function<bool()> tapCounted;
  } rows[] = {
      {"Play, 0.15 s after the settings were closed with their X", playAfterTheSettings(0.15f)},
      {"Play, 0.25 s after the settings were closed with their X", playAfterTheSettings(0.25f)},
      {"The mechanic's line, 0.45 s after the car task that brought it up, on the same spot",
       [&] {
         CarJourney game;
         game.SetCash(0);
         game.OpenCarBefore("FrontWheel");
         game.Tap("AssembleCarScreen/Tasks");
         // No second point is given, so both taps fall on the task's card, where the mechanic's
         // line has come up in between.
         tapThenTap(game, game.TaskCard("Change the wheel"), 0.45f);
         return game.IsShown("PreGameDialog");
       }},
  };
  for (const auto& [what, tapCounted] : rows) {
    SCOPED_TRACE(what);
    // A journey that cannot go on fails its own row, and the others still run.
    try {
      EXPECT_TRUE(tapCounted());
    } catch (const std::exception& failure) {
      ADD_FAILURE() << failure.what();
    }
  }
}

}  // namespace
}  // namespace rivetta
