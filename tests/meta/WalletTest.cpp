/*
 * Checks the arithmetic of the wallet on balances held in a player model: adding stops at a
 * currency's cap, paying stops at zero, and neither may overflow an int. The fixture gives each
 * currency a different cap and counts how often the wallet calls its save callback. Tests write
 * balances straight into the model, past the wallet's limits, to reach states such as debt or a
 * balance above the cap.
 */
#include <gtest/gtest.h>

#include <limits>

#include "messages/save/PlayerModel.h"
#include "meta/wallet/WalletManager.h"
#include "support/HeadlessGame.h"

namespace rivetta {
namespace {

using enum CurrencyType;

constexpr int highest = std::numeric_limits<int>::max();
constexpr int lowest = std::numeric_limits<int>::min();

class Wallet : public testing::Test {
 protected:
  HeadlessGame game{
      {.overlays = {
           {"Config", R"({"coinsCap": 1000, "nxDollarsCap": 20, "tokensCap": 30, "nxRubyCap": 40})"}}}};
  ProtoModels::PlayerModel model;
  int saves = 0;
  // Declared after the model and the counter, since members are built in order and the wallet is
  // given both.
  WalletManager wallet{model, [this] { ++saves; }};
};

TEST_F(Wallet, EachCurrencyHasItsOwnBalanceAndCap) {
  // 5000 is above each cap, so a cap applied to the wrong currency shows up as a wrong number;
  // tokensCap is the one that limits diamonds.
  for (const CurrencyType currency : {coins, nxdollars, diamonds, ruby}) wallet.SetCurrency(currency, 5000);
  EXPECT_EQ((std::array{model.coins, model.norvaleDollars, model.diamonds, model.ruby}),
            (std::array{1000, 20, 30, 40}));
  EXPECT_EQ(saves, 4);
}

TEST_F(Wallet, AddingStopsAtTheCapAndNeverWraps) {
  // Debt is allowed: 10 - 30 gives -20. The sums with highest and lowest do not fit in an int and
  // must stop at the cap or at lowest. Adding 0 still pulls 5000 down to 1000.
  for (const auto& [balance, added, expected] : {std::tuple{980, 50, 1000},
                                                 {10, -30, -20},
                                                 {10, highest, 1000},
                                                 {-10, lowest, lowest},
                                                 {5000, 0, 1000}}) {
    model.coins = balance;
    wallet.AddCurrency(coins, added);
    EXPECT_EQ(model.coins, expected) << balance << " + " << added;
  }
}

// A price below zero is refused before it comes this far; should one come, it raises no balance past its cap.
TEST_F(Wallet, PayingStopsAtZeroAndNeverWrapsOrPassesTheCap) {
  // Unlike adding, paying leaves a balance that is already above the cap there: 5000 - 1 is 4999,
  // and a price of -1 keeps 5000 instead of raising it.
  for (const auto& [balance, price, expected] : {std::tuple{100, 30, 70},
                                                 {100, 250, 0},
                                                 {-10, highest, 0},
                                                 {10, lowest, 1000},
                                                 {5000, 1, 4999},
                                                 {5000, -1, 5000}}) {
    model.coins = balance;
    wallet.BuyItemCoins(price);
    EXPECT_EQ(model.coins, expected) << balance << " - " << price;
  }
  EXPECT_EQ(saves, 6);
}

TEST_F(Wallet, TellsWhatIsMissing) {
  model.coins = 10;
  model.ruby = -5;
  EXPECT_TRUE(wallet.CanBuyItemWithPrice({10, coins}));
  // With -5 in hand even a price of 0 is out of reach.
  EXPECT_TRUE(wallet.TooExpensive({0, ruby}));
  EXPECT_EQ(wallet.GetMissingAmmount({30, coins}), (SingleCurrencyPrice{20, coins}));
  // A negative result is what would be left over: 3 - 10 = -7.
  EXPECT_EQ(wallet.GetMissingAmmount({3, coins}).cost, -7);
  // highest - (-5) does not fit in an int, so the missing amount stops at highest.
  EXPECT_EQ(wallet.GetMissingAmmount({highest, ruby}), (SingleCurrencyPrice{highest, ruby}));
}

TEST_F(Wallet, AnUnknownCurrencyReadsAsDollarsAndChangesNothing) {
  const CurrencyType unknown{7};
  model.norvaleDollars = 12;
  wallet.BuyItem(5, unknown);
  EXPECT_EQ(saves, 0);
  // Adding saves even though no balance changes, while buying returned without a save.
  wallet.AddCurrency(unknown, 5);
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(wallet.CurrencyCount(unknown), 12);
}

}  // namespace
}  // namespace rivetta
