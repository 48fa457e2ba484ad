/*
 * Loads the first car of the catalogue over a number of frames, mounts it on the vehicle and
 * drives that from the keyboard. Update steps the load first, then passes on the keys and matches
 * the brake lights to them. Keys are read from the start, but the engine is started only at the
 * end of a load, so the throttle does nothing before then.
 */
#include "car/dev/VehicleLoadCarTest.h"

#include "app/helpers/NXUtil.h"
#include "car/catalogue/CarLocation.h"
#include "car/catalogue/CarScene.h"
#include "car/hinges/PartHinge.h"
#include "car/model/CarModel.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace rivetta {

void VehicleLoadCarTest::Start() {
  CarsDB* catalogue = CarsDB::instance();
  if (catalogue && !catalogue->cars().empty()) LoadScene(*catalogue->cars().front());
}

void VehicleLoadCarTest::Update() {
  updateEnumerator.StepOrClear();
  DriveByKeys();
  ShowBraking();
}

Routine VehicleLoadCarTest::DoLoadScene(CarsDB::Car& car) {
  Routine load = CarsDB::instance()->Load(std::make_shared<CarsDB::LoadCarRequest>(car));
  co_await load;
  // Read after the wait, and still checked, because a load can end without a playable scene.
  CarScene* scene = car.sceneBehaviour;
  if (!scene || !scene->isPlayable()) co_return log::Error("Can't load root");

  NXUtil::Show(scene);
  scene->carModel->InitForRuntime();
  NXUtil::Hide(scene->camera);
  if (car.carLocation) car.carLocation->Init(scene);
  Mount(*scene->carModel);

  constexpr float dropHeight = 0.1f;
  const Vec3 position = vehicle->gameObject().position();
  // From 0.1 the vehicle settles to the ground at 0.5 metres a second, which takes 0.2 seconds.
  vehicle->gameObject().SetPosition({position.x, dropHeight, position.z});
  carModel = scene->carModel;
  vehicle->StartEngine();
  NXUtil::SetActive(car.carLocation, !hideDefaultLocation);
}

void VehicleLoadCarTest::Mount(CarModel& model) {
  model.gameObject().SetParent(attachTo);
  model.gameObject().SetLocalPosition({});
  model.gameObject().SetLocalRotation(noRotation);

  for (const auto& [parent, wheel, type] : partDefinitions) {
    const DrivePart* part = model.GetDrivePart(type);
    if (!part) continue;
    const float lift = wheel ? wheel->springLength / 2 : 0;
    // Roll puts the visual half a spring below the wheel. Raising the wheel by that half first,
    // 0.1 for a spring of 0.2, leaves the part where it stood.
    parent->SetPosition(part->gameObject().position() + axis::up * lift);
    if (!wheel) continue;
    wheel->SetVisual(part->gameObject());
    log::Info("Setting Wheel visual for {}", EnumName(type));
  }
}

void VehicleLoadCarTest::DriveByKeys() {
  const auto held = [](Key key) { return Input::current().IsKeyHeld(key) ? 1.0f : 0.0f; };
  vehicle->usesAutomaticInput = false;
  vehicle->controls = {.throttle = held(Key::Up),
                       .brakes = held(Key::Down),
                       .steering = held(Key::Left) > 0 ? -1 : held(Key::Right),
                       .handbrake = held(Key::Space)};
}

void VehicleLoadCarTest::ShowBraking() {
  PartHinge* lights = carModel ? carModel->GetPartHinge(PartHingeType::BrakePart) : nullptr;
  // ChangeRotation takes no target state, so it is called only when the lights and the brakes
  // disagree.
  if (lights && lights->isOpen != vehicle->isBraking()) lights->ChangeRotation();
}

}  // namespace rivetta
