// Plays the well-done banner for a finished car or room. The completion action must pop it.
#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace rivetta {

namespace NXMatch3 {
class WellDoneContainer;
}

class Label;

class WellDoneScreen : public Component {
 public:
  struct InitArguments {
    std::string mainText{};
    Action onComplete{};
  };

  Handle<NXMatch3::WellDoneContainer> container;
  Handle<Label> mainTextLabel;

  void Show(InitArguments arguments);

 private:
  void OnEnable() override { Init(); }
  void Update() override { animation.Step(); }
  void Init();
  Routine DoAnimation();

  InitArguments initArguments;
  bool isBannerComplete = false;
  Routine animation;
};

}  // namespace rivetta
