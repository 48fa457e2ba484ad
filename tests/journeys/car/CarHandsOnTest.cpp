// Working on a car with one's own fingers: opening it, and fitting, welding and repainting parts.
#include <gmock/gmock.h>

#include <functional>
#include <map>

#include "car/authoring/CarBake.h"
#include "car/format/SceneFile.h"
#include "car/hinges/PartHinge.h"
#include "car/model/CarModelPart.h"
#include "car/nuts/CarNut.h"
#include "car/screen/CarVariationButton.h"
#include "car/screen/CarVariationPanel.h"
#include "car/tools/ScrewdriverTool.h"
#include "car/variants/SubpartVariant.h"
#include "car/welding/WeldSphere.h"
#include "engine/render/MeshRenderer.h"
#include "match3/view/screen/TutorialHandController.h"
#include "rooms/state/RoomsBackend.h"
#include "services/bundles/files/AssetBundle.h"
#include "support/CarJourney.h"

namespace rivetta {
namespace {

using WorldButton = CarVariantInteractionButton;

// Tools are worked by pressing here: the finger need not be on the tool itself.
constexpr Vec2 bareFloor{700, 40};
constexpr Vec2 bareWall{400, 600};

// Takes active objects only, so wheels, nuts and welds that are hidden do not count.
template <class T>
std::vector<T*> InView() {
  return CarJourney::screen().scene()->gameObject().GetComponentsInChildren<T>(Search::ActiveOnly);
}

// Throws when nothing fits, so callers can use the reference without a check. If several fit, the
// first found wins.
WorldButton& WorldButtonThat(const std::function<bool(const WorldButton&)>& fits) {
  for (auto* button :
       CarJourney::screen().gameObject().GetComponentsInChildren<WorldButton>(Search::ActiveOnly)) {
    if (fits(*button)) return *button;
  }
  throw std::out_of_range("there is no such world button");
}

// Some world buttons have no hinge, so that is tested before the name is read.
WorldButton& HingeButton(std::string_view name) {
  return WorldButtonThat([&](const auto& it) { return it.hinge() && it.hinge()->gameObject().name == name; });
}

// Opens the car with the given part as the next one to do and picks its task. The cash is set in
// between, so that the price does not stand in the way of the pick.
void StartTask(CarJourney& game, std::string_view part) {
  game.OpenCarBefore(part);
  game.SetCash(1000);
  game.PickTask(game.Part(part).partInfo.displayName());
}

// The key is the renderer's path, a space and the material's slot, so a mesh with two materials
// gives two entries ending in 0 and 1. Renderers that share a path would overwrite each other.
std::map<std::string, Color> ColorsInView() {
  std::map<std::string, Color> colors;
  for (const MeshRenderer* renderer : InView<MeshRenderer>()) {
    for (int slot = 0; const MaterialPtr& material : renderer->sharedMaterials()) {
      colors[fmt::format("{} {}", renderer->gameObject().path(), slot++)] = material->color();
    }
  }
  return colors;
}

TEST(CarByHand, ADoorOpensInOneSecondAndShutsInThreeQuarters) {
  CarJourney game;
  game.OpenCarBefore("");
  WorldButton& button = HingeButton("RightDoorHinge");
  const PartHinge& door = *button.hinge();
  // The tap comes first because it flips isOpen, and the end rotation is that of the new state.
  // Read before the tap, it would be where the door already stands and the wait would end at once.
  // The comparison is exact, so a swing that stops just short never counts as done.
  const auto secondsToSwing = [&] {
    game.Tap(*button.buyButtonContanier);
    const float start = frame::Time();
    const Quat end = door.rotateSettings.RotationWhen(door.isOpen);
    game.WaitUntil("the door has swung", [&] { return door.gameObject().localRotation() == end; });
    return frame::Time() - start;
  };
  EXPECT_NEAR(secondsToSwing(), 1, 0.06f);
  game.Screenshot("car/car_door_open");
  // The same button shuts the door again, so this has to be the second call.
  EXPECT_NEAR(secondsToSwing(), 0.75f, 0.06f);
}

// The mechanic says when to start her up: only then does the engine run and get a button to start it.
TEST(CarByHand, TheEngineCanBeStartedOnceTheMechanicSaysSo) {
  // Each car is paired with the part after which its engine may run.
  for (const auto& [carIndex, lastPart] : {std::pair{0, "Ancillaries"}, std::pair{1, "Radiator"}}) {
    SCOPED_TRACE(lastPart);
    CarJourney game;
    RoomsBackend::instance().SetSelectedRoomIndex(carIndex);
    game.OpenCarBefore(lastPart);
    const PartHinge& engine =
        *game.car().gameObject().FindDescendant("EngineMount")->GetComponent<PartHinge>();
    EXPECT_FALSE(engine.isAnyPartShowing());
    EXPECT_THAT(game.Part(lastPart).partInfo.thingToSay, testing::HasSubstr("tart her up!"));

    StartTask(game, lastPart);
    game.WorkUntilIdle();
    ASSERT_TRUE(game.Part(lastPart).partInfo.isOwned());
    EXPECT_TRUE(engine.isAnyPartShowing());
  }
}

TEST(CarByHand, ChangesAWheel) {
  CarJourney game;
  StartTask(game, "FrontWheel");
  const auto& wheels = game.Part("FrontWheel").subparts;
  const GameObject& hand = game.screen().tutorialHand->gameObject();
  game.WorkUntil("ScrewdriverTool");
  game.StepSeconds(0.7f);
  // The hint appears when the tool has waited a while for a finger, and the first hold puts it
  // away.
  EXPECT_TRUE(hand.activeSelf());
  game.Screenshot("car/wheel_1_hand");

  game.Hold(bareFloor, 0.6f);
  EXPECT_FALSE(hand.activeSelf());
  game.WaitFor("Drag/Piece");
  game.StepSeconds(1.5f);
  ASSERT_EQ(InView<CarNut>().size(), 4u);
  // The loosened nuts must have dropped to the floor, not merely vanished.
  for (const CarNut* nut : InView<CarNut>()) EXPECT_LT(nut->gameObject().position().y, 0.05f);
  game.Screenshot("car/wheel_2_off");

  game.DragPiece();
  game.StepSeconds(0.7f);
  // Subpart 0 is the wheel that comes off and subpart 1 the one that goes on, each with a drag of
  // its own.
  EXPECT_FALSE(wheels[0]->gameObject().activeSelf());
  game.Screenshot("car/wheel_3_on");
  game.DragPiece();

  game.WaitFor("ScrewdriverTool");
  game.Press(bareFloor);
  // One nut takes about a second of holding: it is not yet on after 0.9 s and is on after 1.05 s.
  game.StepSeconds(0.9f);
  game.Screenshot("car/wheel_4_nut");
  EXPECT_FALSE(wheels[1]->nutTransforms[0]->activeSelf());
  game.StepSeconds(0.15f);
  EXPECT_TRUE(wheels[1]->nutTransforms[0]->activeSelf());
  game.Release();

  game.WaitFor("TalkingDialog/Next");
  EXPECT_TRUE(wheels[1]->nutTransforms[3]->activeInHierarchy());
  // An exact comparison: the drag and the fitting may leave no offset behind.
  EXPECT_EQ(wheels[1]->gameObject().localPosition(), wheels[1]->localPositionAtStart);
}

TEST(CarByHand, WeldsOnlyWhileTheFingerIsDown) {
  CarJourney game;
  StartTask(game, "Sill");
  game.WorkUntil("ScrewdriverTool");
  game.StepSeconds(1);
  game.Screenshot("car/weld_1_ready");
  game.Hold(bareFloor, 2);
  // Counted as the finger lifts. The three idle seconds that follow must add nothing, or the
  // welding would be running by itself.
  const std::size_t halfway = InView<WeldSphere>().size();
  game.StepSeconds(3);
  // About 34 welds in two seconds is 17 a second, so the 67 of the whole seam take just under
  // four. That is why the tool is still there after 2 + 1.8 s and gone after 2 + 2.1 s.
  EXPECT_NEAR(static_cast<float>(halfway), 34, 1);
  EXPECT_EQ(InView<WeldSphere>().size(), halfway);

  game.Press(bareFloor);
  game.StepSeconds(1.8f);
  game.Screenshot("car/weld_2_held");
  EXPECT_TRUE(game.IsShown("ScrewdriverTool"));
  game.StepSeconds(0.3f);
  EXPECT_FALSE(game.IsShown("ScrewdriverTool"));
  EXPECT_EQ(InView<WeldSphere>().size(), 67u);
  game.Release();
  game.WaitFor("TalkingDialog/Next");
}

TEST(CarByHand, KeepsAChosenFinishAndColourAndRepaintsNothingElse) {
  CarJourney game;
  game.OpenCarBefore("");
  // Starts with every colour in view and loses those tagged as paint or roof. What remains must
  // look the same after the repaint and the restart.
  std::map<std::string, Color> untagged = ColorsInView();
  for (const SubpartVariant* variant : InView<SubpartVariant>()) {
    for (const MeshMaterialTag& tag : variant->info.meshMaterialTags) {
      if (tag.tagName != "paint" && tag.tagName != "roof") continue;
      // The space ends the path as it does in the keys of ColorsInView. It matches all slots of
      // this mesh, while a path ending in "Roof" does not also match one ending in "RoofRack".
      const std::string path = tag.meshRenderer->gameObject().path() + ' ';
      std::erase_if(untagged, [&](const auto& entry) { return entry.first.starts_with(path); });
    }
  }

  constexpr Vec3 rearWing{0.7f, 0.7f, -0.9f};
  // A point on the body in world space, projected through the camera as it stands, so that the tap
  // lands on the car.
  game.Tap(Vec2(game.camera().WorldToScreenPoint(rearWing)));
  game.WaitFor("AssembleCarScreen/Variations");
  const CarVariationPanel& panel = *game.screen().variationPanel;
  ASSERT_EQ(panel.variantGroup()->name, "Paintwork");
  game.Tap(*panel.buttonPool.usedObjects.at(1));
  game.Tap(*panel.variationButtonPool.usedObjects.at(2));
  // The indexes have to agree with the two taps above: second variation, third colour. The colour
  // is copied, because the panel does not outlast the restart.
  const Color chosen = panel.variantGroup()->variations[1].changeColor[0].presetColors[2].color;
  game.StepSeconds(1);
  game.Screenshot("car/paint_choice");
  game.Tap(bareWall);
  game.WaitUntilGone("AssembleCarScreen/Variations");

  game.Restart();
  game.EnterMainScene();
  game.OpenCarScreen();
  game.WaitUntilIdle();
  game.Screenshot("car/paint_kept");
  EXPECT_EQ(game.car().SelectedIndexForVariantGroup("Paintwork"), 1);
  const std::map<std::string, Color> colors = ColorsInView();
  EXPECT_THAT(colors, testing::Contains(testing::Pair(testing::HasSubstr("Roof"), chosen)));
  // Only the untagged entries are compared, so the painted ones are free to differ.
  EXPECT_THAT(colors, testing::IsSupersetOf(untagged));
}

TEST(CarByHand, ADesignersCartPlaysAsSoonAsItIsBaked) {
  // Objects name their parent by its last name alone, as "Cart/Bed" does for the cart under
  // "Holder". Bed is a default part and never a task. Flag has no component here, yet the test
  // ends by expecting it as a part, so baking has to supply what the design leaves out.
  constexpr std::string_view design = R"({
    "materials": {"Wood": {"shader": "Car", "_Color": "#b9783f"}, "Iron": {"shader": "Car", "_Color": "#44484f"}},
    "objects": {
      "/": {"layer": 8, "CarScene": {"carModel": "Cart", "camera": "Orbit"}},
      "Holder": {"add": true},
      "Holder/Cart": {"add": true, "CarModel": {"indexAsGroup": true}},
      "Cart/Bed": {"add": true, "CarModelPart": {"partInfo": {"isDefault": true}}},
      "Bed/Planks": {"add": true, "position": [0, 0.4, 0], "scale": [1, 0.2, 2],
                     "MeshRenderer": {"mesh": "Cube", "materials": ["Wood"]}},
      "Cart/Seat": {"add": true, "CarModelPart": {"partInfo": {"confirmEachSubpart": true}}},
      "Seat/Task_buttonHandle": {"add": true, "position": [0, 0.9, 0], "rotation": [0, 90, 0]},
      "Seat/Bench": {"add": true, "position": [0, 0.6, 0], "CarModelSubpart": {"subpartInfo": {"offset": [0, 0.6, 0]}}},
      "Bench/Block": {"add": true, "scale": [0.8, 0.2, 0.5], "MeshRenderer": {"mesh": "Cube", "materials": ["Iron"]}},
      "Bench/Middle_nut": {"add": true, "position": [0, 0.1, 0]},
      "Cart/Flag": {"add": true},
      "Views": {"add": true, "CameraSetups": {}},
      "Views/Main": {"add": true, "position": [4, 2, 2], "Camera": {"fieldOfView": 30},
                     "CameraSettings": {"camera": ".", "lookAtTransform": "Bench"}},
      "Orbit": {"add": true, "Camera": {},
                "CarCamera": {"camera": ".", "cameraSetups": "Views", "mainCameraSetupName": "Main"}}}})";
  CarJourney game;
  const Json baked = BakeCar(*SceneFile::Parse(design, "", "design.json"));
  const auto bundle = game.folder.path / "cart.bundle";
  FileSystem{}.Write(bundle, AssetBundle::Pack("cart", {{"scene.json", baked.Dump()}}));
  // The catalogue is replaced by a single car whose bundle lies in the game's own folder. The
  // overlay is set before the restart so that the new start reads it.
  game.setup.overlays["CarsDB"] = fmt::format(
      R"({{"carsList": [{{"name": "Cart", "locationSceneName": "workshop", "assetBundleURLAndroid": "file://{}"}}]}})",
      bundle.string());
  game.Restart();
  game.EnterMainScene();
  game.OpenCarScreen();
  game.WaitUntilIdle();

  game.SetCash(1000);
  game.Tap(*WorldButtonThat([](const auto& it) { return it.carModelPart() != nullptr; }).buyButtonContanier);
  game.Tap(game.TaskCard("Seat"));
  game.WorkUntil("ScrewdriverTool");
  game.Screenshot("car/designers_cart");
  game.WorkUntilIdle();
  // With the seat fitted only the flag is left, which also shows that the default bed was not
  // offered.
  EXPECT_THAT(game.car().AvailablePartsAsTasks(), testing::ElementsAre(&game.Part("Flag")));
}

}  // namespace
}  // namespace rivetta
