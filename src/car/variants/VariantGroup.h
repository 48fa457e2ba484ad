// Something that the player chooses for the car, such as its wheels or its paint, with the saved choice.
// Indices out of range are clamped when they are used, and stay as they are in the save.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "car/model/SavedCar.h"
#include "car/variants/Variation.h"
#include "engine/core/Handle.h"

namespace rivetta {

class VariantGroup : public Tracked {
 public:
  using Variation = rivetta::Variation;

  std::string name;
  std::vector<Variation> variations;
  std::string cameraName;
  bool skipAnimationOnChange = false;
  RIVETTA_FIELDS(name, variations, cameraName, skipAnimationOnChange)

  // Until this is called, the first variation is selected and nothing is saved.
  void Init(std::shared_ptr<SavedCar> backend) { saved = std::move(backend); }

  int selectedVariationIndex() const;
  void SetSelectedVariationIndex(int index);
  // Both null without variations.
  const Variation* GetVariation(int index) const;
  const Variation* selectedVariation() const { return GetVariation(selectedVariationIndex()); }

  std::optional<SavedCar::ChosenColor> GetSavedColor(const std::string& colorName) const;
  // A null colour is logged.
  void SaveChangeColor(const ChangeColor* changeColor, int index);

 private:
  std::shared_ptr<SavedCar> saved;
};

}  // namespace rivetta
