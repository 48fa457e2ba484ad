/*
 * Runs one step of hand work at a time. Init takes the step's arguments and shows the tool, Update
 * then polls the input each frame, and Hide ends the step. The sound loop is looked up by the
 * step's type and is resumed or stopped with the press. The two models are made on first request
 * and outlast the steps, which only hide them.
 */
#include "car/tools/ScrewdriverTool.h"

#include <utility>

#include "app/helpers/NXUtil.h"
#include "app/input/InputHandler.h"
#include "app/sound/NXSoundSystem.h"
#include "car/catalogue/CarScene.h"
#include "car/format/SceneFile.h"
#include "car/tools/DrillModel.h"

namespace rivetta {
namespace {

DrillModel* KeptOrNew(Handle<DrillModel>& kept, GameObject* original, CarScene& scene) {
  // With a kept model the template is not needed. With neither, this returns the empty handle as
  // null.
  if (kept || !original) return kept;
  kept = scene.CreateFromTemplate<DrillModel>(*original);
  NXUtil::SetScale(kept, Vec3(1));
  return kept;
}

LoopSoundFxClip* FindLoop(LoopSFXType type) {
  NXSoundSystem* sounds = NXSoundSystem::instance();
  return sounds ? sounds->GetLoop(type) : nullptr;
}

}  // namespace

void ScrewdriverTool::Init(InitArguments arguments) {
  initArguments = std::move(arguments);
  // Drops the touches that are already down, so that a finger held over from the step before does
  // not start this one.
  if (initArguments.inputHandler) initArguments.inputHandler->Clear();
  gameObject().SetActive(true);
  NXUtil::Hide(buttonTransform);
  NXUtil::Hide(drillModel_);
  sound = FindLoop(initArguments.soundType);
  StopPlaySound();
}

void ScrewdriverTool::Hide() {
  gameObject().SetActive(false);
  StopPlaySound();
  // Lets go of whatever the action captured. The sound type stays, so StartPlaySound still finds
  // the loop after hiding.
  initArguments.onPress = nullptr;
  NXUtil::Hide(drillModel_);
  NXUtil::Hide(welderModel_);
}

bool ScrewdriverTool::isPressed() const {
  return initArguments.inputHandler && initArguments.inputHandler->IsAnyDown();
}

DrillModel* ScrewdriverTool::GetDrillModel(CarScene& carScene) {
  return KeptOrNew(drillModel_, drillModelTemplate, carScene);
}

DrillModel* ScrewdriverTool::GetWelderModel(CarScene& carScene) {
  return KeptOrNew(welderModel_, welderModelTemplate, carScene);
}

void ScrewdriverTool::StartPlaySound() {
  // Init may have found no loop, for example before the sound system existed, so the search is
  // repeated here.
  if (!sound) sound = FindLoop(initArguments.soundType);
  NXSoundSystem::ResumePlay(sound);
}

void ScrewdriverTool::StopPlaySound() { NXSoundSystem::Stop(sound); }

void ScrewdriverTool::Update() {
  // Runs before the press is checked, so the loop is updated in released frames too.
  NXSoundSystem::Update(sound);
  if (!isPressed()) return StopPlaySound();
  Call(initArguments.onPress, PressArguments{.isPressed = true});
  StartPlaySound();
}

ScrewdriverTool& AddScrewdriverTool(GameObject& parent) {
  GameObject& object = parent.AddChild("ScrewdriverTool");
  // Switched off before the component is added, so that the tool stays hidden until Init shows it.
  object.SetActive(false);
  auto& tool = object.AddComponent<ScrewdriverTool>();
  tool.drillModelTemplate = AddPropTemplate(object, "drill");
  tool.welderModelTemplate = AddPropTemplate(object, "welder");
  return tool;
}

}  // namespace rivetta
