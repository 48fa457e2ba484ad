// One car's share of the decoration record. It follows the record through cloud reloads and resets, so it
// can be kept; what it returns cannot. The first look at a part or a group creates its entry.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Color.h"

namespace rivetta {

class SavedCar {
 public:
  struct ChosenColor {
    int index = 0;  // of the preset
    Color color;
  };

  explicit SavedCar(const std::string& carName);
  ~SavedCar();

  // Every setter saves at once.

  bool isPassed();
  void SetPassed(bool passed);
  bool isIntroShown();
  void SetIntroShown(bool shown);

  bool IsOwned(const std::string& part);
  void SetOwned(const std::string& part, bool owned);
  void SetPartVariation(const std::string& part, int index);

  int SelectedVariation(const std::string& group);
  void SelectVariation(const std::string& group, int index);
  std::optional<ChosenColor> GetColor(const std::string& group, const std::string& colorName);
  void SetColor(const std::string& group, const std::string& colorName, ChosenColor chosen);

 private:
  struct Accessor;

  std::unique_ptr<Accessor> backendAccessor;
};

}  // namespace rivetta
