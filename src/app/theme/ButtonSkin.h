// Shows a button's state: its body squashes while it is held, a chunky one also sinks onto its lip, and one
// that is switched off turns grey. The button's own object is left alone, for other code to move and scale.
#pragma once

#include "app/theme/Style.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace rivetta {
class Button;
class Image;
class Label;
}  // namespace rivetta

namespace rivetta::theme {

class ButtonSkin : public Component {
 public:
  Handle<Button> button;
  Handle<GameObject> body;
  // Carries what is printed on the button.
  Handle<GameObject> face;
  Handle<Label> caption;
  // Of a chunky button only.
  Handle<Image> shape;
  bool isRound = false;

  void SetTint(Tint newTint);

 protected:
  void OnEnable() override;
  void LateUpdate() override;

 private:
  struct Look {
    Tint tint;
    bool isSunk;

    bool operator==(const Look&) const = default;
  };

  Look WantedLook() const;
  void Show(Look look);

  Tint tint = Tint::Teal;
  Look shown{tint, false};
  float squash = 0;
};

}  // namespace rivetta::theme
