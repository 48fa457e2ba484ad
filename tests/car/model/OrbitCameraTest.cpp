/*
 * Puts an orbit camera through moves between marked views, a drag and a pinch, with finger events
 * fed in by hand. The fixture builds a new game, car and input handler for each test, and its
 * constructor joins the handler to the camera once all of them exist. Tests then send events
 * through Touch and read the camera's angle, position or field of view.
 */
#include <gtest/gtest.h>

#include "app/input/InputHandler.h"
#include "car/camera/CarCamera.h"
#include "engine/render/Camera.h"
#include "support/HeadlessGame.h"
#include "support/TestCar.h"

namespace rivetta {
namespace {

struct OrbitCamera : testing::Test {
  OrbitCamera() { orbit.Init(&fingers); }

  // The member pointer picks the phase of the touch. One game step follows every event, so
  // successive events fall in different frames.
  void Touch(int id, Vec2 position, void (InputHandler::*handle)(const PointerEvent&)) {
    PointerEvent event;
    event.pointerId = id;
    event.position = position;
    (fingers.*handle)(event);
    game.Step();
  }
  float DistanceFrom(Vec3 place) const { return glm::distance(orbit.cameraPosition(), place); }

  // Order matters: the car and the input handler need a running game, and orbit is looked up in
  // the car.
  HeadlessGame game;
  const TestCar car{R"(
      "Aim": {"position": [0, 1, 0]}, "FarAim": {"position": [20, 1, 0]},
      "Views": {"CameraSetups": {}},
      "Views/Main": {"position": [3, 3, -4], "Camera": {"fieldOfView": 30},
                     "CameraSettings": {"camera": ".", "lookAtTransform": "Aim"}},
      "Views/Far": {"position": [22, 1, 0], "Camera": {}, "CameraSettings": {"camera": ".", "lookAtTransform": "FarAim"}},
      "Orbit": {"Camera": {}, "CarCamera": {"camera": ".", "cameraSetups": "Views", "mainCameraSetupName": "Main"}})"};
  CarCamera& orbit = car.Get<CarCamera>("Orbit");
  InputHandler& fingers = game.AddRoot("Fingers").AddComponent<InputHandler>();
};

TEST_F(OrbitCamera, StandsWhereItsMarkersDoAndNeverJumpsBetweenThem) {
  EXPECT_LT(DistanceFrom({3, 3, -4}), 1e-3f);
  orbit.AnimateIntoSettings(orbit.GetCarCamera("Far"));
  game.StepSeconds(0.4f);
  const Vec3 midway = orbit.cameraPosition();
  // Asking again for the same view part way must carry on from the present position, not from
  // either marker.
  orbit.AnimateIntoSettings(orbit.GetCarCamera("Far"));
  EXPECT_LT(DistanceFrom(midway), 0.1f);

  game.StepSeconds(0.85f);
  EXPECT_FALSE(orbit.isAnimating());
  EXPECT_LT(DistanceFrom({22, 1, 0}), 1e-3f);
}

TEST_F(OrbitCamera, CoastsAfterADrag) {
  const float start = orbit.state.horizontalAngle;
  Touch(1, {100, 100}, &InputHandler::OnPointerDown);
  Touch(1, {150, 100}, &InputHandler::OnDrag);
  // A drag of 50 turns the camera by 10, or 0.2 per unit.
  EXPECT_FLOAT_EQ(orbit.state.horizontalAngle, start + 10);
  Touch(1, {150, 100}, &InputHandler::OnPointerUp);
  game.StepSeconds(0.2f);
  EXPECT_TRUE(orbit.isMoving());
  // The drag itself accounts for 10, so passing 20 needs at least as much again from coasting.
  EXPECT_GT(orbit.state.horizontalAngle, start + 20);
  game.StepSeconds(2);
  EXPECT_FALSE(orbit.isMoving());
}

TEST_F(OrbitCamera, APinchZoomsAndTheFingerThatStaysDoesNotFlingIt) {
  const float start = orbit.state.horizontalAngle;
  Touch(1, {500, 100}, &InputHandler::OnPointerDown);
  Touch(2, {600, 100}, &InputHandler::OnPointerDown);
  Touch(1, {400, 100}, &InputHandler::OnDrag);
  // The gap between the fingers grows from 100 to 200, and the view narrows from 30 to 21.
  EXPECT_FLOAT_EQ(orbit.camera->fieldOfView, 30 * 0.7f);

  Touch(2, {600, 100}, &InputHandler::OnPointerUp);
  game.Step(5);
  // Finger 1 is still down after having moved 100 during the pinch. None of that may turn into
  // rotation once it is alone, hence the exact comparison.
  EXPECT_EQ(orbit.state.horizontalAngle, start);
}

}  // namespace
}  // namespace rivetta
