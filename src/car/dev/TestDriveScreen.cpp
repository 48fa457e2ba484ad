/*
 * Builds the yard when the screen is enabled and destroys it when it is disabled, so each visit
 * starts with a new vehicle. BuildYard hands the vehicle and its four wheels to a
 * VehicleLoadCarTest, which loads the car and drives it. LayOutTestDriveScreen adds the controls
 * around the yard, and its request for player positions works apart from the driving.
 */
#include "car/dev/TestDriveScreen.h"

#include "app/navigation/NavigationManager.h"
#include "app/navigation/UILayer.h"
#include "app/theme/Theme.h"
#include "car/camera/CameraLookAt.h"
#include "car/dev/VehicleLoadCarTest.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/lighting/Light.h"
#include "engine/scene/World.h"
#include "services/backend/PlayerPositionRequestTest.h"

namespace rivetta {

namespace {

constexpr int yardLayer = 8;

void AddBlock(GameObject& yard, const MaterialPtr& material, Vec3 position, Vec3 size) {
  GameObject& block = yard.AddChild("Block");
  block.SetLocalPosition(position);
  block.SetLocalScale(size);
  block.AddComponent<MeshRenderer>(Mesh::Cube(), material);
}

// A square of tarmac, kerbed in the workshop's colours, in a field. Crosses on it show the speed.
constexpr int padHalf = 36;

void AddKerbs(GameObject& yard) {
  const MaterialPtr kerbs[] = {Material::Solid(theme::palette::coral),
                               Material::Solid(theme::palette::cream)};
  constexpr int stone = 5;
  for (int along = -padHalf, index = 0; along < padHalf; along += stone, ++index) {
    const MaterialPtr& kerb = kerbs[index % 2];
    const float middle = along + stone / 2.0f;
    // Half a metre outside the pad, so that the inner edge of a kerb one metre wide meets the
    // tarmac at 36. Each pass lays one stone of the same colour on each of the four sides.
    for (const float side : {-padHalf - 0.5f, padHalf + 0.5f}) {
      AddBlock(yard, kerb, {middle, 0.05f, side}, {stone, 0.16f, 1});
      AddBlock(yard, kerb, {side, 0.05f, middle}, {1, 0.16f, stone});
    }
  }
}

void AddTarmac(GameObject& yard) {
  // The heights are stepped so that no two surfaces share a plane and flicker: with a unit cube
  // about its centre, the field ends at -0.56 + 0.5 = -0.06, the tarmac at -0.03 and the crosses
  // at -0.01.
  AddBlock(yard, Material::Solid(Color::Hex(0x3f7a2c)), {0, -0.56f, 0}, {1000, 1, 1000});
  AddBlock(yard, Material::Solid(Color::Hex(0x3e4048)), {0, -0.53f, 0}, {2 * padHalf, 1, 2 * padHalf});
  AddKerbs(yard);
  const MaterialPtr paint = Material::Solid(theme::palette::cream);
  // Seven by seven crosses, ten metres apart. The offset of 3 puts them between -27 and 33, inside
  // the pad, and leaves the origin free; the nearest one is at 3, 3.
  for (int x = -30; x <= 30; x += 10) {
    for (int z = -30; z <= 30; z += 10) {
      AddBlock(yard, paint, Vec3(x + 3, -0.03f, z + 3), {1.2f, 0.04f, 0.2f});
      AddBlock(yard, paint, Vec3(x + 3, -0.03f, z + 3), {0.2f, 0.04f, 1.2f});
    }
  }
  yard.AddChild("Sun").AddComponent<Light>().gameObject().SetLocalRotation(Euler(55, 30, 0));
}

void AddChaseCamera(GameObject& body) {
  GameObject& object = body.AddChild("Camera");
  // As a child of the body, the camera keeps this offset while the car moves and turns.
  object.SetLocalPosition({-6, 3, -6});
  object.AddComponent<CameraLookAt>().lookAt = body;
  Camera& camera = object.AddComponent<Camera>();
  camera.orthographic = false;
  camera.fieldOfView = 40;
  // Only bit 8 is set, so this camera leaves out objects on other layers.
  camera.cullingMask = 1u << yardLayer;
  camera.backgroundColor = Color::Hex(0xbfe3f5);
  camera.smoothsEdges = true;
}

void BuildYard(GameObject& yard) {
  yard.layer = yardLayer;
  AddTarmac(yard);
  GameObject& body = yard.AddChild("Vehicle");
  AddChaseCamera(body);

  auto& harness = yard.AddComponent<VehicleLoadCarTest>();
  harness.attachTo = body;
  harness.hideDefaultLocation = true;
  // Must be set before the loop below, which adds the wheels through it.
  harness.vehicle = body.AddComponent<KinematicVehicle>();
  using enum DrivePartType;
  for (const DrivePartType type : {FrontLeftWheel, FrontRightWheel, RearLeftWheel, RearRightWheel}) {
    // No position is given here. VehicleLoadCarTest::Mount moves each wheel to the matching part
    // of the car, and skips those that the car lacks.
    auto& wheel = body.AddChild(EnumName(type)).AddComponent<VehicleWheel>();
    wheel.isFront = type == FrontLeftWheel || type == FrontRightWheel;
    harness.vehicle->wheels.emplace_back(wheel);
    harness.partDefinitions.push_back({wheel.gameObject(), wheel, type});
  }
}

// The yard exists for as long as the screen shows.
class TestDriveScreen : public UILayer {
  void OnEnable() override { yard = World::current().activeScene().AddRoot("Yard", BuildYard); }
  void OnDisable() override { Destroy(yard.get()); }

  Handle<GameObject> yard;
};

}  // namespace

void LayOutTestDriveScreen(GameObject& layer) {
  using namespace theme;
  auto& screen = layer.AddComponent<TestDriveScreen>();
  screen.escToGoBack = true;
  Sounding(IconButton(layer, "Back", "ui/glyphs/back", Tint::Teal, TopLeft(iconButtonSize, {20, 16})))
      .onClick.Connect(screen, [] { NavigationManager::instance()->Pop(); });
  Text(layer, "Help", "Arrow keys drive, and the space bar is the handbrake", Outlined(30),
       BottomStrip(44, 20));

  auto& request = layer.AddComponent<PlayerPositionRequestTest>();
  request.startPid = 1;
  request.endPid = 10;
  Button& ask = Sounding(TextButton(layer, "Positions", "Ask for player positions", Tint::Purple,
                                    TopRight({340, 64}, {20, 20})));
  // The button stays disabled until the request reports back, so a second press cannot start
  // another meanwhile. The captured references name the button and the component themselves, not
  // locals of this function, so they stay valid after it returns.
  ask.onClick.Connect(request, [&ask, &request] {
    ask.SetInteractable(false);
    request.GetPlayerPositionList([&ask] { ask.SetInteractable(true); });
  });
}

}  // namespace rivetta
