/*
 * Builds the plate with its caption and three slots, and hands them to the component that later
 * picks one. Plate and slots start hidden, so nothing shows until `Init` is called with a level
 * above 0.
 */
#include "meta/pregame/RankedBoostersLayout.h"

#include "app/theme/Theme.h"
#include "meta/pregame/RankedBoostersContainer.h"

namespace rivetta {

RankedBoostersContainer& AddRankedBoostersRow(GameObject& parent, const theme::Place& place) {
  using namespace theme;
  constexpr int levels = 3;
  GameObject& object = Box(parent, "RankedBoosters", place);
  auto& row = object.AddComponent<RankedBoostersContainer>();
  GameObject& plate = Picture(object, "Plate", "ui/plate", Fill()).gameObject();
  // The plate is switched, not the object that holds the component.
  row.mainContainer = plate;
  const float height = plate.rect().size().y;
  Text(plate, "Caption", "Win streak", Headline(0.2f * height), TopStrip(0.26f * height, 0.09f * height));
  for (int level = 1; level <= levels; ++level) {
    GameObject& slot =
        Row(plate, fmt::format("Level{}", level), 4, BottomStrip(0.52f * height, 0.13f * height));
    // Slots are added in level order, because `Init` finds them by position. Slot 3 gets three
    // pictures.
    auto& booster = row.boosters.emplace_back(RankedBoostersContainer::Booster{.container = slot});
    for (int i = 0; i < level; ++i) {
      booster.images.emplace_back(
          Picture(slot, "Booster", "ui/boosters/rocket", Center(Vec2(0.52f * height))));
    }
    slot.SetActive(false);
  }
  plate.SetActive(false);
  return row;
}

}  // namespace rivetta
