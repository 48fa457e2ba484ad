/*
 * Fits and removes car parts as a player would, with held presses and drags, and checks where
 * pieces, nuts and weld beads are at given moments. Fitting builds a small car from JSON, buys its
 * Part and gives the routine from AnimateIn to a RecordingBench, which steps it in its Update and
 * stores what it is asked to show. A test then calls the stored callbacks itself, and the routine
 * waits until it does.
 */
#include <gmock/gmock.h>

#include <optional>

#include "app/input/InputHandler.h"
#include "car/assembly/Workbench.h"
#include "car/catalogue/CarScene.h"
#include "car/nuts/CarNut.h"
#include "car/tools/DrillModel.h"
#include "car/tools/ScrewdriverTool.h"
#include "car/welding/WeldSphere.h"
#include "engine/render/MeshRenderer.h"
#include "support/HeadlessGame.h"
#include "support/TestCar.h"

namespace rivetta {
namespace {

// Steps one assembly as the screen would, and keeps what it is asked to show.
class RecordingBench : public Workbench {
 public:
  CarScene* scene() const override { return carScene; }
  void ShowDrag(Drag shown) override { drag = std::move(shown); }
  void ShowVariations(VariantGroup& group, Action, Action onClosed) override {
    offeredGroups.push_back(group.name);
    // Kept and not called: the assembly waits for the panel to close, and the test decides when.
    closePanel = std::move(onClosed);
  }

  Handle<CarScene> carScene;
  Routine assembly;
  std::optional<Drag> drag;
  std::vector<std::string> offeredGroups;
  Action closePanel;

 private:
  // The routine is cleared once it ends, which is what isDone looks for.
  void Update() override { assembly.StepOrClear(); }
};

// Buys the car's "Part" and starts to fit it.
struct Fitting {
  // The bench gets its input, tool and scene before it is handed to AnimateIn, and the part is
  // bought first. The frame at the end runs the first step of the assembly.
  explicit Fitting(std::string_view entries) : car(entries) {
    bench.inputHandler = bench.gameObject().AddComponent<InputHandler>();
    bench.screwdriverTool = AddScrewdriverTool(bench.gameObject());
    bench.carScene = car.root.AddComponent<CarScene>();
    bench.carScene->carModel = car.model();
    car.Buy("Part");
    bench.assembly = car.Part("Part").AnimateIn(bench);
    game.Step();
  }

  void Hold(float seconds) {
    bench.inputHandler->OnPointerDown({});
    game.StepSeconds(seconds);
    bench.inputHandler->OnPointerUp({});
    // Two more frames let the release be noticed, so that the next Hold is a fresh press.
    game.Step(2);
  }

  void FinishDrag() {
    // The drag is taken out before onDone runs, so a new drag shown by the callback is not lost.
    // With no drag on show, value() throws and the test fails.
    std::exchange(bench.drag, std::nullopt).value().onDone();
    game.Step();
  }

  template <class T>
  std::vector<T*> Shown() const {
    return car.root.GetComponentsInChildren<T>(Search::ActiveOnly);
  }
  bool isDone() const { return !bench.assembly; }

