// What a generator cell makes when it has become empty.

#include <algorithm>

#include "match3/game/Match3Game.h"
#include "match3/model/board/Slot.h"
#include "match3/model/chips/Chip.h"

namespace rivetta::NXMatch3 {
namespace {

bool HaveSameColor(const Chip* a, const Chip* b) { return a && b && a->itemColor == b->itemColor; }

}  // namespace

void Slot::GenerateChip() {
  if (isChipGeneratorSuspended() || isSlotGravitySuspended()) return;
  if (!TryGenerateFallingChip()) CreateNextChip()->OnCreatedBySlot(this);
  ++createdChips;
}

bool Slot::TryGenerateFallingChip() {
  if (generatedFallingElements >= generatorSettings.maxFallingElementsToGenerate) return false;
  if (!game->extraFallingChips.ShouldGenerateExtraFallingChip(this)) return false;
  // It comes last into its column, so that it has the whole way still to go.
  statsToBottom.Fill(this);
  if (statsToBottom.landingSlot() != this) return false;

  Chip* pickup = game->CreateFallingElement(this, ChipType::FallingGingerbreadMan);
  pickup->chipTag = generatorSettings.chipTag;
  pickup->OnCreatedBySlot(this);
  ++generatedFallingElements;
  game->extraFallingChips.OnExtraFallingChipGenerated(this);
  return true;
}

Chip* Slot::CreateNextChip() {
  if (generatorSetup && createdChips < std::ssize(generatorSetup->chips)) {
    return game->CreateChipInSlot(this, generatorSetup->chips[createdChips].itemColor);
  }
  if (generatorSettings.generateOnlyBunnies) return game->CreateCharacterInSlot(this, ChipType::BunnyChip, 0);

  Match3Board::ChipCreateParams choice = board().RandomChip(generatorSlotSettings);
  if (choice.chipType == ChipType::Unknown) choice = board().RandomChip();

  Chip* created = IsPowerup(choice.chipType) ? game->CreatePowerupInSlot(this, choice.chipType)
                  : choice.chipType == ChipType::BunnyChip
                      ? game->CreateCharacterInSlot(this, ChipType::BunnyChip, 0)
                      : CreateColorChip(choice.chipType, choice.itemColor);
  if (choice.hasIce) game->AddIceToSlot(this, choice.iceLevel);
  return created;
}

Chip* Slot::CreateColorChip(ChipType chipType, ItemColor color) {
  if (game->IsPreventAutomatedMachesIfPossible()) color = ColorAvoidingMatches(color);
  selectedColors.push_back(color);
  if (std::ssize(selectedColors) > maxSelectedColorCount) selectedColors.erase(selectedColors.begin());
  return chipType == ChipType::MonsterChip ? game->CreateChipInSlot(this, chipType, color)
                                           : game->CreateChipInSlot(this, color);
}

// Avoids the colour of the chip below, and those of the chips beside the generator (not beside the cell
// where the new chip will land).
ItemColor Slot::ColorAvoidingMatches(ItemColor rolled) {
  statsToBottom.Fill(this);
  std::vector<ItemColor>& candidates = statsToBottom.availableColors;
  candidates = board().availableColors;
  const auto avoid = [&candidates](const Chip* chip) {
    if (chip) std::erase(candidates, chip->itemColor);
  };
  const auto chipAt = [this](IntVector2 offset) {
    return FirstReacheableChip(game->GetSlot(position + offset));
  };

  const Slot* landing = statsToBottom.landingSlot();
  const bool isStrict = game->strictAsPossibleToprevent();
  for (IntVector2 side : (landing ? landing : this)->gravity.orthoDirections()) {
    const Chip* beside = chipAt(side);
    if (isStrict || HaveSameColor(beside, chipAt(side * 2)) || HaveSameColor(beside, chipAt(-side))) {
      avoid(beside);
    }
  }
  avoid(statsToBottom.firstChipBelow);

  ++board().generatedChipsCount;
  // Drawn even when it is not used: seeded runs depend on the number of draws.
  const ItemColor anyColor = board().RandomColor();
  // The draw may have hit an entry that has no colour, such as a bunny.
  if (candidates.empty()) return IsOrdinaryColor(anyColor) ? anyColor : rolled;
  return candidates[board().RandomRange(0, static_cast<int>(candidates.size()))];
}

}  // namespace rivetta::NXMatch3
