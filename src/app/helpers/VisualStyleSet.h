// One state of a piece of UI, as the objects that it shows and hides.
//
//   dialog.okStyle.Show(okButton).Hide(yesNoRow);   // in the layout
//   okStyle.Apply();                                // when the state is entered
#pragma once

#include <vector>

#include "app/helpers/ObjectRef.h"
#include "app/helpers/VisibilityHelper.h"

namespace rivetta {

struct VisualStyleSet {
  struct ObjectStyle {
    enum class ActionType { Show, Hide };

    ActionType action = ActionType::Show;
    Handle<GameObject> visual;
  };

  // These two add an entry; they change no object.
  VisualStyleSet& Show(ObjectRef visual);
  VisualStyleSet& Hide(ObjectRef visual);

  void Apply() const;
  void Apply(VisibilityHelper& helper) const;

  std::vector<ObjectStyle> objects;
};

}  // namespace rivetta
