/*
 * Lays out the two standard frames, a dialog over a dimmed layer and a page over a backdrop, and
 * returns the parts for the caller to fill. Each part is added over those before it, so the
 * background comes first.
 */
#include "app/theme/Frames.h"

#include <algorithm>
#include <utility>

#include "app/theme/Controls.h"
#include "app/theme/Motion.h"
#include "app/theme/Widgets.h"

namespace rivetta::theme {

DialogParts DialogFrame(GameObject& layer, std::string title, Vec2 size, Tint ribbon) {
  Dimmer(layer);
  GameObject& panel = Panel(layer, "Panel", Surface::Framed, Center(size)).gameObject();
  Arrive(panel, Arrival::Pop);
  GameObject& content = Box(panel, "Content", Fill(52, 90, 52, 80));
  GameObject& buttons = Row(panel, "Buttons", 24, BottomStrip(buttonSize.y, -8));

  // Read before `title` is moved away below.
  const bool hasTitle = !title.empty();
  // The ribbon is 130 narrower than the panel, up to 560: a panel of 600 gets 470, one of 800 gets
  // 560.
  Label& label =
      Ribbon(panel, "Title", std::move(title), ribbon, Top({std::min(size.x - 130, 560.0f), 104}, {0, -30}));
  // The label is made even without a title, so the returned parts are complete. Its parent is the
  // ribbon, which is hidden with it.
  label.gameObject().parent()->SetActive(hasTitle);
  return {panel, content, buttons, label};
}

PageParts PageFrame(GameObject& layer, std::string title, Tint ribbon) {
  Backdrop(layer);
  GameObject& content = Box(layer, "Content", Fill(24, 20, 24, 120));
  Arrive(content, Arrival::FromBottom);
  Label& label = Ribbon(layer, "Title", std::move(title), ribbon, Top({560, 104}, {0, 12}));
  // The parent is moved, so that the ribbon arrives together with its lettering.
  Arrive(*label.gameObject().parent(), Arrival::FromTop);
  Button& back = IconButton(layer, "Back", "ui/glyphs/back", Tint::Teal, TopLeft(iconButtonSize, {20, 16}));
  Arrive(back.gameObject(), Arrival::FromLeft);
  return {content, back, label};
}

}  // namespace rivetta::theme
