// Lets the player choose among the variations of one group of the car, and among the colours of the chosen
// one. Every choice is saved and shown at once. It belongs to the car screen, and shows and hides itself.
#pragma once

#include <functional>

#include "app/helpers/ComponentPool.h"
#include "engine/scene/Component.h"

namespace rivetta {

class AssembleCarScreen;
class CarVariationButton;
class InputHandler;
class ScrollView;
class VariantGroup;
struct Variation;

class CarVariationPanel : public Component {
 public:
  struct InitParams {
    bool isPurchased = false;
    Handle<AssembleCarScreen> screen{};
    Handle<VariantGroup> variantGroup{};
    std::function<void(CarVariationPanel&)> onClosed{};
    std::function<void(CarVariationPanel&)> onChange{};
    bool showBackground = false;
    Handle<InputHandler> inputHandler{};  // its click closes the panel
  };

  float buttonPadding = 0;
  Handle<GameObject> backgroundClickArea;

  // The row of variations
  ComponentPool buttonPool;
  Handle<ScrollView> scroll;

  // The row of colours, whose frame slides over the selected variation within the limits of the widest one
  ComponentPool variationButtonPool;
  Handle<GameObject> variationPanel;
  Handle<GameObject> variationContainer;
  Handle<GameObject> maxWidthContanier;
  Handle<GameObject> variationPanelConnectorToButton;

  int variationIndexAtStart = 0;
  int selectedVariation = 0;
  bool isVariationChanged = false;

  void Show(InitParams params);
  // Null once its car has been unloaded.
  VariantGroup* variantGroup() const { return initParams.variantGroup; }

  void ButtonCallback_OnChange(CarVariationButton& button);
  void OnBackgroundClick();

 private:
  void OnDisable() override { StopListening(); }
  void StopListening();
  float RowWidth(const ComponentPool& pool, std::size_t count) const;
  // Placed after those that the pool has handed out so far.
  CarVariationButton& NextButton(ComponentPool& pool, float leftEnd) const;
  void ShowVariations();
  void SetVariant(const Variation* variation);
  void SetVariationPanelPositionOverSelectedButton();
  void Color_OnChange(CarVariationButton& button);
  void ShowChoice();
  void MarkSelectedButtons();

  InitParams initParams;
};

}  // namespace rivetta
