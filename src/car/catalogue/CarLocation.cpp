/*
 * Shows or hides tagged groups of objects as a car's scene asks, starting from everything shown.
 */
#include "car/catalogue/CarLocation.h"

#include "app/helpers/NXUtil.h"
#include "car/catalogue/CarScene.h"

namespace rivetta {

void CarLocation::TaggedObjects::SetActive(bool active) const { NXUtil::SetActive(objects, active); }

void CarLocation::Init(const CarScene* carScene) {
  if (!carScene) return;
  // Undoes what an earlier call hid, so groups that the scene has no display tag for stay visible.
  ShowAll();
  for (const auto& [tag, display] : carScene->displayTags)
    SetActive(tag, display == CarScene::DisplayType::Show);
}

void CarLocation::ShowAll() {
  for (const TaggedObjects& group : taggedObjects) group.Show();
}

void CarLocation::SetActive(std::string_view tag, bool active) {
  for (const TaggedObjects& group : taggedObjects) {
    if (group.tag == tag) group.SetActive(active);
  }
}

}  // namespace rivetta
