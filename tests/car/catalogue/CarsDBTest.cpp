/*
 * Checks the car catalogue: which cars it offers and in what order, how a car's scene is loaded
 * and the previous one let go, and whether the shipped data agrees with itself. Loading is a
 * routine that has to be stepped together with the game, which LoadToEnd does; the request it
 * returns then tells how the load ended.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "car/catalogue/CarLocation.h"
#include "car/catalogue/CarScene.h"
#include "car/catalogue/CarsDB.h"
#include "car/model/CarModel.h"
#include "car/model/CarModelPart.h"
#include "rooms/state/RoomsBackend.h"
#include "services/bundles/files/AssetBundle.h"
#include "support/HeadlessGame.h"

namespace rivetta {

namespace {

using Request = CarsDB::LoadCarRequest;

// Runs a load to its end, one game frame for each step, and notes the progress after each step if
// a list is given. The extra frame at the end lets destroyed objects go, which matters to tests
// that look at old handles.
std::shared_ptr<Request> LoadToEnd(HeadlessGame& game, CarsDB::Car& car,
                                   std::vector<float>* progress = nullptr) {
  const auto request = std::make_shared<Request>(car);
  for (Routine load = CarsDB::instance()->Load(request); load.Step(); game.Step()) {
    if (progress) progress->push_back(request->progress);
  }
  game.Step();
  return request;
}

TEST(CarsDB, PassesOverEditorOnlyCarsInEverythingButItsTotals) {
  // Prices of 1, 10 and 100 show which cars a sum holds: 111 includes the draft.
  HeadlessGame game{{.replacements = {{"CarsDB", R"({"carsList": [{"name": "A", "totalPrice": 1},
      {"name": "Draft", "isOnlyForEditor": true, "totalPrice": 10}, {"name": "B", "totalPrice": 100}]})"}}}};
  CarsDB& catalogue = *CarsDB::instance();
  const CarsDB::Car *a = catalogue.GetCar("A"), *b = catalogue.GetCar("B");
  EXPECT_EQ(catalogue.GetCar("Draft"), nullptr);
  EXPECT_EQ(catalogue.NextCar(a), b);
  EXPECT_EQ(catalogue.NextCar(b), nullptr);
  // The draft is not among the cars on offer, so the next one after it is the first.
  EXPECT_EQ(catalogue.NextCar(&catalogue.carsList[1]), a);
  EXPECT_EQ(catalogue.totalPriceForAllCars(), 111);

  // Indexes leave out the draft, so 1 is B, and those out of range are held to the ends: -3 gives
  // A and 7 gives B.
  for (const auto& [index, active] : {std::pair{-3, a}, {1, b}, {7, b}}) {
    RoomsBackend::instance().SetSelectedRoomIndex(index);
    EXPECT_EQ(catalogue.Active(), active) << index;
  }
  EXPECT_TRUE(a->isOpen() && b->isLocked());
  RoomsBackend::instance().GetRoom("A")->SetIsPassed(true);
  EXPECT_TRUE(b->isOpen());
}

TEST(CarsDB, LoadsEachShippedCarOfflineInPlaceOfTheOneBefore) {
  HeadlessGame game;
  Handle<CarScene> sceneBefore;
  Handle<CarLocation> locationBefore;
  for (CarsDB::Car* car : CarsDB::instance()->cars()) {
    std::vector<float> progress;
    const auto request = LoadToEnd(game, *car, &progress);
    ASSERT_TRUE(request->isDone && !request->isError) << car->name;
    EXPECT_THAT(progress, testing::IsSupersetOf({0.25f, 0.5f, 0.75f}));
    EXPECT_EQ(request->isLoadedFromAssetBundle, car->name == "Pickup");
    EXPECT_TRUE(car->sceneBehaviour->isPlayable() && car->carLocation);
    // Both handles point at the previous car, which must be gone by now; on the first pass they
    // are empty.
    EXPECT_FALSE(sceneBefore || locationBefore);
    sceneBefore = car->sceneBehaviour;
    locationBefore = car->carLocation;
  }
}

// The totals are written into the catalogue by hand, and what the campaign must pay for is counted from them.
TEST(CarsDB, TotalsEachShippedCarAtWhatItsPartsCostInEitherCurrency) {
  HeadlessGame game;
  for (CarsDB::Car* car : CarsDB::instance()->cars()) {
    ASSERT_FALSE(LoadToEnd(game, *car)->isError) << car->name;
    int price = 0, rubyPrice = 0;
    for (const CarModelPart* part : car->sceneBehaviour->carModel->parts) {
      // Parts that are there by default are not bought, so they are not in the totals.
      if (part->partInfo.isDefault) continue;
      price += part->partInfo.price;
      rubyPrice += part->partInfo.rubyPrice;
    }
    EXPECT_EQ(car->totalPrice, price) << car->name;
    EXPECT_EQ(car->totalPriceRuby, rubyPrice) << car->name;
  }
}

// Without a line of its own a part is praised with "Great job!", which is wrong for one the player did
// nothing for, such as the first part that a car shows by itself.
TEST(CarsDB, GivesEachPartOfAShippedCarALineOfItsOwn) {
  HeadlessGame game;
  for (CarsDB::Car* car : CarsDB::instance()->cars()) {
    ASSERT_FALSE(LoadToEnd(game, *car)->isError) << car->name;
    for (const CarModelPart* part : car->sceneBehaviour->carModel->parts) {
      if (part->partInfo.isDefault) continue;
      EXPECT_TRUE(part->partInfo.hasSomethingToSay()) << car->name << ": " << part->partInfo.displayName();
    }
  }
}

TEST(CarsDB, ReleasesADownloadedBundleThatHasNoSceneThatLoads) {
  struct Case {
    AssetBundle::Files files;
    bool loads;
  };
  HeadlessGame game;
  game.log.ExpectError("download/van.json");
  const auto file = game.folder.path / "van.bundle";
  CarsDB::Car& car = *CarsDB::instance()->Active();
  // With the scene name cleared, the car comes from its bundle, and a file URL needs no network.
  car.sceneName.clear();
  car.assetBundleURLAndroid = "file://" + file.string();

  // The row that loads comes first, so the failing row after it must also let go of a bundle and a
  // scene that are really there.
  for (const auto& [files, loads] :
       {Case{{{"van.json", R"({"objects": {}})"}}, true}, Case{{{"readme.txt", "No scene here"}}, false},
        Case{{{"van.json", "{"}}, false},
        Case{{{"van.json", R"({"objects": {"/": {"Wings": {}}}})"}}, false}}) {
    SCOPED_TRACE(files.begin()->second);
    FileSystem{}.Write(file, AssetBundle::Pack("download", files));
    const auto request = LoadToEnd(game, car);
    EXPECT_TRUE(request->isDone);
    EXPECT_EQ(request->isError, !loads);
    EXPECT_EQ(car.loadedAssetBundle != nullptr, loads);
    EXPECT_EQ(game.world().FindScene("van") != nullptr, loads);
  }
}

}  // namespace

}  // namespace rivetta
