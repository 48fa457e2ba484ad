#include "app/helpers/VisibilityHelper.h"

#include "app/helpers/NXUtil.h"

namespace rivetta {

void VisibilityHelper::SetActive(ObjectRef object, bool isVisible) {
  if (!object) return;
  for (VisibilitySetting& setting : visibilities) {
    if (setting.go != object.get()) continue;
    setting.isVisible = isVisible;
    return;
  }
  visibilities.push_back({object.get(), isVisible});
}

void VisibilityHelper::SaveIsVisible(ObjectRef object) {
  if (object) SetActive(object, object->activeSelf());
}

void VisibilityHelper::Complete() const {
  // A copy, since an object that wakes may use this helper itself.
  for (const auto& [go, isVisible] : std::vector(visibilities)) NXUtil::SetActive(go, isVisible);
}

}  // namespace rivetta
