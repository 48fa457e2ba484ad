// A question or a notice under a heading.
#pragma once

#include <string_view>

#include "app/dialogs/AnswerDialog.h"

namespace rivetta {

// Adds just a heading to `AnswerDialog`, whose `ShowNotice`, `ShowQuestion` and `Finish` do the
// rest.
class MessageDialog : public AnswerDialog {
 public:
  Handle<Label> headerLabel;

  static MessageDialog* instance();

  void ShowOk(std::string_view header, std::string_view text, std::string_view ok, OnAnswer onAnswer = {});
  void ShowYesNo(std::string_view header, std::string_view text, std::string_view yes, std::string_view no,
                 OnAnswer onAnswer = {});

  // Ok on a notice counts as a yes: it reaches `Finish` with true, as Yes does, and No passes
  // false.
  void Callback_OnOk() { OnComplete(true); }
  void Callback_OnYes() { OnComplete(true); }
  void Callback_OnNo() { OnComplete(false); }
  void OnComplete(bool isYes) { Finish(isYes); }
};

}  // namespace rivetta
