/*
 * Plays through the experiments screen from the main scene and then restarts the game, so the
 * checks cover what outlives the session.
 */
#include <gtest/gtest.h>

#include "app/navigation/NavigationManager.h"
#include "app/runtime/NXUID.h"
#include "services/experiments/ExperimentsScreen.h"
#include "services/storage/NXPlayerSettings.h"
#include "support/Journey.h"

namespace rivetta {
namespace {

TEST(ExperimentsScreen, StartsTheGameOverUnderTheTestersName) {
  Journey game;
  game.EnterMainScene();
  NXPlayerSettings::instance().walletManager.SetCurrency(CurrencyType::coins, 5);
  // Five coins differ from the 100 expected later, so a kept balance would fail.
  const std::string oldId = NXUIDPrivate::InstallId();

  NavigationManager::Find<ExperimentsScreen>()->Show();
  game.Tap("ExperimentsScreen/Name");
  game.PressKey(Key::End);
  // Typed at the end, these letters complete the text already there to Youssef.
  game.Type("ssef");
  game.Screenshot("experiments");
  game.Tap("ExperimentsScreen/Start");
  game.WaitUntilGone("ExperimentsScreen");

  game.Restart();
  EXPECT_EQ(NXPlayerSettings::instance().GetName(), "Youssef");
  EXPECT_EQ(NXPlayerSettings::instance().model.coins, 100);
  EXPECT_NE(NXUIDPrivate::InstallId(), oldId);
}

}  // namespace
}  // namespace rivetta
