// Names the group of objects that the player is working on. It hides when there is none, or it has no title.
#pragma once

#include "engine/scene/Component.h"

namespace rivetta {

class DecoratingScene;
class Label;

class GroupFooter : public Component {
 public:
  Handle<Label> label;
  bool enableFooter = false;

  void Init(const DecoratingScene& scene);
};

}  // namespace rivetta
