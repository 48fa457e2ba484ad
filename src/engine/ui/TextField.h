// One line of editable UTF-8 text. A press gives it the keyboard; Enter, a press elsewhere or hiding it takes
// the keyboard away. A text that is too long slides to keep the caret in view.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEvent.h"
#include "engine/ui/Control.h"

namespace rivetta {

class Label;

class TextField : public Control, public IPointerDownHandler {
 public:
  // Left-aligned, unwrapped and without tags; it fills its parent, which should clip it.
  Handle<Label> label;
  // Both optional: a child of the label, and what shows while the field is empty.
  Handle<GameObject> caret;
  Handle<GameObject> placeholder;
  int characterLimit = 64;

  // For the player's edits only.
  Signal<const std::string&> onValueChanged;
  Signal<const std::string&> onSubmit;

  const std::string& text() const { return text_; }
  // Puts the caret at its end.
  void SetText(std::string text);

  bool isFocused() const { return isFocused_; }
  void Focus();

  void OnPointerDown(const PointerEvent& event) override;

 protected:
  void OnEnable() override { Show(); }
  void Update() override;
  void OnDisable() override { isFocused_ = false; }

 private:
  void Take(Key key);
  void Take(const std::string& typed);
  size_t CharacterBefore(size_t byte) const;
  size_t CharacterAfter(size_t byte) const;
  float CaretX(size_t byte) const;
  void Show();

  std::string text_;
  size_t caretByte = 0;
  bool isFocused_ = false;
  std::int64_t focusFrame = 0;
  float secondsSinceEdit = 0;
};

}  // namespace rivetta
