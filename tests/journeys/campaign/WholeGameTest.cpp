// One player, from the terms to the last bolt, with nothing but what the stages pay.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/config/ConfigBase.h"
#include "app/startup/TermsGate.h"
#include "car/catalogue/CarsDB.h"
#include "engine/data/Records.h"
#include "engine/platform/AssetPath.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/Sprite.h"
#include "match3/model/level/Match3StagesDB.h"
#include "meta/rewards/MoneyPickupAnimation.h"
#include "rooms/catalogue/RoomsDB.h"
#include "support/CampaignJourney.h"

namespace rivetta {
namespace {

using NXMatch3::Match3StagesDB;

// A new install, by pointer input only: both screens are paid from one stage list, and the garage pays at
// least what the room does.
TEST(WholeGame, SixtyStagesPayForBothRoomsAndBothCars) {
  CampaignJourney game;
  ASSERT_TRUE(TermsGate::isAccepted());
  ASSERT_EQ(ConfigBase::instance().carPartsCurrencyType(), CurrencyType::diamonds);
  game.ComeToRest();
  ASSERT_EQ(Match3StagesDB::instance()->stages.size(), 60u);
  const int roomPay = MoneyPickupAnimation::settings().numberOfStars;
  const auto everythingIsBought = [] {
    return std::ranges::all_of(RoomsDB::instance()->rooms(),
                               [](const auto* room) { return room->isPassed(); }) &&
           std::ranges::all_of(CarsDB::instance()->cars(), [](const auto* car) { return car->isPassed(); });
  };
  // Every win buys something until there is nothing left to buy.
  std::vector<int> winsWithNothingToBuy;
  const auto noteWhetherBought = [&](int stage) {
    if (!game.hasBoughtSinceLastWin() && !everythingIsBought()) winsWithNothingToBuy.push_back(stage);
  };

  for (int stage = 1; stage <= 60; ++stage) {
    SCOPED_TRACE(stage);
    EXPECT_EQ(game.WinNextStage(), roomPay);
    while (game.Decorate()) {
    }

    // Some stages are started from the garage.
    game.GoThrough("Controls/Garage");
    while (game.Repair()) {
    }
    if (stage % 7 == 0) {
      noteWhetherBought(stage);
      ++stage;
      EXPECT_GE(game.WinNextStage(), roomPay) << "stage " << stage << ", from the garage";
      while (game.Repair()) {
      }
    }
    game.GoThrough("Controls/Home");
    while (game.Decorate()) {
    }
    noteWhetherBought(stage);

    if (stage % 9 == 0) {
      const int stars = game.stars(), coins = game.coins();
      game.Restart();
      game.EnterMainScene();
      game.ComeToRest();
      ASSERT_EQ(std::tuple(game.stagesPassed(), game.stars(), game.coins()), std::tuple(stage, stars, coins));
    }
  }

  for (const auto* room : RoomsDB::instance()->rooms()) EXPECT_TRUE(room->isPassed()) << room->name;
  for (const auto* car : CarsDB::instance()->cars()) EXPECT_TRUE(car->isPassed()) << car->name;
  EXPECT_THAT(winsWithNothingToBuy, testing::IsEmpty());
}

// A room pays the same for every stage; the garage pays that much or more.
TEST(WholeGame, TheLowerPayOfEveryStageCoversAllThereIsToBuyWithLittleLeftOver) {
  CampaignJourney game;
  int cost = CarsDB::instance()->totalPriceForAllCars();
  for (const auto* room : RoomsDB::instance()->rooms()) cost += room->totalStarsInRoom;
  const auto stages = static_cast<int>(Match3StagesDB::instance()->stages.size());
  const int income = game.stars() + stages * MoneyPickupAnimation::settings().numberOfStars;
  EXPECT_GE(income, cost);
  EXPECT_LE(income, cost + 3);
}

// The screens' own pictures are looked up as they are built, at every start, where a missing one is an error.
// These are the pictures and scenes that only the data names.
TEST(ShippedData, NamesOnlyPicturesAndScenesThatShip) {
  HeadlessGame game;
  std::vector<std::string> missing;
  std::function<void(const Json&, const std::string&)> lookForPictures = [&](const Json& json,
                                                                             const std::string& file) {
    if (const auto* members = json.object()) {
      for (const auto& [key, value] : *members) {
        const std::string* name = value.text();
        const bool namesPicture = key == "sprite" || key.ends_with("Sprite");
        if (namesPicture && name && !name->empty() && !Sprite::TryFind(*name))
          missing.push_back(file + ": " + *name);
        lookForPictures(value, file);
      }
    } else if (const auto* elements = json.array()) {
      for (const Json& element : *elements) lookForPictures(element, file);
    }
  };
  for (const auto& entry : std::filesystem::recursive_directory_iterator(AssetPath("config"))) {
    if (entry.path().extension() != ".json") continue;
    const std::string file = entry.path().lexically_relative(AssetPath()).string();
    lookForPictures(ParseJsonFile(FileSystem{}.Read(entry.path()), file), file);
  }
  for (const auto* car : CarsDB::instance()->cars()) {
    for (const std::string& scene : {car->sceneName, car->locationSceneName}) {
      if (!std::filesystem::exists(AssetPath("cars") / scene / "scene.json"))
        missing.push_back(car->name + ": " + scene);
    }
  }
  for (const auto* room : RoomsDB::instance()->rooms()) {
    const auto folder = room->sceneName.empty() ? AssetPath(room->assetBundleURLAndroid)
                                                : AssetPath("rooms") / room->sceneName;
    if (!std::filesystem::exists(folder)) missing.push_back(room->name + ": " + folder.string());
  }
  EXPECT_THAT(missing, testing::IsEmpty());
}

}  // namespace
}  // namespace rivetta
