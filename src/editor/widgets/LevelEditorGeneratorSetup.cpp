/*
 * Draws a generator's scripted chips as pooled rows. The column hands each row a chip or null, and
 * the row switches between its two containers accordingly.
 */
#include "editor/widgets/LevelEditorGeneratorSetup.h"

#include "app/helpers/NXUtil.h"
#include "engine/ui/Image.h"

namespace rivetta::NXMatch3 {

void LevelEditorGeneratorSetupChip::Init(const GeneratorSetup::GeneratorChipSetup* chip,
                                         const GeneratorSetup& setup) {
  // Comes before the early return, so that the free place is coloured too.
  SetColorCode(setup);
  NXUtil::SetActive(emptyContainer, !chip);
  NXUtil::SetActive(chipsContainer, chip != nullptr);
  if (!chip) return;
  for (const ChipDescriptor& picture : chips)
    NXUtil::SetActive(picture.container, picture.color == chip->itemColor);
}

void LevelEditorGeneratorSetupChip::SetColorCode(const GeneratorSetup& setup) {
  NXUtil::SetColor(colorCodeImage, NXUtil::ColorProvider::GetColor(setup.position.y));
}

void LevelEditorGeneratorSetup::Init(const GeneratorSetup& generatorSetup, Vec3 startPosition) {
  const std::size_t count = generatorSetup.chips.size();
  // With 3 chips, i runs from 0 to 3 and row 3 gets null; with none, the free place stands at
  // startPosition itself.
  chipsPool.ShowEach<LevelEditorGeneratorSetupChip>(
      std::views::iota(std::size_t{0}, count + 1), [&](auto& row, std::size_t i) {
        row.Init(i < count ? &generatorSetup.chips[i] : nullptr, generatorSetup);
        row.gameObject().SetLocalPosition(startPosition + axis::up * (static_cast<float>(i) * ChipHeight()));
      });
}

}  // namespace rivetta::NXMatch3
