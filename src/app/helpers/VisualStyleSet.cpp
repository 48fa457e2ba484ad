/*
 * Records show and hide entries in call order and replays them, either straight onto the objects
 * or as wishes in a VisibilityHelper, which switches nothing until its `Complete` runs.
 */
#include "app/helpers/VisualStyleSet.h"

#include "app/helpers/NXUtil.h"

namespace rivetta {

using ActionType = VisualStyleSet::ObjectStyle::ActionType;

VisualStyleSet& VisualStyleSet::Show(ObjectRef visual) {
  objects.push_back({ActionType::Show, visual.get()});
  return *this;
}

VisualStyleSet& VisualStyleSet::Hide(ObjectRef visual) {
  objects.push_back({ActionType::Hide, visual.get()});
  return *this;
}

void VisualStyleSet::Apply() const {
  for (const auto& [action, visual] : objects) NXUtil::SetActive(visual, action == ActionType::Show);
}

// Here an object that is listed twice ends up with its later entry and is switched once.
void VisualStyleSet::Apply(VisibilityHelper& helper) const {
  for (const auto& [action, visual] : objects) helper.SetActive(visual, action == ActionType::Show);
}

}  // namespace rivetta
