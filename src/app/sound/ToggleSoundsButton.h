// The player's switch for the music or for the effects.
#pragma once

#include <vector>

#include "app/helpers/VisualStyleSet.h"
#include "engine/scene/Component.h"

namespace rivetta {

class ToggleSoundsButton : public Component {
 public:
  enum class SoundType { Music, SoundFx };

  SoundType soundType = SoundType::Music;
  std::vector<Handle<GameObject>> widgetsToHide;
  VisualStyleSet onStyle, offStyle;

  void ButtonCallback_OnClick();

 private:
  void OnEnable() override { Refresh(); }

  bool isOff() const;
  void Refresh();
};

}  // namespace rivetta
