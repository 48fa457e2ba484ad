/*
 * Picks the graphic for the chip's type and colour, shows its object for the ice level and sets
 * whether the chip's own view is seen. Init remembers what it was given, so TryInitIfDifferent can
 * be called often and does work only on a change. DoOnDestroy hides the ice and brings the chip's
 * view back.
 */
#include "match3/view/obstacles/IceBehaviour.h"

#include <algorithm>

#include "app/helpers/NXUtil.h"
#include "match3/model/chips/Chip.h"
#include "match3/view/pieces/ChipBehaviour.h"

namespace rivetta::NXMatch3 {

namespace {

// Null becomes Unknown, so a missing chip can be compared and matched like any other.
ChipType TypeOf(const Chip* chip) { return chip ? chip->chipType : ChipType::Unknown; }
ItemColor ColorOf(const Chip* chip) { return chip ? chip->itemColor : ItemColor::Unknown; }

void SetChipViewActive(const Chip* chip, bool active) {
  if (auto* view = chip ? chip->GetComponentBehaviour<ChipBehaviour>() : nullptr) view->SetActive(active);
}

}  // namespace

bool IceBehaviour::GraphicsDefinition::ContainsType(ChipType type, ItemColor color) const {
  return isForAnyChip ||
         std::ranges::any_of(types, [=](const auto& entry) { return entry.ContainsType(type, color); });
}

void IceBehaviour::GraphicsDefinition::Hide() const {
  NXUtil::SetActive(container, false);
  for (GameObject* level : levels) NXUtil::SetActive(level, false);
}

void IceBehaviour::GraphicsDefinition::ShowLevel(int index) const {
  // With 2 levels, ice level 5 arrives as index 4 and shows levels[1].
  if (!levels.empty()) NXUtil::SetActive(levels[Clamp(index, 0, static_cast<int>(levels.size()) - 1)], true);
}

void IceBehaviour::Init(const Chip* chip, int level) {
  // Recorded ahead of the early returns, so a chip without a graphic is not tried again until
  // something changes.
  shownType = TypeOf(chip);
  shownColor = ColorOf(chip);
  shownLevel = level;
  // ShowLevel only switches on, so the level shown before has to be hidden first.
  HideGraphics();
  if (level < 1) return SetChipViewActive(chip, false);

  const GraphicsDefinition* definition = DefinitionForChip(chip);
  if (!definition) return;
  definition->ShowLevel(level - 1);
  SetChipViewActive(chip, definition->isChipActive);
}

void IceBehaviour::TryInitIfDifferent(const Chip* chip, int level) {
  if (TypeOf(chip) != shownType || ColorOf(chip) != shownColor || level != shownLevel) Init(chip, level);
}

void IceBehaviour::DoOnDestroy(const Chip* chip) {
  HideGraphics();
  SetChipViewActive(chip, true);
}

const IceBehaviour::GraphicsDefinition* IceBehaviour::DefinitionForChip(const Chip* chip) const {
  // The first match wins: an entry with isForAnyChip shadows those after it and belongs last.
  for (const GraphicsDefinition& definition : graphics) {
    if (definition.ContainsType(TypeOf(chip), ColorOf(chip))) return &definition;
  }
  return nullptr;
}

void IceBehaviour::HideGraphics() {
  for (const GraphicsDefinition& definition : graphics) definition.Hide();
}

}  // namespace rivetta::NXMatch3
