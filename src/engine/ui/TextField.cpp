/*
 * Edits UTF-8 text by keystrokes and keeps the label, caret and placeholder in step with it.
 * Update hands the frame's strokes to the two Take overloads, which change text_ and caretByte,
 * then calls Show. Between strokes caretByte is a byte offset at the start of a character or the
 * end of the text, and CharacterBefore and CharacterAfter keep it there by stepping over whole
 * characters.
 */
#include "engine/ui/TextField.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "engine/core/Frame.h"
#include "engine/ui/Label.h"

namespace rivetta {
namespace {

constexpr float blinkSeconds = 1;
constexpr float caretRoom = 4;

// Later bytes of a UTF-8 character look like 10xxxxxx. Of the bytes C3 A9, C3 starts a character
// and A9 does not.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

int CountCharacters(std::string_view text) {
  return static_cast<int>(std::ranges::count_if(text, StartsCharacter));
}

}  // namespace

void TextField::SetText(std::string text) {
  text_ = std::move(text);
  caretByte = text_.size();
  Show();
}

void TextField::Focus() {
  isFocused_ = true;
  focusFrame = frame::Count();
  secondsSinceEdit = 0;
}

void TextField::OnPointerDown(const PointerEvent& event) {
  if (!IsUsable()) return;
  Focus();
  if (!label) return;
  const float x = label->gameObject().InverseTransformPoint(event.worldPosition).x;
  caretByte = 0;
  // Stops at the first character whose middle is not left of the press. With edges at 10 and 18, a
  // press at 13 puts the caret before it and one at 15 after it.
  while (caretByte < text_.size() && x > (CaretX(caretByte) + CaretX(CharacterAfter(caretByte))) / 2) {
    caretByte = CharacterAfter(caretByte);
  }
}

void TextField::Update() {
  const Input& input = Input::current();
  // The press that gave the focus may still be reported in this frame, and would take it away
  // again.
  if (input.wasPointerPressed() && frame::Count() != focusFrame) isFocused_ = false;
  secondsSinceEdit += frame::UnscaledSeconds();

  for (const Keystroke& keystroke : input.keystrokes()) {
    // Enter and Escape drop the focus midway, and strokes after them are not taken.
    if (!isFocused_) break;
    const size_t lengthBefore = text_.size();
    std::visit([this](const auto& stroke) { Take(stroke); }, keystroke);
    secondsSinceEdit = 0;
    if (keystroke == Keystroke{Key::Enter}) {
      onSubmit.Emit(text_);
    } else if (text_.size() != lengthBefore) {
      onValueChanged.Emit(text_);
    }
  }
  Show();
}

void TextField::Take(Key key) {
  switch (key) {
    case Key::Backspace: {
      // Moves the caret back, then erases up to where it stood. At the start both are 0 and
      // nothing goes.
      const size_t end = std::exchange(caretByte, CharacterBefore(caretByte));
      text_.erase(caretByte, end - caretByte);
      break;
    }
    case Key::Delete: text_.erase(caretByte, CharacterAfter(caretByte) - caretByte); break;
    case Key::Left: caretByte = CharacterBefore(caretByte); break;
    case Key::Right: caretByte = CharacterAfter(caretByte); break;
    case Key::Home: caretByte = 0; break;
    case Key::End: caretByte = text_.size(); break;
    case Key::Enter:
    case Key::Escape: isFocused_ = false; break;
    default: break;
  }
}

void TextField::Take(const std::string& typed) {
  int room = characterLimit - CountCharacters(text_);
  for (const char byte : typed) {
    // Skips control characters. The cast matters where char is signed, as bytes from 0x80 up would
    // count as negative.
    if (static_cast<unsigned char>(byte) < ' ') continue;
    // Room is counted at a character's first byte, so it goes in whole or not at all. With room
    // for one, the second character brings it to -1 and ends the input.
    if (StartsCharacter(byte) && --room < 0) return;
    text_.insert(caretByte++, 1, byte);
  }
}

size_t TextField::CharacterBefore(size_t byte) const {
  while (byte > 0 && !StartsCharacter(text_[--byte])) {
  }
  return byte;
}

size_t TextField::CharacterAfter(size_t byte) const {
  // Reading at size() gives a string's closing zero, which counts as a start and ends the loop.
  while (byte < text_.size() && !StartsCharacter(text_[++byte])) {
  }
  return byte;
}

float TextField::CaretX(size_t byte) const {
  // The layout counts characters, while the caret counts bytes.
  return label->layout().CaretPosition(CountCharacters(std::string_view(text_).substr(0, byte))).x;
}

void TextField::Show() {
  if (placeholder) placeholder->SetActive(text_.empty());
  if (!label) return;
  // Comes before CaretX, which measures the label's text.
  label->SetText(text_);
  const float caretX = CaretX(caretByte);
  // A caret at 230 in a label that ends at 200 slides the text 230 + 4 - 200 = 34 to the left.
  // Without focus it returns to its start.
  const float overhang =
      isFocused_ ? std::max(0.0f, caretX + caretRoom - label->rect().localRect().max().x) : 0;
  label->rect().SetAnchoredPosition({-overhang, 0});
  if (!caret) return;
  caret->SetLocalPosition({caretX + caretRoom / 2, 0, 0});
  // An edit restarts the count, so the caret shows for the half second after it.
  caret->SetActive(isFocused_ && Repeat(secondsSinceEdit, blinkSeconds) < blinkSeconds / 2);
}

}  // namespace rivetta
