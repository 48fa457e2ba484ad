/*
 * Init decides whether the footer shows: enableFooter gates the lookup, so a disabled footer
 * behaves like a scene without a current group.
 */
#include "rooms/widgets/GroupFooter.h"

#include "app/helpers/NXUtil.h"
#include "rooms/scene/DecoratingScene.h"

namespace rivetta {

void GroupFooter::Init(const DecoratingScene& scene) {
  const DecoratingScene::GroupDefinition* group = enableFooter ? scene.CurrentGroup() : nullptr;
  const bool isShown = group && NXUtil::HasText(group->title);
  NXUtil::SetActive(this, isShown);
  if (isShown) NXUtil::ChangeText(label, group->title);
}

}  // namespace rivetta
