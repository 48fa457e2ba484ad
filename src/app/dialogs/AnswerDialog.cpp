/*
 * Prepares the labels, the style and the callback, and only then pushes the dialog on the
 * navigation. The buttons' answer comes back through `Finish`, which either passes it on or pops
 * the current screen.
 */
#include "app/dialogs/AnswerDialog.h"

#include <utility>

#include "app/helpers/NXUtil.h"
#include "app/navigation/NavigationManager.h"

namespace rivetta {

void AnswerDialog::Finish(bool success) {
  if (onComplete) return Call(onComplete, success);
  if (auto* nav = NavigationManager::instance()) nav->Pop();
}

void AnswerDialog::ShowQuestion(std::string_view text, std::string_view yes, std::string_view no,
                                OnAnswer onAnswer) {
  NXUtil::ChangeText(yesLabel, yes);
  NXUtil::ChangeText(noLabel, no);
  ShowOnNav(yesNoStyle, text, std::move(onAnswer));
}

void AnswerDialog::ShowNotice(std::string_view text, std::string_view ok, OnAnswer onAnswer) {
  NXUtil::ChangeText(okLabel, ok);
  ShowOnNav(okStyle, text, std::move(onAnswer));
}

void AnswerDialog::ShowOnNav(const VisualStyleSet& style, std::string_view text, OnAnswer onAnswer) {
  // All the answer widgets are hidden first, so none from an earlier use stays beside those that
  // the style shows.
  NXUtil::Hide(widgetsToHide);
  style.Apply();
  NXUtil::ChangeText(textLabel, text);
  // Replaced even by an empty callback, so an answer can't reach the caller of an earlier
  // question.
  onComplete = std::move(onAnswer);
  if (auto* nav = NavigationManager::instance()) nav->Push(this, true);
}

}  // namespace rivetta
