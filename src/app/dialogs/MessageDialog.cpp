/*
 * Both calls set the heading first and leave the text, the buttons and the answer callback to
 * `AnswerDialog`, as a notice with one button or a question with two. The button callbacks of the
 * class all lead to `Finish`.
 */
#include "app/dialogs/MessageDialog.h"

#include <utility>

#include "app/helpers/NXUtil.h"
#include "app/navigation/NavigationManager.h"

namespace rivetta {

MessageDialog* MessageDialog::instance() { return NavigationManager::Find<MessageDialog>(); }

void MessageDialog::ShowOk(std::string_view header, std::string_view text, std::string_view ok,
                           OnAnswer onAnswer) {
  NXUtil::ChangeText(headerLabel, header);
  ShowNotice(text, ok, std::move(onAnswer));
}

void MessageDialog::ShowYesNo(std::string_view header, std::string_view text, std::string_view yes,
                              std::string_view no, OnAnswer onAnswer) {
  NXUtil::ChangeText(headerLabel, header);
  ShowQuestion(text, yes, no, std::move(onAnswer));
}

}  // namespace rivetta