  HeadlessGame game;
  const TestCar car;
  RecordingBench& bench = game.AddRoot("Bench").AddComponent<RecordingBench>();
};

TEST(CarAssembly, TakesAnOldWheelOffAndLetsItsNutsFall) {
  Fitting job{R"(
      "Car/Part": {"CarModelPart": {"partInfo": {"confirmEachSubpart": true}}},
      "Part/Old": {"position": [0, 1, 0], "CarModelSubpart": {"subpartInfo": {
          "removing": true, "offset": [1, 0, 0], "directControl": true, "letNutsFall": true, "useNutOffseting": true,
          "autoShowNuts": true}}},
      "Old/A_nut": {}, "Old/B_nut": {"position": [0, 0, 0.2]}, "Old/C_nut": {"position": [0, 0.2, 0]})"};
  GameObject& wheel = job.car["Old"];
  job.game.StepSeconds(2);
  EXPECT_EQ(wheel.position().x, 0);
  EXPECT_FALSE(job.bench.drag);

  job.Hold(0.3f);
  job.game.StepSeconds(2);
  // One press frees the wheel by 0.05, and the nuts then drop by themselves from a height of about
  // 1.
  EXPECT_FLOAT_EQ(wheel.position().x, 0.05f);
  ASSERT_EQ(job.Shown<CarNut>().size(), 3u);
  for (const CarNut* nut : job.Shown<CarNut>()) EXPECT_LT(nut->gameObject().position().y, 0.1f);

  ASSERT_TRUE(job.bench.drag && job.bench.drag->reverse);
  EXPECT_FLOAT_EQ(job.bench.drag->buttonHandlePosition.x, 1.05f);
  job.bench.drag->onDrag(0);
  // One call covers nine tenths of the way from 0.05 to 1: 0.05 + 0.95 × 0.9 = 0.905.
  EXPECT_NEAR(wheel.position().x, 0.905f, 1e-4f);
  job.FinishDrag();
  EXPECT_TRUE(job.isDone());
  EXPECT_FALSE(wheel.activeSelf());
  EXPECT_TRUE(job.Shown<CarNut>().empty());
}

TEST(CarAssembly, NutsPullAPieceHomeOnlyWhileAFreshPressIsHeld) {
  Fitting job{R"(
      "Car/Part": {"CarModelPart": {"partInfo": {"confirmEachSubpart": true}}},
      "Part/Plate": {"CarModelSubpart": {"subpartInfo": {
          "offset": [0, 1, 0], "showAtStart": true, "directControl": true, "useNutOffseting": true}}},
      "Plate/A_nut": {"position": [-0.2, 0, 0]}, "Plate/B_nut": {"position": [0.2, 0, 0]})"};
  GameObject& plate = job.car["Plate"];
  EXPECT_FLOAT_EQ(plate.position().y, 1);
  job.bench.drag.value().onDrag(0.05f);
  // Again nine tenths of the way, here from 1 down to 0.05: 1 - 0.95 × 0.9 = 0.145. The last 0.05
  // is left for the nuts.
  EXPECT_NEAR(plate.position().y, 0.145f, 1e-4f);
  job.FinishDrag();
  job.game.StepSeconds(1);
  EXPECT_FLOAT_EQ(plate.position().y, 0.05f);

  job.Hold(0.5f);
  job.game.StepSeconds(1);
  // The first of two nuts is half in, a quarter of all the turning, so the centre has come 0.0125
  // of the 0.05. The side of that nut is lower, and the second that passes without a press moves
  // nothing.
  EXPECT_NEAR(plate.position().y, 0.0375f, 1e-3f);
  EXPECT_LT(job.car["A_nut"].position().y, job.car["B_nut"].position().y);

  job.Hold(3);
  // However long the press, it ends with the first nut. The second needs a press of its own.
  EXPECT_TRUE(job.car["A_nut"].activeSelf());
  EXPECT_FALSE(job.car["B_nut"].activeSelf());
  job.Hold(1.05f);
  EXPECT_TRUE(job.isDone());
  EXPECT_EQ(plate.position(), Vec3(0));
  EXPECT_EQ(plate.localRotation(), noRotation);
  EXPECT_TRUE(job.Shown<CarNut>().empty());
  EXPECT_TRUE(job.Shown<DrillModel>().empty());
}

TEST(CarAssembly, FromTheSetNutOnTheRestTurnInByThemselvesEachAQuarterBehind) {
  Fitting job{R"(
      "Car/Part": {"CarModelPart": {"partInfo": {"confirmEachSubpart": true}}},
      "Part/Hub": {"CarModelSubpart": {"subpartInfo": {
          "offset": [0, 1, 0], "autoShowNuts": true, "nutIndexAfterAutoshowBegins": 0}}},
      "Hub/A_nut": {}, "Hub/B_nut": {"position": [0.2, 0, 0]}, "Hub/C_nut": {"position": [-0.2, 0, 0]})"};
  job.FinishDrag();
  job.game.StepSeconds(1);
  job.Hold(1.05f);
  const std::vector<CarNut*> nuts = job.Shown<CarNut>();
  ASSERT_EQ(nuts.size(), 3u);
  const auto height = [&](int nut) { return nuts[nut]->gameObject().position().y; };
  EXPECT_EQ(height(0), 0);
  EXPECT_GT(height(2), height(1));

  job.game.StepSeconds(0.2f);
  EXPECT_EQ(height(1), 0);
  EXPECT_GT(height(2), 0);
  job.game.StepSeconds(0.1f);
  EXPECT_TRUE(job.isDone());
}

TEST(CarNut, TurnsAQuarterOverAnEightiethOfItsLength) {
  Fitting job{R"("Car/Part": {})"};
  CarNut& nut = *job.car.model().nuts.NextNut();
  nut.rotationsTillLength = 20;
  nut.Init();
  const float length = nut.nutSize();
  nut.SetRotateIn({}, {0, length, 0}, 0.0125f);

  // Twenty turns over the whole length make 0.0125 of it a quarter turn: 20 / 80 = 0.25.
  EXPECT_NEAR(nut.gameObject().position().y, length / 80, 1e-6f);
  const Quat turn = nut.screwInTransform->localRotation();
  // A quaternion and its negative are the same rotation, so the sign of the product is dropped.
  EXPECT_NEAR(std::abs(glm::dot(turn, AngleAxis(90, axis::up))), 1, 1e-5f);
}

TEST(CarAssembly, APieceArrivesWithoutTheNutsThatAreYetToBeScrewedIn) {
  Fitting job{R"(
      "Car/Part": {"CarModelPart": {"partInfo": {"confirmEachSubpart": true}}},
      "Part/Lamp": {}, "Lamp/A_nut": {})"};
  job.FinishDrag();
  EXPECT_TRUE(job.car["Lamp"].activeSelf());
  EXPECT_FALSE(job.car["A_nut"].activeSelf());
}

TEST(CarAssembly, WeldsAUnitSeamInFourHeldSecondsWithSixtySevenBeads) {
  Fitting job{R"(
      "Car/Part": {"CarModelPart": {"partInfo": {"confirmEachSubpart": true}}},
      "Part/Patch": {}, "Patch/Seam": {"WeldingLine": {"from": ".", "to": "./End"}},
      "Seam/End": {"position": [1, 0, 0]})"};
  job.FinishDrag();
  job.game.StepSeconds(2);
  EXPECT_TRUE(job.Shown<WeldSphere>().empty());

  job.Hold(1);
  const WeldSphere& latest = *job.Shown<WeldSphere>().back();
  EXPECT_NE(latest.meshRenderer->material().color(), latest.colorTo);
  job.game.StepSeconds(2);
  EXPECT_NEAR(latest.meshRenderer->material().color().r, latest.colorTo.r, 1e-5f);
  // The counts fit beads 0.015 apart: 0 to 0.24 holds 17 in the first quarter, and 0 to 0.99 holds
  // 67 in the whole seam.
  EXPECT_EQ(job.Shown<WeldSphere>().size(), 17u);
  EXPECT_NEAR(job.Shown<DrillModel>().at(0)->gameObject().position().x, 0.2475f, 1e-3f);

  job.Hold(3.05f);
  EXPECT_EQ(job.Shown<WeldSphere>().size(), 67u);
  EXPECT_TRUE(job.Shown<DrillModel>().empty());
  job.game.StepSeconds(0.85f);
  EXPECT_TRUE(job.isDone());
  EXPECT_TRUE(job.Shown<WeldSphere>().empty());
}

TEST(CarAssembly, PiecesArriveInTurnAndThenEachChoiceIsOffered) {
  Fitting job{R"(
      "Car/Rims": {"CarModelCustomization": {}}, "Car/Tyres": {"CarModelCustomization": {}},
      "Car/Part": {"CarModelPart": {"partInfo": {"delaySubpartAnimation": 0.5,
          "customizationToShowAfterPurchase": "Rims", "otherCustomizationsAfterPurchase": ["Tyres"]}}},
      "Part/First": {}, "Part/Second": {"CarModelSubpart": {"subpartInfo": {
          "autoShowNuts": true, "nutIndexAfterAutoshowBegins": -1}}},
      "Second/A_nut": {})"};
  VariantGroup& rims = *job.car.model().modelInfo.GetVariantGroup("Rims");
  // A choice other than the first, to show that it is back at 0 by the time the group is offered.
  rims.SetSelectedVariationIndex(2);
  job.game.StepSeconds(0.4f);
  EXPECT_TRUE(job.car["First"].activeSelf());
  EXPECT_FALSE(job.car["Second"].activeSelf());

  job.game.StepSeconds(3);
  EXPECT_FALSE(job.bench.drag);
  ASSERT_THAT(job.bench.offeredGroups, testing::ElementsAre("Rims"));
  EXPECT_EQ(rims.selectedVariationIndex(), 0);
  for (int panel = 0; panel < 2; ++panel) {
    EXPECT_FALSE(job.isDone());
    // Closing the first panel shows the second, which replaces closePanel; closing that one ends
    // the assembly.
    Call(job.bench.closePanel);
    job.game.Step();
  }
  EXPECT_THAT(job.bench.offeredGroups, testing::ElementsAre("Rims", "Tyres"));
  EXPECT_TRUE(job.isDone());
}

TEST(ScrewdriverTool, MakesItsDrillAgainInTheNextScene) {
  Fitting job{R"("Car/Part": {})"};
  ScrewdriverTool& tool = *job.bench.screwdriverTool;
  DrillModel* first = tool.GetDrillModel(*job.bench.carScene);
  EXPECT_EQ(tool.GetDrillModel(*job.bench.carScene), first);

  // The drill goes with the car's scene, while the tool on the bench remains and has to make
  // another.
  Destroy(job.car.root);
  job.game.Step();
  auto& next = job.game.AddRoot("Next").AddComponent<CarScene>();
  EXPECT_TRUE(tool.GetDrillModel(next)->gameObject().IsChildOf(next.gameObject()));
}

}  // namespace
}  // namespace rivetta
