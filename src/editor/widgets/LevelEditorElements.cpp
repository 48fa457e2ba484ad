/*
 * Places the pictures of buried elements and monsters over the cells they cover. Both Init methods
 * go through CoverArea, which selects a picture by size and centres the widget; the buried one
 * then turns the widget, the monster one then changes its material.
 */
#include "editor/widgets/LevelEditorElements.h"

#include "app/helpers/NXUtil.h"
#include "editor/LevelBoardView.h"
#include "engine/ui/Image.h"
#include "match3/model/settings/Match3Settings.h"

namespace rivetta::NXMatch3 {
namespace {

void CoverArea(GameObject& widget, const std::vector<ElementDesc>& pictures, const LevelBoardView& viz,
               const LevelDefinition& level, const auto& element) {
  // Width and height must both match, so a size without an entry leaves every picture off.
  for (const ElementDesc& picture : pictures) NXUtil::SetActive(picture.image, picture.size == element.size);
  // The midpoint of two opposite corner cells is the centre of the area.
  widget.SetLocalPosition(Lerp(viz.GetLocalPosition(level, element.position),
                               viz.GetLocalPosition(level, element.oppositeCornerPosition()), 0.5f));
}

}  // namespace

void LevelEditorBurriedElement::Init(const LevelBoardView& viz, const LevelDefinition& level,
                                     const BurriedElement& burriedElement) {
  CoverArea(gameObject(), elements, viz, level, burriedElement);
  const bool isHorizontal = burriedElement.orientation == BurriedElement::Orientation::Horizontal;
  gameObject().SetLocalRotation(AngleAxis(isHorizontal ? 90 : 0, axis::forward));
}

void LevelEditorMonster::Init(const LevelBoardView& viz, const LevelDefinition& level,
                              const MonsterElement& monsterElement) {
  CoverArea(gameObject(), elements, viz, level, monsterElement);
  const auto* look = Match3Settings::instance().GeMonsterColorSettings(monsterElement.itemColor);
  // The lookup by name guards at() below, which throws on a missing key; the pictures then keep
  // their material.
  if (!look || !materials.contains(look->material)) return;
  for (const ElementDesc& picture : elements) {
    if (picture.image) picture.image->SetSharedMaterial(materials.at(look->material));
  }
}

}  // namespace rivetta::NXMatch3
