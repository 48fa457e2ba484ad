// What the dialogs that end in a yes, a no or an OK share. With a callback, closing the dialog is the
// caller's job; without one, it closes itself.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "app/helpers/VisualStyleSet.h"
#include "engine/scene/Component.h"

namespace rivetta {

class Label;

class AnswerDialog : public Component {
 public:
  using OnAnswer = std::function<void(bool)>;

  Handle<Label> textLabel, yesLabel, noLabel, okLabel;
  std::vector<Handle<GameObject>> widgetsToHide;
  VisualStyleSet yesNoStyle, okStyle;

  void Finish(bool success);

 protected:
  void ShowQuestion(std::string_view text, std::string_view yes, std::string_view no, OnAnswer onAnswer);
  void ShowNotice(std::string_view text, std::string_view ok, OnAnswer onAnswer);

 private:
  void ShowOnNav(const VisualStyleSet& style, std::string_view text, OnAnswer onAnswer);

  OnAnswer onComplete;
};

}  // namespace rivetta
