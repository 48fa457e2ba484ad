// The buttons that float over the car, taps on the car itself, and the choices that both lead to.
#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "app/helpers/NXUtil.h"
#include "app/input/InputHandler.h"
#include "car/assembly/Cues.h"
#include "car/hinges/PartHinge.h"
#include "car/model/PartCollider.h"
#include "car/model/WorldButtonHandle.h"
#include "car/screen/AssembleCarScreen.h"
#include "car/screen/CarVariationPanel.h"
#include "car/variants/CarModelCustomization.h"
#include "engine/physics/Collider.h"

namespace rivetta {

// Builds the buttons anew instead of updating them. The list and the pool are cleared together,
// because `AddWorldButton` takes from the one and appends to the other; an old list would name
// buttons that now serve something else.
void AssembleCarScreen::CreateWorldButtons() {
  interactionButtons.clear();
  variationInteractionItemsPool.Clear();

  for (CarModelCustomization* customization : model().customizations) {
    if (customization && customization->CanShow()) AddCustomizationButtons(*customization);
  }
  for (int index = 0; PartHinge * hinge : model().hinges) {
    if (hinge && hinge->isAnyPartShowing()) AddHingeButton(*hinge, index);
    // Counts skipped hinges too, so a hinge keeps its number whichever others are showing: with
    // the first one hidden, the second is still "Hinge 1".
    ++index;
  }
  for (CarModelPart* part : model().AvailablePartsAsTasks()) AddTaskButtons(*part);
  for (const CarModelPart* part : model().parts) {
    if (part->isShowing()) AddSubpartButtons(*part);
  }
  // Has to follow the last `AddWorldButton`, since only then is it settled which pooled buttons
  // are left over.
  variationInteractionItemsPool.HideNotUsed();
}

void AssembleCarScreen::AddWorldButton(std::string name, WorldButton::InitParams params,
                                       void (AssembleCarScreen::*onClick)(WorldButton&)) {
  params.screen = this;
  // The pressed button is handed back to the method, so one method serves all buttons of a kind
  // and reads from the button which part, hinge or subpart is meant.
  params.onClick = [this, onClick](WorldButton& pressed) { (this->*onClick)(pressed); };
  WorldButton& button = *variationInteractionItemsPool.Next<WorldButton>(true);
  button.Init(std::move(params));
  button.gameObject().name = std::move(name);
  interactionButtons.emplace_back(button);
}

void AssembleCarScreen::AddCustomizationButtons(CarModelCustomization& customization) {
  // Each handle gets its own button, and all of them open the same variant group. Two handles give
  // names ending in "Handle 0" and "Handle 1".
  for (int index = 0; GameObject * handle : customization.handles) {
    AddWorldButton(fmt::format("Cust {} Handle {}", customization.gameObject().name, index++),
                   {.transformPositionToAttachTo = handle,
                    .positionToAttachTo = handle->position(),
                    .forwardTransform = handle,
                    .forwardDirection = handle->forward(),
                    .alwaysShow = customization.alwaysShowHandle,
                    .onSprite = customization.sprite,
                    .offSprite = customization.sprite,
                    .customization = customization,
                    .changeButtonScale = customization.changeButtonScale,
                    .minScale = customization.minScale,
                    .minDistance = customization.minDistance},
                   &AssembleCarScreen::OnCustomization);
  }
}

// `index` serves only the name. The click goes to the same method as for subparts, which tells the
// two apart by the field that is set here.
void AssembleCarScreen::AddHingeButton(PartHinge& hinge, int index) {
  AddWorldButton(fmt::format("Hinge {} {}", index, hinge.gameObject().name),
                 {.transformPositionToAttachTo = hinge.handleTransform,
                  .positionToAttachTo = hinge.positionToAttach(),
                  .forwardDirection = hinge.buttonDirection(),
                  .stopSound = hinge.stopDefaultButtonSound,
                  .onSprite = hinge.onSprite,
                  .offSprite = hinge.offSprite,
                  .hinge = hinge,
                  .changeButtonScale = hinge.changeButtonScale,
                  .minScale = hinge.minScale,
                  .minDistance = hinge.minDistance},
                 &AssembleCarScreen::OnRotateSubpart);
}

void AssembleCarScreen::AddTaskButtons(CarModelPart& part) {
  // Numbering starts again for each part, so several buttons can be called "part 0"; a name does
  // not identify one.
  for (int index = 0; const WorldButtonHandle* handle : part.worldButtonHandles) {
    AddWorldButton(fmt::format("part {}", index++),
                   {.transformPositionToAttachTo = handle->gameObject(),
                    .forwardTransform = handle->gameObject(),
                    .forwardDirection = handle->gameObject().forward(),
                    .toleranceAngle = handle->additionalAngleTolerance,
                    .alwaysShow = handle->alwaysShow,
                    .onSprite = handle->sprite,
                    .offSprite = handle->sprite,
                    .carModelPart = part,
                    .changeButtonScale = handle->scaleWithDistance,
                    .minScale = handle->scale,
                    .minDistance = handle->minDistanceToStartScaling},
                   &AssembleCarScreen::OnOpenTasks);
  }
}

// A subpart that can be turned and also has info boxes gets buttons from both loops, at its own
// position and at the handle of each box.
void AssembleCarScreen::AddSubpartButtons(const CarModelPart& part) {
  for (CarModelSubpart* subpart : part.subpartsWithInteraction()) {
    AddWorldButton("part interaction " + part.gameObject().name,
                   {.positionToAttachTo = subpart->gameObject().position(),
                    .forwardDirection = subpart->subpartInfo.rotateSettings.forwardDirection,
                    .subpart = subpart},
                   &AssembleCarScreen::OnRotateSubpart);
  }
  for (CarModelSubpart* subpart : part.subpartsWithInfoBoxes()) {
    for (const WorldButton::InfoBox& box : subpart->subpartInfo.infoBoxes) {
      // The handle gives the button its place and direction, so a box without one gets no button.
      if (!box.handle) continue;
      AddWorldButton("message " + part.gameObject().name,
                     {.positionToAttachTo = box.handle->position(),
                      .forwardTransform = box.handle,
                      .forwardDirection = box.handle->forward(),
                      .alwaysShow = box.alwaysShow,
                      .subpart = subpart,
                      .infoBox = box},
                     &AssembleCarScreen::OnInfoBox);
    }
  }
}

// Called each frame, since the distances change as the camera moves. Sibling order is draw order,
// so the farthest gets index 0 and nearer buttons cover it: distances 5, 9 and 7 become 9, 7 and 5
// at indices 0, 1 and 2.
void AssembleCarScreen::SortWorldButtons() {
  const auto depth = [](const WorldButton* button) { return button->distanceFromCamera(); };
  const auto drawOrder = [](const WorldButton* button) { return button->gameObject().siblingIndex(); };
  // Both orders are checked, because freshly built buttons may be listed by depth while their
  // objects still have other sibling indices. An empty list passes and returns here.
  if (std::ranges::is_sorted(interactionButtons, std::greater{}, depth) &&
      std::ranges::is_sorted(interactionButtons, {}, drawOrder)) {
    return;
  }
  // Stable, so buttons at equal distance keep their order and do not swap places.
  std::ranges::stable_sort(interactionButtons, std::greater{}, depth);
  for (int index = 0; WorldButton * button : interactionButtons)
    button->gameObject().SetSiblingIndex(index++);
}

void AssembleCarScreen::HideAllButtons() {
  NXUtil::Hide(slider);
  // The buttons stay in the list and are only hidden; `InitScene` brings them back by building
  // them anew.
  for (WorldButton* button : interactionButtons) button->HideButton();
}

void AssembleCarScreen::StartReactingToClick() {
  // `InitScene` runs repeatedly, and without this a second connection could have one tap handled
  // twice.
  StopReactingToClick();
  inputHandler->onClick.Connect(*this, &AssembleCarScreen::OnInputHandlerClick);
}

void AssembleCarScreen::StopReactingToClick() { inputHandler->onClick.Disconnect(*this); }

void AssembleCarScreen::OnInputHandlerClick(Vec2 screenPosition) {
  // The connection outlasts the car: `OnApplicationFocus` can drop the room while taps still
  // arrive.
  if (!scene() || !scene()->camera) return;
  const auto hit = physics::Raycast(carCamera().ScreenPointToRay(screenPosition));
  // Null when the ray hits nothing, or hits something that is not part of the car's clickable
  // shapes. Such taps do nothing.
  const auto* shape = hit ? hit->collider->gameObject().GetComponent<PartCollider>() : nullptr;
  if (shape) OnChangeVariant(shape->variantGroup(), nullptr);
}

void AssembleCarScreen::OnCustomization(WorldButton& button) {
  CarModelCustomization* customization = button.customization();
  if (customization)
    OnChangeVariant(model().modelInfo.GetVariantGroup(customization->groupName()), customization);
}

void AssembleCarScreen::OnRotateSubpart(WorldButton& button) {
  // A subpart takes precedence; the hinge is turned only when the button has no subpart.
  if (button.subpart()) return button.subpart()->ChangeRotation();
  if (button.hinge()) button.hinge()->ChangeRotation();
}

void AssembleCarScreen::OnInfoBox(WorldButton& button) {
  constexpr float messageSeconds = 2;
  // The subpart pulses on each press, even when the box has no text to show.
  if (button.subpart()) button.subpart()->ShowChange(1.1f);
  if (!button.infoBox() || !NXUtil::HasText(button.infoBox()->textToShow)) return;
  // Pressing again while the message is up takes it down at once; otherwise it shows for two
  // seconds.
  button.isMessageShown() ? button.HideMessageInstant()
                          : button.ShowMessage(button.infoBox()->textToShow, messageSeconds);
}

void AssembleCarScreen::OnChangeVariant(VariantGroup* variantGroup, CarModelCustomization* customization) {
  // Checked before anything is hidden. A tap on a part without variants would otherwise leave the
  // screen without buttons, as no panel would open whose closing restores them.
  if (!variantGroup) return;
  HideAllButtons();
  // Taps and colliders are switched off while the panel is open. `OnVariantPanelClosed` turns both
  // on again through `InitScene`, so whatever is disabled here must be restored there.
  StopReactingToClick();
  if (customization) customization->OnVariationPanelOpen();
  NXUtil::Show(model());
  model().SetCollidersActive(false);

  ShowVariations(
      *variantGroup, [this] { OnVariantPanelChanged(); },
      [this, opener = Handle(customization)] { OnVariantPanelClosed(opener); });
  cues::MoveCameraTo(*this, variantGroup->cameraName);
  // Comes after `ShowVariations`, since the group to pulse is read from the panel and not passed
  // in.
  PulseChosenGroup(1);
}

void AssembleCarScreen::ShowVariations(VariantGroup& group, Action onChange, Action onClosed) {
  // The panel hands itself to its callbacks. The wrappers drop that argument, so callers can pass
  // plain actions and need not know the panel.
  variationPanel->Show({.screen = this,
                        .variantGroup = group,
                        .onClosed = [onClosed](CarVariationPanel&) { Call(onClosed); },
                        .onChange = [onChange](CarVariationPanel&) { Call(onChange); },
                        .inputHandler = inputHandler});
}

void AssembleCarScreen::OnVariantPanelClosed(CarModelCustomization* customization) {
  // The car may have been dropped while the panel was open, and then there is nothing to restore.
  if (!scene()) return;
  PulseChosenGroup(0.4f);
  InitScene(*scene());
  // Runs last, once the scene is set up again. It is null when the panel was opened by a tap on
  // the car, which passes no customization.
  if (customization) customization->OnVariationPanelClose();
}

void AssembleCarScreen::PulseChosenGroup(float scale) {
  const VariantGroup* group = variationPanel->variantGroup();
  // The panel may have no group, and a group can opt out of the pulse. Otherwise the subparts that
  // are owned in the group pulse together.
  if (!group || group->skipAnimationOnChange) return;
  CarModelSubpart::ShowChange(model().AllOwnedSubpartsInVariantGroup(*group), scale);
}

}  // namespace rivetta
