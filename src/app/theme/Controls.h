// The parts of the kit that a player operates. They make no sound of their own, since most callbacks choose
// one; `Sounding` adds it where they do not.
#pragma once

#include <string>
#include <string_view>

#include "app/sound/SFXType.h"
#include "app/theme/Place.h"
#include "app/theme/Style.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"

namespace rivetta::theme {

inline constexpr Vec2 buttonSize{240, 84};
inline constexpr Vec2 iconButtonSize{84, 84};

// Chunky, with a lip; the lettering and the icon follow the height.
Button& TextButton(GameObject& parent, std::string name, std::string caption, Tint tint, const Place& place);
Button& IconButton(GameObject& parent, std::string name, std::string_view sprite, Tint tint,
                   const Place& place);
// Named "Close", over the top right corner of a framed panel.
Button& CloseButton(GameObject& panel);
// Underlined text.
Button& LinkButton(GameObject& parent, std::string name, std::string caption, const Place& place);
// A card with a caption on the left, for a list. Its `Image` is on the face, to be tinted.
Button& ListRow(GameObject& parent, std::string name, std::string caption, const Place& place);

// Makes any object a button that squashes when pressed. It shows only what is then added to its face.
Button& MakeButton(GameObject& object);
// Invisible and motionless.
Button& TapArea(GameObject& parent, std::string name, const Place& place = Fill());

// For the buttons above. What is added to the face moves with it.
GameObject& FaceOf(Button& button);
Label& CaptionOf(Button& button);
void SetTint(Button& button, Tint tint);
Button& Sounding(Button& button, SFXType sound = SFXType::ButtonPress);

enum class Scrolling { Horizontal, Vertical };

// A clipped view whose `content` starts at the left or the top, and is for the caller to size.
ScrollView& ScrollArea(GameObject& parent, std::string name, Scrolling scrolling, const Place& place);
// The same, with content that lines its children up and grows with them.
ScrollView& ScrollList(GameObject& parent, std::string name, Scrolling scrolling, float spacing,
                       const Place& place);

// Both look best 56 high.
Slider& SliderBar(GameObject& parent, std::string name, const Place& place);
TextField& InputField(GameObject& parent, std::string name, std::string placeholder, const Place& place);

}  // namespace rivetta::theme
