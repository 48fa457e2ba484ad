// The layouts of the editor's dialogs, and the two small pieces that its screens share with them.
#pragma once

#include <string>

#include "app/theme/Theme.h"

namespace rivetta::NXMatch3 {

void LayOutCountChangeDialog(GameObject& layer);
void LayOutSelectGoalDialog(GameObject& layer);
void LayOutLevelSettingsDialog(GameObject& layer);
void LayOutMenuDialog(GameObject& layer);

// A number between two round buttons, named "Less" and "More".
struct Stepper {
  Button& less;
  Label& value;
  Button& more;

  // Sends the two buttons' clicks to methods of `owner`, and answers the number's label.
  template <class Owner, class LessMethod, class MoreMethod>
  Label& Connect(Owner& owner, LessMethod onLess, MoreMethod onMore) const {
    less.onClick.Connect(owner, onLess);
    more.onClick.Connect(owner, onMore);
    return value;
  }
};
Stepper AddStepper(GameObject& parent, std::string name, const theme::Place& place);

// A goal on a card that selects it, `size` units square, with a button named "Delete" if it is deletable.
void LayOutGoalCard(GameObject& object, float size, bool isDeletable);

}  // namespace rivetta::NXMatch3
