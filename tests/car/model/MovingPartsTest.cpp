/*
 * Checks how the pieces of a car built from a JSON description move: hinges swing, slide or shake,
 * subparts turn or slide home, and the exploded view pulls groups apart. A HeadlessGame is made
 * before the TestCar in every test. The timed tests start a motion and step the game by hand, so a
 * position can be read part way as well as at the end. The explode tests set the pose directly and
 * need no stepping.
 */
#include <gmock/gmock.h>

#include "car/explode/ExplodeSlider.h"
#include "car/hinges/PartHinge.h"
#include "support/HeadlessGame.h"
#include "support/TestCar.h"

namespace rivetta {
namespace {

MATCHER_P(IsAt, point, "") { return glm::distance(arg.position(), point) < 1e-3f; }

TEST(PartHinge, SwingsItsSubpartOpenInOneSecondAndShutInThreeQuarters) {
  HeadlessGame game;
  const TestCar car{R"(
      "Car/Hinge": {"position": [1, 0, 0],
                    "PartHinge": {"rotateSettings": {"axis": [0, 1, 0], "outAngle": 90}, "showWenOn": ["Lamp"]}},
      "Hinge/Lamp": {},
      "Car/Door": {},
      "Door/Skin": {"position": [1, 0, 1], "CarModelSubpart": {"subpartInfo": {"hinge": "Hinge"}}})"};
  auto& hinge = car.Get<PartHinge>("Hinge");
  // Skin hangs on this hinge through its subpartInfo but belongs to Door, so the hinge has nothing
  // to show until Door is bought.
  EXPECT_FALSE(hinge.isAnyPartShowing());
  EXPECT_FALSE(car["Skin"].activeInHierarchy());
  car.Buy("Door");
  EXPECT_TRUE(hinge.isAnyPartShowing());

  // Brackets the arrival time: 0.15 s before the end the skin must still be away from its place,
  // and 0.02 s after the end it must be there. For the one second swing that means looking at 0.85
  // s and 1.02 s.
  const auto expectArrival = [&](float seconds, Vec3 place) {
    hinge.ChangeRotation();
    game.StepSeconds(seconds - 0.15f);
    EXPECT_THAT(car["Skin"], testing::Not(IsAt(place)));
    game.StepSeconds(0.17f);
    EXPECT_THAT(car["Skin"], IsAt(place));
  };
  // Skin stands at (0, 0, 1) from the hinge. A quarter turn about y carries that to (1, 0, 0), and
  // adding the hinge's own x of 1 gives (2, 0, 0).
  expectArrival(1, {2, 0, 0});
  EXPECT_TRUE(car["Lamp"].activeSelf());
  expectArrival(0.75f, {1, 0, 1});
  EXPECT_FALSE(car["Lamp"].activeSelf());
}

TEST(PartHinge, TwoThatCloseEachOtherBothClose) {
  HeadlessGame game;
  const TestCar car{R"(
      "Car/Drawer": {"position": [0, 1, 0], "PartHinge": {"movementType": "Move", "moveSettings": {"offset": [0, 0, 2]},
                                                          "partsToCloseWhenClosing": ["Engine"]}},
      "Car/Engine": {"PartHinge": {"movementType": "Shake", "partsToCloseWhenClosing": ["Drawer"],
                                   "visibleConditions": [{"hinge": "Drawer", "isOnWhenVisible": true}]}})"};
  auto &drawer = car.Get<PartHinge>("Drawer"), &engine = car.Get<PartHinge>("Engine");
  EXPECT_FALSE(engine.isVisible());
  drawer.AnimateOpen();
  EXPECT_TRUE(engine.isVisible());
  engine.AnimateOpen();
  game.StepSeconds(1.2f);
  EXPECT_THAT(car["Drawer"], IsAt(Vec3(0, 1, 2)));
  EXPECT_NE(car["Engine"].localRotation(), noRotation);

  // Drawer and Engine name each other in partsToCloseWhenClosing, so a close can come round to the
  // part that began it. The test gets past this line only if that circle ends.
  drawer.AnimateClose();
  game.StepSeconds(1);
  EXPECT_FALSE(engine.isOpen);
  EXPECT_EQ(car["Engine"].localRotation(), noRotation);
  EXPECT_THAT(car["Drawer"], IsAt(Vec3(0, 1, 0)));
}

TEST(CarSubpart, ALidTurnsBackFromWhereItHasGotTo) {
  HeadlessGame game;
  const TestCar car{R"(
      "Car/Chest": {},
      "Chest/Lid": {"CarModelSubpart": {"subpartInfo": {
          "rotateSettings": {"enabled": true, "axis": [0, 0, 1], "outAngle": 90}}}},
      "Lid/Edge": {"position": [1, 0, 0]})"};
  car.Buy("Chest");
  CarModelSubpart& lid = car.Subpart("Lid");
  lid.ChangeRotation();
  game.StepSeconds(0.5f);
  const float halfway = car["Edge"].position().y;
  EXPECT_GT(halfway, 0.2f);

  lid.ChangeRotation();
  // Turning back in mid swing must start from the present angle. A lid that first snapped fully
  // open would put the edge at y = 1 here.
  EXPECT_NEAR(car["Edge"].position().y, halfway, 0.05f);
  game.StepSeconds(1.1f);
  EXPECT_THAT(car["Edge"], IsAt(Vec3(1, 0, 0)));
  lid.ChangeRotation();
  game.StepSeconds(1.1f);
  EXPECT_THAT(car["Edge"], IsAt(Vec3(0, 1, 0)));
}

TEST(CarSubpart, StopsShortOfHomeForItsNutsToPullItIn) {
  HeadlessGame game;
  const TestCar car{R"(
      "Car/Wheel": {"CarModelPart": {"partInfo": {"animType": "MoveOffset"}}},
      "Wheel/Tyre": {"CarModelSubpart": {"subpartInfo": {"offset": [2, 0, 0], "useNutOffseting": true}}},
      "Tyre/A_nut": {})"};
  CarModelSubpart& tyre = car.Subpart("Tyre");
  // Advances the game one step for each step of the routine and stops as soon as the routine is
  // done, so the checks see the pose it ended on.
  const auto finish = [&](Routine routine) {
    while (routine.Step()) game.Step();
  };

  // The offset is 2 long, so an uncapped factor of 1.5 would give x = 3; the expected 2 shows that
  // the factor stops at 1.
  tyre.SetOffsetPosition(1.5f);
  EXPECT_THAT(car["Tyre"], IsAt(Vec3(2, 0, 0)));
  finish(tyre.InAnimation(0.1f));
  // A tenth of the offset is still left here. The next routine narrows the gap to 0.05, and
  // DoShowChange closes it.
  EXPECT_THAT(car["Tyre"], IsAt(Vec3(0.2f, 0, 0)));
  finish(tyre.InAnimationOffset(0.5f));
  EXPECT_THAT(car["Tyre"], IsAt(Vec3(0.05f, 0, 0)));
  finish(tyre.DoShowChange(1));
  EXPECT_THAT(car["Tyre"], IsAt(Vec3(0)));
}

TEST(CarSubpart, ComesApartAlongItsOffsetOrElseUpwards) {
  HeadlessGame game;
  const TestCar car{R"(
      "Car/Body": {}, "Body/Plain": {},
      "Body/Hair": {"CarModelSubpart": {"subpartInfo": {"offset": [0.000001, 0, 0]}}})"};
  car.Subpart("Plain").SetExplodeOffset(1, 2);
  // Hair's offset is tiny but still gives a direction, so it must travel the full 2 along x.
  // Treating it as zero would send it upwards like Plain.
  car.Subpart("Hair").SetExplodeOffset(2, 2);

  EXPECT_EQ(car["Plain"].localPosition(), Vec3(0, 2, 0));
  EXPECT_NEAR(car["Hair"].localPosition().x, 2, 1e-5f);
}

TEST(ExplodedView, MovesTheHighestGroupFirstAndNeverMakesAHiddenPartTappable) {
  HeadlessGame game;
  const TestCar car{R"(
      "Car/Body": {"CarModelPart": {"partInfo": {"isDefault": true}}}, "Body/Shell": {},
      "Car/Roof": {"CarModelPart": {"partInfo": {"isDefault": true, "explodeGroupIndex": 7}}}, "Roof/Top": {},
      "Car/Rust": {"CarModelPart": {"partInfo": {"isDefault": true, "explodeGroupIndex": 3,
                                                 "hideWhenAnyActive": ["Body"]}}},
      "Car/Unowned": {"CarModelPart": {"partInfo": {"explodeGroupIndex": 9}}})"};
  ExplodeAnimation& explode = car.model().explodeAnimation;
  const auto isTappable = [&](std::string_view part) { return car.Part(part).colliderRoot->activeSelf(); };

  explode.SetTimeTo(0.5f);
  // Body, Rust and Roof share the time in thirds, highest group first. At 0.5 the roof has
  // finished its third and the body's has not begun. Unowned has a higher group still but takes no
  // share, as it was never bought.
  EXPECT_THAT(car["Top"], IsAt(axis::up * ExplodeSlider::settings().distanceFromCenter));
  EXPECT_THAT(car["Shell"], IsAt(Vec3(0)));
  EXPECT_FALSE(isTappable("Roof"));
  explode.SetTimeTo(0);
  EXPECT_TRUE(isTappable("Roof"));
  // Closing the view gives Roof its collider back, but Rust is hidden by Body and must not become
  // tappable along with it.
  EXPECT_FALSE(isTappable("Rust"));

  // The stops lie at thirds, and the second argument is the direction of travel. Being 0.027 past
  // a stop falls back to it, while 0.067 past it goes on to the next; the last two lines mirror
  // this downwards.
  EXPECT_FLOAT_EQ(explode.ClosestFullTime(0.36f, 1), 1 / 3.0f);
  EXPECT_FLOAT_EQ(explode.ClosestFullTime(0.4f, 1), 2 / 3.0f);
  EXPECT_FLOAT_EQ(explode.ClosestFullTime(0.6f, -1), 1 / 3.0f);
  EXPECT_FLOAT_EQ(explode.ClosestFullTime(0.65f, -1), 2 / 3.0f);
}

}  // namespace
}  // namespace rivetta
