// For developers: puts the first car of the catalogue on a vehicle, to be driven with the arrow keys and the
// space bar. It closes whatever car was open.
#pragma once

#include <vector>

#include "car/catalogue/CarsDB.h"
#include "car/dev/KinematicVehicle.h"
#include "car/model/DrivePart.h"

namespace rivetta {

class VehicleLoadCarTest : public Component {
 public:
  struct PartDefinition {
    Handle<GameObject> parent;   // moved to the car's part
    Handle<VehicleWheel> wheel;  // may be null
    DrivePartType drivePartType = DrivePartType::FrontLeftWheel;
  };

  Handle<GameObject> attachTo;
  bool hideDefaultLocation = false;
  Handle<KinematicVehicle> vehicle;
  std::vector<PartDefinition> partDefinitions;

  void LoadScene(CarsDB::Car& car) { updateEnumerator = DoLoadScene(car); }

 private:
  void Start() override;
  void Update() override;
  Routine DoLoadScene(CarsDB::Car& car);
  void Mount(CarModel& model);
  void DriveByKeys();
  void ShowBraking();

  Routine updateEnumerator;
  Handle<CarModel> carModel;
};

}  // namespace rivetta
