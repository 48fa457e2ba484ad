// A question with two buttons, or a notice with one, over the current screen.
#pragma once

#include <string_view>
#include <utility>

#include "app/dialogs/AnswerDialog.h"
#include "app/navigation/NavigationManager.h"

namespace rivetta {

class Dialog : public AnswerDialog {
 public:
  static Dialog* instance() { return NavigationManager::Find<Dialog>(); }

  void Show(std::string_view text, std::string_view yes, std::string_view no, OnAnswer onAnswer = {}) {
    ShowQuestion(text, yes, no, std::move(onAnswer));
  }
  void Show(std::string_view text, std::string_view ok, OnAnswer onAnswer = {}) {
    ShowNotice(text, ok, std::move(onAnswer));
  }

  void ButtonCallback_OnYes() { Finish(true); }
  void ButtonCallback_OnNo() { Finish(false); }
};

}  // namespace rivetta
