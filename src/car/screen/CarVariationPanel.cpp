/*
 * Builds a row of buttons for the group's variations and, if the selected one has colours, a
 * second row for those. A click stores the choice in the group first and then goes through
 * ShowChoice, which rebuilds the colour row from the group, moves the marks, refreshes the car
 * model and calls onChange. The variation buttons are laid out once per Show, and the colour frame
 * takes its place from them, so they must come first.
 */
#include "car/screen/CarVariationPanel.h"

#include <algorithm>
#include <utility>

#include "app/helpers/NXUtil.h"
#include "app/input/InputHandler.h"
#include "car/screen/AssembleCarScreen.h"
#include "car/screen/CarVariationButton.h"
#include "car/variants/VariantGroup.h"
#include "engine/ui/ScrollView.h"

namespace rivetta {

namespace {

void SetRowWidth(GameObject& row, float width) { row.rect().SetSize({width, row.rect().size().y}); }

void SetWorldX(GameObject& object, float x) {
  object.SetPosition({x, object.position().y, object.position().z});
}

// Its left and right edge, in its parent.
std::pair<float, float> SidesOf(GameObject& object) {
  const Rect rect = object.rect().localRect();
  return {object.localPosition().x + rect.min().x, object.localPosition().x + rect.max().x};
}

}  // namespace

// StopListening has to run before the new parameters are stored, because it disconnects from the
// handler in the old ones. The scroll position is reset before SetVariant, which places the colour
// frame by the selected button's position in the world.
void CarVariationPanel::Show(InitParams params) {
  StopListening();
  initParams = std::move(params);
  isVariationChanged = false;
  selectedVariation = variationIndexAtStart = variantGroup()->selectedVariationIndex();

  NXUtil::SetActive(backgroundClickArea, initParams.showBackground);
  if (initParams.inputHandler)
    initParams.inputHandler->onClick.Connect(*this, [this](Vec2) { OnBackgroundClick(); });

  ShowVariations();
  scroll->SetNormalizedPosition({0, scroll->normalizedPosition().y});
  SetVariant(variantGroup()->selectedVariation());
  MarkSelectedButtons();
  gameObject().SetActive(true);
}

void CarVariationPanel::StopListening() {
  if (initParams.inputHandler) initParams.inputHandler->onClick.Disconnect(*this);
}

// The padding lies only between buttons: three of width 100 with a padding of 10 take 110 * 3 - 10
// = 320.
float CarVariationPanel::RowWidth(const ComponentPool& pool, std::size_t count) const {
  return (pool.templateWidth() + buttonPadding) * static_cast<float>(count) - buttonPadding;
}

CarVariationButton& CarVariationPanel::NextButton(ComponentPool& pool, float leftEnd) const {
  // The centre of the next button, worked out before the pool hands it out. With a width of 100, a
  // padding of 10 and a left end of -160, the first lands at -160 + 100 - 50 = -110 and the second
  // at -160 + 210 - 50 = 0.
  const float x = leftEnd + RowWidth(pool, pool.usedObjects.size() + 1) - pool.templateWidth() / 2;
  CarVariationButton& button = *pool.Next<CarVariationButton>(true);
  button.gameObject().SetLocalPosition({x, 0, 0});
  return button;
}

void CarVariationPanel::ShowVariations() {
  const std::vector<Variation>& variations = variantGroup()->variations;
  const float width = RowWidth(buttonPool, variations.size());
  SetRowWidth(*buttonPool.parent, width);

  buttonPool.Clear();
  for (int index = 0; const Variation& variation : variations)
    NextButton(buttonPool, -width / 2).Init(*this, index++, variation);
  buttonPool.HideNotUsed();
}

// Offers the presets of the variation's first colour entry; a null variation, or one without any
// entry, hides the frame.
void CarVariationPanel::SetVariant(const Variation* variation) {
  const bool hasColors = variation && !variation->changeColor.empty();
  NXUtil::SetActive(variationPanel, hasColors);
  variationButtonPool.Clear();
  if (!hasColors) return;

  const ChangeColor& choice = variation->changeColor.front();
  const float width = RowWidth(variationButtonPool, choice.presetColors.size());
  SetRowWidth(*variationButtonPool.parent, width);
  SetRowWidth(*variationContainer, std::min(maxWidthContanier->rect().size().x, width));

  const auto onChosen = [this](CarVariationButton& button) { Color_OnChange(button); };
  for (int index = 0; const ChangeColor::PresetColor& preset : choice.presetColors) {
    NextButton(variationButtonPool, 0).Init(onChosen, choice, index++, preset);
  }
  variationButtonPool.HideNotUsed();
  SetVariationPanelPositionOverSelectedButton();
}

void CarVariationPanel::SetVariationPanelPositionOverSelectedButton() {
  const int selected = variantGroup()->selectedVariationIndex();
  if (selected < 0 || selected >= std::ssize(buttonPool.usedObjects)) return;
  const float buttonX = buttonPool.usedObjects[selected]->position().x;
  SetWorldX(*variationPanelConnectorToButton, buttonX);
  SetWorldX(*variationContainer, buttonX);

  const auto [left, right] = SidesOf(*variationContainer);
  const auto [leftLimit, rightLimit] = SidesOf(*maxWidthContanier);
  // The smallest shift that brings the frame within the limits, or 0 if it is already there. A
  // frame from -250 to -50 within -200 to 200 gives Clamp(0, 50, 250) = 50. SetVariant caps the
  // frame at the limits' width, which keeps the lower bound from exceeding the upper.
  const float shift = Clamp(0.0f, leftLimit - left, rightLimit - right);
  variationContainer->SetLocalPosition(variationContainer->localPosition() + axis::right * shift);
}

void CarVariationPanel::MarkSelectedButtons() {
  for (const GameObject* object : buttonPool.usedObjects) {
    const auto& button = *object->GetComponent<CarVariationButton>();
    NXUtil::SetActive(button.selectedMark, button.variationIndex == selectedVariation);
  }
  for (const GameObject* object : variationButtonPool.usedObjects) {
    const auto& button = *object->GetComponent<CarVariationButton>();
    const auto saved = variantGroup()->GetSavedColor(button.changeColor->colorName);
    // Without a saved colour, the first preset counts as chosen.
    NXUtil::SetActive(button.selectedMark, button.presetColorIndex == (saved ? saved->index : 0));
  }
}

void CarVariationPanel::ButtonCallback_OnChange(CarVariationButton& button) {
  if (!variantGroup()) return;
  selectedVariation = button.variationIndex;
  variantGroup()->SetSelectedVariationIndex(selectedVariation);
  ShowChoice();
}

void CarVariationPanel::Color_OnChange(CarVariationButton& button) {
  if (!variantGroup()) return;
  variantGroup()->SaveChangeColor(button.changeColor, button.presetColorIndex);
  ShowChoice();
}

void CarVariationPanel::ShowChoice() {
  SetVariant(variantGroup()->selectedVariation());
  // Comes after SetVariant, which may hand out different colour buttons.
  MarkSelectedButtons();
  if (initParams.screen && initParams.screen->scene())
    initParams.screen->scene()->carModel->RefreshVariations();
  Call(initParams.onChange, *this);
  isVariationChanged = true;
}

// Hidden before onClosed is called, so that a Show made from the callback is not undone.
void CarVariationPanel::OnBackgroundClick() {
  gameObject().SetActive(false);
  Call(initParams.onClosed, *this);
}

}  // namespace rivetta
