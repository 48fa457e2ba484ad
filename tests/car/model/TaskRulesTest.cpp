/*
 * Checks which parts a car offers as tasks, which of its parts are visible, and what survives in
 * the save. Tests describe parts by their rules in JSON, buy some by name and compare the
 * resulting lists of names. Those lists are compared in order, and the order follows the one in
 * which the parts are declared.
 */
#include <gmock/gmock.h>

#include "rooms/state/RoomsBackend.h"
#include "support/HeadlessGame.h"
#include "support/TestCar.h"

namespace rivetta {
namespace {

using testing::ElementsAre;

TEST(CarTasks, UnlockByGroupAndByWhatMustComeFirst) {
  HeadlessGame game;
  const TestCar car{R"(
      "Car/Frame":  {"CarModelPart": {"partInfo": {"isDefault": true}}},
      "Car/Engine": {"CarModelPart": {"partInfo": {"groupIndex": 1}}},
      "Car/Hood":   {"CarModelPart": {"partInfo": {"groupIndex": 1, "mustBuildFirst": ["Engine", null]}}},
      "Car/Paint":  {"CarModelPart": {"partInfo": {"groupIndex": 2}}},
      "Car/Horn":   {"CarModelPart": {"partInfo": {"groupIndex": 5}}})"};
  const auto tasks = [&] { return NamesOf(car.model().AvailablePartsAsTasks()); };

  // Frame is owned from the start, so group 1 is open, though Hood still waits for Engine. Horn is
  // on offer because a group waits for the one numbered just before it, and group 4 has no parts.
  // Paint in group 2 has to wait for both parts of group 1.
  EXPECT_THAT(tasks(), ElementsAre("Engine", "Horn"));
  car.Buy("Engine");
  // The null entry in Hood's mustBuildFirst does not hold it back.
  EXPECT_THAT(tasks(), ElementsAre("Hood", "Horn"));
  car.Buy("Hood");
  EXPECT_THAT(tasks(), ElementsAre("Paint", "Horn"));

  const CarModel::ProgressState state = car.model().GetProgressState();
  // Engine and Hood are two of the four parts to be bought. Counting the default Frame would give
  // 3 of 5, or 0.6.
  EXPECT_EQ(state.progress(), 0.5f);
  EXPECT_EQ(state.Progress(3), 0);
  EXPECT_FALSE(state.isPassed());
  car.Buy("Paint");
  car.Buy("Horn");
  EXPECT_TRUE(car.model().GetProgressState().isPassed());
}

TEST(CarTasks, AHiddenDefaultPartIsNoTaskAndHoldsBackTheNextGroup) {
  HeadlessGame game;
  const TestCar car{R"(
      "Car/Secret": {"CarModelPart": {"partInfo": {"isDefault": true, "isHidden": true}}},
      "Car/Next":   {"CarModelPart": {"partInfo": {"groupIndex": 1}}})"};
  // Being hidden keeps Secret from counting as owned despite isDefault, so group 1 stays shut and
  // the list is empty although work remains.
  EXPECT_TRUE(car.model().AvailablePartsAsTasks().empty());
  car.Buy("Secret");
  EXPECT_THAT(NamesOf(car.model().AvailablePartsAsTasks()), ElementsAre("Next"));
}

TEST(CarParts, ShowAndHideOneAnother) {
  HeadlessGame game;
  const TestCar car{R"(
      "Car/Old":   {"CarModelPart": {"partInfo": {"isDefault": true, "hideWhenAnyActive": ["New"]}}},
      "Car/Rust":  {"CarModelPart": {"partInfo": {"isDefault": true, "hideWhenNotActive": ["Old"]}}},
      "Car/Shine": {"CarModelPart": {"partInfo": {"isDefault": true, "hideWhenAnyShowing": ["Rust"]}}},
      "Car/Crate": {"CarModelPart": {"partInfo": {"isDefault": true, "showOnlyWhenUnlocked": ["Late"]}}},
      "Car/Badge": {"CarModelPart": {"partInfo": {"isDefault": true, "showOnlyWhenActive": ["New", "Late"]}}},
      "Car/New":   {"CarModelPart": {}},
      "Car/Late":  {"CarModelPart": {"partInfo": {"mustBuildFirst": ["New"]}}})"};
  const auto shown = [&] {
    // Works on a copy, because erase_if would otherwise strip the hidden parts from the model's
    // own list.
    PartList parts = car.model().parts;
    std::erase_if(parts, [](CarModelPart* part) { return !part->gameObject().activeSelf(); });
    return NamesOf(parts);
  };

  EXPECT_THAT(shown(), ElementsAre("Old", "Rust"));
  car.Buy("New");
  // One purchase runs down a chain: New hides Old, Rust goes with Old, and Shine appears because
  // Rust is gone. Crate shows as soon as Late may be bought, whereas Badge waits until New and
  // Late are both active.
  EXPECT_THAT(shown(), ElementsAre("Shine", "Crate", "New"));
  car.Buy("Late");
  EXPECT_THAT(shown(), ElementsAre("Shine", "Crate", "Badge", "New", "Late"));
}

TEST(CarParts, AreKeptOverARestartAndFollowAReplacedSave) {
  HeadlessGame game;
  constexpr std::string_view design = R"("Car/Door": {}, "Car/Roof": {})";
  // This car is a temporary that is gone before the restart, so the next one can learn of Door
  // from the save alone.
  TestCar(design).Buy("Door");
  game.Restart();

  const TestCar car{design};
  EXPECT_THAT(NamesOf(car.model().AvailablePartsAsTasks()), ElementsAre("Roof"));
  // The save is replaced while the car is alive. Door must come back as a task, and the purchase
  // of Roof must land in the new save, not in a room object kept from before.
  RoomsBackend::instance().Reset();
  car.Buy("Roof");
  EXPECT_THAT(NamesOf(car.model().AvailablePartsAsTasks()), ElementsAre("Door"));
  EXPECT_TRUE(RoomsBackend::instance().GetRoom("Car")->IsOwned("Roof"));
}

}  // namespace
}  // namespace rivetta
