/*
 * Checks how long accessors to saved room data stay usable. Later entries must not disturb one,
 * but a reload or reset replaces the models behind it, after which the holder has to ask for a
 * renewed accessor. The backend is shared, and changes reach a restarted game through Save.
 */
#include <gtest/gtest.h>

#include "rooms/state/RoomsBackend.h"
#include "services/storage/FileIOChanges.h"
#include "support/HeadlessGame.h"

namespace rivetta {

namespace {

TEST(RoomsBackend, AKeptAccessorSurvivesLaterEntriesAndItsWritesARestart) {
  HeadlessGame game;
  {
    const auto hall = RoomsBackend::instance().GetRoom("Hall");
    const auto sofa = hall->GetVisualObject("Sofa");
    // Enough new rooms and objects to make growing storage move its entries, which a kept accessor
    // has to survive.
    for (int i = 0; i < 20; ++i) {
      RoomsBackend::instance().GetRoom(std::to_string(i));
      hall->GetVisualObject(std::to_string(i));
    }
    EXPECT_EQ(RoomsBackend::instance().GetRoom("Hall")->GetVisualObject("Sofa"), sofa);
    sofa->visualObject().isOwned = true;
    sofa->Save();
  }
  game.Restart();
  const auto hall = RoomsBackend::instance().GetRoom("Hall");
  EXPECT_TRUE(hall->IsOwned("Sofa"));
  EXPECT_FALSE(hall->IsOwned("sofa"));
  // Sofa and the twenty numbered objects; asking about "sofa" added no entry.
  EXPECT_EQ(hall->visualObjects().size(), 21u);
}

TEST(RoomsBackend, AReloadOrAResetLeavesAccessorsToBeRenewed) {
  HeadlessGame game;
  RoomsBackend& backend = RoomsBackend::instance();
  backend.SetSelectedRoomIndex(9);
  const auto car = backend.GetRoom("Car");
  car->SetIsPassed(true);
  const auto paint = car->GetVariantGroup("Paint");
  paint->GetOrCreateProperty("Body");

  FileIOChanges::instance().ReloadModels();
  EXPECT_TRUE(car->needsToBeRenewed() && paint->needsToBeRenewed());
  // Writing through the outdated accessor does no harm but is lost: the renewed one still reads 0.
  paint->GetProperty("Body")->index = 3;
  const auto renewed = car->CreateRenewedAccessor();
  EXPECT_FALSE(renewed->needsToBeRenewed());
  EXPECT_TRUE(renewed->isPassed());
  EXPECT_EQ(renewed->GetVariantGroup("Paint")->GetProperty("Body")->index, 0);

  backend.Reset();
  EXPECT_TRUE(renewed->needsToBeRenewed());
  EXPECT_FALSE(renewed->CreateRenewedAccessor()->isPassed());
  // Reset clears the progress but keeps the selected room.
  EXPECT_EQ(backend.selectedRoomIndex(), 9);
}

}  // namespace

}  // namespace rivetta
