// A notice that may show a bar filling from one percentage to another. A tap closes it, once its intro is
// over.
#pragma once

#include <string>

#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace rivetta {

class Image;
class Label;

class TextDialog : public Component {
 public:
  struct MessageArguments {
    std::string message;
    bool showProgress = false;
    float fromProgress = 0;
    float toProgress = 0;
  };

  Handle<Label> textLabel;
  Handle<GameObject> progressContainer;
  Handle<Image> progressBar;
  Handle<Label> progressTextLabel;
  float introDuration = 0.5f;
  float progressBarDuration = 1;

  static TextDialog* instance();

  // `onClosed` runs after the dialog has popped itself.
  void ShowOk(MessageArguments arguments, Action onClosed = {});
  void ButtonCallback_OnClick();

 private:
  void Update() override;

  Routine DoAnimateProgress();
  void ShowProgress(float progress);

  MessageArguments messageArguments;
  Action onComplete;
  Routine animation;
  float time = 0;
};

}  // namespace rivetta
