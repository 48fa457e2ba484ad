/*
 * Tests the cloth that chips are drawn with, from the bottom up: first the rounding of random
 * integers, then the point simulation with its constraints, the grid built from them, the pinning
 * and the triangles, and last whole chips on a board. Points are numbered row by row from the
 * lower left, so a cloth of 4 x 4 cells has 25 of them and number 12 is its centre. Constraints
 * and pins refer to points by address, which is why the tests compare pointers.
 */
#include <gmock/gmock.h>

#include "DressedBoard.h"
#include "app/config/ConfigBase.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "match3/model/settings/Match3Settings.h"
#include "match3/view/AnimRandom.h"
#include "match3/view/cloth/SquareClothRenderer.h"
#include "match3/view/pieces/ChipBehaviour.h"
#include "support/HeadlessGame.h"

namespace rivetta::NXMatch3 {

namespace {

using AttachPos = ClothDemo::AttachPos;

// The farthest that a vertex of a 4 x 4 cloth is from where it rests.
float Distortion(const ChipBehaviour& chip) {
  const auto& vertices = chip.clothRenderer->gameObject().GetComponent<MeshRenderer>()->mesh->vertices();
  float worst = 0;
  for (int i = 0; i < 25; ++i) {
    // The integer division turns the index into a row: point 0 rests at (-0.5, -0.5), point 12 at
    // the origin and point 24 at (0.5, 0.5). A mesh with fewer vertices makes at() throw.
    worst = std::max(worst, glm::distance(vertices.at(i), Vec3(i % 5 - 2, i / 5 - 2, 0) / 4.0f));
  }
  return worst;
}

TEST(AnimRandom, NeverAnswersTheUpperBound) {
  EXPECT_EQ(AnimRandom::IntegerAt(0, 4, 1), 3);
  // -2 + 0.3 * 4 is -0.8, which has to be rounded down to -1; cutting off the fraction would give
  // 0.
  EXPECT_EQ(AnimRandom::IntegerAt(-2, 2, 0.3f), -1);
  // An empty range answers its lower bound.
  EXPECT_EQ(AnimRandom::IntegerAt(5, 5, 1), 5);
}

TEST(PointWorld, StepsInWholeStepsAndCarriesTheRest) {
  NXCloth::PointWorld world;
  const NXCloth::PointMass& point = world.AddPoint({});
  world.SetGravity({0, -10, 0});
  // Too short for a step, so the point stays put and the 4 ms are kept for the next call.
  world.Step(0.004f);
  EXPECT_EQ(point.currentPosition, Vec3(0));

  world.Step(0.021f);
  // 4 + 21 ms make two steps of 10 ms and leave 5. The first step moves the point by 10 * 0.01 *
  // 0.01 = 0.001, and the second, at the speed gained, by 0.002, which adds up to 0.003.
  EXPECT_NEAR(world.leftOverTimeMS, 5, 0.001f);
  EXPECT_NEAR(point.currentPosition.y, -0.003f, 1e-6f);
}

TEST(PointWorld, ASideLimitPutsAPointBackAtRestAndASpringSurvivesZeroLength) {
  NXCloth::PointWorld world;
  auto& reference = world.AddPoint({});
  // The first reference is still used after this call, so adding a point must not move the earlier
  // ones in memory.
  auto& point = world.AddPoint({.currentPosition = {-1, 0, 0}});
  NXCloth::SpringLink spring;
  spring.InitWithPointsAtRest(reference, point, 0.5f);
  NXCloth::PointPositionConstraint limit;
  limit.Init(point, reference, NXCloth::PointPositionConstraint::Direction::X);
  world.AddConstraint(spring);
  world.AddConstraint(limit);

  // Both points now coincide, so the spring has no direction to push in, and dividing by its
  // length would spoil the position.
  point.currentPosition = Vec3(0);
  world.SatisfyConstraints();
  EXPECT_EQ(point.currentPosition, Vec3(-0.1f, 0, 0));
  // The simulation takes a point's speed from the difference between the two positions, so making
  // them equal stops it.
  EXPECT_EQ(point.previosPosition, point.currentPosition);
}

TEST(SquareCloth, LaysOutItsGridSpringsFirstThenSideLimits) {
  NXCloth::SquareCloth cloth;
  cloth.Init(4, 4, {1, 1, 9}, 0.5f, 0.3f, {2, 3, -1});
  const auto& points = cloth.pointWorld.Points();
  ASSERT_EQ(points.size(), 25u);
  // The grid is centred on the last argument, (2, 3, -1), and half its size of 1 lies on each
  // side. The size's z of 9 has no effect.
  EXPECT_EQ(points.front().currentPosition, Vec3(1.5f, 2.5f, -1));
  EXPECT_EQ(points.back().currentPosition, Vec3(2.5f, 3.5f, -1));
  // Column 3 of row 2, with five points to a row: 2 * 5 + 3 = 13.
  EXPECT_EQ(&cloth.PointAt(3, 2), &points[13]);

  const auto& constraints = cloth.pointWorld.Constraints();
  ASSERT_EQ(constraints.size(), 102u + 72u);
  const auto* first = dynamic_cast<const NXCloth::SpringLink*>(constraints.front());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->p1, &points[0]);
  EXPECT_EQ(first->p2, &points[1]);
  EXPECT_FLOAT_EQ(first->restingDistance, 0.25f);
  for (std::size_t i = 0; i < constraints.size(); ++i) {
    const auto* spring = dynamic_cast<const NXCloth::SpringLink*>(constraints[i]);
    // The order counts as well as the numbers: all springs come before the first limit.
    ASSERT_EQ(spring != nullptr, i < 102) << i;
    if (spring) {
      EXPECT_EQ(spring->stiffness, 0.3f);
    }
  }
  const auto* limit = dynamic_cast<const NXCloth::PointPositionConstraint*>(constraints[102]);
  EXPECT_EQ(limit->pointToConstrainBy, &points[0]);
  EXPECT_EQ(limit->point, &points[1]);
}

TEST(Cloth, PinsThePointsOfItsAttachMode) {
  const struct {
    AttachPos mode;
    int cells;
    std::vector<int> pinned;
  } cases[] = {
      {AttachPos::Top, 4, {20, 24}},
      {AttachPos::Center, 4, {12}},
      {AttachPos::Center, 3, {5, 6, 9, 10}},
      {AttachPos::BottomCenter, 4, {2}},
      {AttachPos::Bottom, 4, {0, 1, 2, 3, 4}},
      {AttachPos::WholeCenter, 4, {10, 11, 12, 13, 14}},
  };
  HeadlessGame game;
  for (const auto& [mode, cells, pinned] : cases) {
    GameObject& object = game.AddRoot("cloth");
    auto& driver = object.AddComponent<ClothDemo>();
    driver.centralTarget = object;
    driver.attachPos = mode;
    driver.rowCount = driver.columnCount = cells;
    driver.Init();

    std::vector<const NXCloth::PointMass*> expected, actual;
    for (const int index : pinned) expected.push_back(&driver.cloth.pointWorld.GetPoint(index));
    for (const auto& pin : driver.pins().points) actual.push_back(pin.point);
    EXPECT_EQ(actual, expected) << static_cast<int>(mode);
  }
}

TEST(Cloth, WindsItsTrianglesAsAskedEvenAfterItWasBuilt) {
  HeadlessGame game;
  GameObject& object = game.AddRoot("cloth");
  auto& driver = object.AddComponent<ClothDemo>();
  auto& renderer = object.AddComponent<SquareClothRenderer>();
  driver.clothRenderer = renderer;
  driver.Init();
  // The reference is read again after the update below, so the renderer must refill the same mesh
  // and not make a new one.
  const auto& triangles = object.GetComponent<MeshRenderer>()->mesh->triangles();
  EXPECT_THAT(std::vector(triangles.begin(), triangles.begin() + 6), testing::ElementsAre(0, 5, 1, 1, 5, 6));

  renderer.invertNormals = true;
  renderer.DoUpdateMesh();
  // Swapping the last two corners of a triangle turns its face the other way.
  EXPECT_THAT(std::vector(triangles.begin(), triangles.begin() + 6), testing::ElementsAre(0, 1, 5, 1, 6, 5));
}

TEST(Cloth, ASleepingChipWakesToWobbleInAFallAndComesToRestSquare) {
  TestBoard board{{"R", "G", ".", ".", "."}, Dressed()};
  auto& chip = ViewAt<ChipBehaviour>(board, {0, 4});
  Lock shelf;
  // Holds G in place, and R on top of it, long enough for the cloth to fall asleep; only then does
  // the fall test the waking.
  shelf.isSlotGravitySuspended = true;
  shelf.LockSlot(&board.SlotAt({0, 3}));
  board.Wait(2);
  ASSERT_TRUE(chip.cloth->isSleeping);

  shelf.UnlockAll();
  float peak = 0;
  for (int frame = 0; frame < 120; ++frame) {
    board.Step();
    peak = std::max(peak, Distortion(chip));
  }
  EXPECT_EQ(board.PieceAt({0, 1}), 'R');
  EXPECT_GT(peak, 0.03f);
  // A quarter is the distance between neighbouring points of the cloth at rest.
  EXPECT_LT(peak, 0.25f);
  EXPECT_LT(Distortion(chip), 0.005f);
}

TEST(Cloth, FollowsRigidlyWithoutBounce) {
  TestBoard board{{"R"}, Dressed()};
  board.Step();
  auto& chip = ViewAt<ChipBehaviour>(board, {0, 0});
  chip.SetHasBounce(false);
  chip.SetLocalPosition({-3, 1, 0});
  board.Step();
  EXPECT_LT(Distortion(chip), 0.001f);
}

TEST(Cloth, ARecolouredChipTakesItsNewColoursAdjustments) {
  TestBoard board{{"R"}, {.dress = [](Match3Game& game) {
                    // The settings have to be in place before AddPiecePools prepares the pieces.
                    const_cast<ConfigBase&>(ConfigBase::instance()).changeChipOnDevice = true;
                    Match3Settings::instance().colorSettings.front().chipChanges = {
                        {.itemColor = ItemColor::Red, .change = true, .hue = 40, .scale = 0.5f},
                        {.itemColor = ItemColor::Blue}};
                    AddPiecePools(game);
                  }}};
  auto& chip = ViewAt<ChipBehaviour>(board, {0, 0});
  const Material& material = *chip.clothRenderer->GetMaterial();
  EXPECT_EQ(material.GetFloat(property::hue), 40);

  // The texture call doesn't stand in for the model's colour, so both are set.
  board.ChipAt({0, 0})->itemColor = ItemColor::Blue;
  chip.ChangeClothTexture(ItemColor::Blue);
  EXPECT_EQ(material.mainTexture(), Texture::Find("board/chip_blue"));
  // The blue entry doesn't ask for a change, so red's hue and scale must be undone and not carried
  // over.
  EXPECT_EQ(material.GetFloat(property::hue), 0);
  EXPECT_EQ(chip.clothRenderer->gameObject().localScale(), Vec3(1));
}

}  // namespace

}  // namespace rivetta::NXMatch3
