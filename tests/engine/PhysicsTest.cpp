/*
 * Checks rays against box and mesh colliders, then the flight of a rigid body, in a World of its
 * own for each test. Colliders are placed with AddAt and queried through free functions in
 * physics, with no step needed before the first ray. Expected distances follow from unit shapes,
 * whose faces lie 0.5 from their centre.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Mesh.h"
#include "engine/scene/World.h"
#include "support/Printers.h"

namespace rivetta {
namespace {

class Physics : public testing::Test {
 protected:
  GameObject& AddAt(Vec3 position) {
    GameObject& object = world.activeScene().AddRoot("thing");
    object.SetLocalPosition(position);
    return object;
  }

  World world;
};

TEST_F(Physics, RayHitsTheNearestLiveColliderWithinItsReachAndLayers) {
  Collider& far = AddAt({0, 0, 10}).AddComponent<BoxCollider>();
  far.gameObject().layer = 9;
  far.gameObject().SetLocalScale({4, 1, 1});
  // The turn lays the stretched side along z, so the box reaches 2 towards the origin and is hit
  // at 10 - 2 = 8.
  far.gameObject().SetLocalRotation(Euler(0, 90, 0));
  Collider& near = AddAt({0, 0, 5}).AddComponent<MeshCollider>(Mesh::Cube());
  // The ray starts inside these two, and neither may stop it. The flattened box at z = 2 has no
  // depth and must be passed over too.
  AddAt({0, 0, 0}).AddComponent<BoxCollider>();
  AddAt({0, 0, 0}).AddComponent<MeshCollider>(Mesh::Cube());
  AddAt({0, 0, 2}).AddComponent<BoxCollider>().gameObject().SetLocalScale({1, 1, 0});

  EXPECT_EQ(physics::Raycast({}).value().point, Vec3(0, 0, 4.5f));
  EXPECT_FALSE(physics::Raycast({}, 4.4f));
  // At a height of 0.6 the line passes above the cubes, which end at 0.5.
  EXPECT_FALSE(physics::Linecast({0, 0.6f, 0}, {0, 0.6f, 20}));
  EXPECT_NEAR(physics::Raycast({}, 100, 1 << 9).value().distance, 8, 1e-4f);

  near.SetEnabled(false);
  EXPECT_EQ(physics::Raycast({}).value().collider, &far);
  Destroy(far.gameObject());
  world.Step();
  EXPECT_FALSE(physics::Raycast({}));
  // The original stays disabled, so a hit at 7 - 0.5 = 6.5 can come only from the copy.
  near.CopyTo(AddAt({0, 0, 7}));
  EXPECT_EQ(physics::Raycast({}).value().distance, 6.5f);
}

TEST_F(Physics, MeshHasNoCracksAndFollowsItsChanges) {
  const MeshPtr mesh = Mesh::Sphere();
  AddAt({0, 0, 0}).AddComponent<MeshCollider>(mesh);
  for (const Vec3 corner : mesh->vertices()) {
    // Each line aims at a corner where triangles meet, the likeliest place to slip through. It
    // starts 4 * 0.5 = 2 from the centre and meets the surface after 1.5.
    const std::optional<RaycastHit> hit = physics::Linecast(corner * 4.0f, Vec3(0));
    ASSERT_TRUE(hit) << testing::PrintToString(corner);
    EXPECT_NEAR(hit->distance, 1.5f, 1e-4f);
  }
  mesh->Clear();
  EXPECT_FALSE(physics::Linecast({0, 0, -2}, Vec3(0)));
}

TEST_F(Physics, ThrownBodyFliesBouncesAndComesToRest) {
  GameObject& nut = AddAt({0, 2, 0});
  auto& body = nut.AddComponent<RigidBody>();
  body.restingHeight = 0.1f;
  body.SetKinematic(true);
  // A kinematic body must drop this impulse, not save it up, or the flight below would start with
  // it.
  body.AddImpulse({9, 9, 9});
  world.Step();
  EXPECT_EQ(nut.position(), Vec3(0, 2, 0));

  body.SetKinematic(false);
  body.AddImpulse({1.5f, 0, 0});
  body.AddAngularImpulse({0, 0, 700});
  EXPECT_FLOAT_EQ(body.angularVelocity().z, body.maxAngularSpeed);
  for (int frame = 0; frame < 30; ++frame) world.Step();
  // After half a second the body has moved 1.5 * 0.5 sideways and fallen 9.81 * 0.5² / 2. Adding
  // up speeds once a frame would miss by about 0.04, far more than the tolerance.
  EXPECT_LT(glm::distance(nut.position(), Vec3(0.75f, 2 - 9.81f / 8, 0)), 1e-3f);

  for (int frame = 0; frame < 180; ++frame) world.Step();
  // The comparisons are exact because a resting body is set to its height and stopped, not left to
  // creep towards it.
  EXPECT_EQ(nut.position().y, 0.1f);
  EXPECT_EQ(body.velocity(), Vec3(0));
  EXPECT_EQ(body.angularVelocity(), Vec3(0));
}

}  // namespace
}  // namespace rivetta
