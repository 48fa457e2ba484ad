/*
 * Builds the lives dialog with the widgets of its three states, none, some and full, all made at
 * once in one frame. Each style then lists the message, timer or buttons that belong to its state,
 * so a change of state only switches visibility. The price, the count and the time are left as
 * empty labels or a format on the dialog component, for it to fill in while running.
 */
#include "meta/layouts/EconomyLayouts.h"
#include "meta/layouts/LayoutParts.h"
#include "meta/lives/OutOfLivesDialog.h"

namespace rivetta {

using namespace theme;

void LayOutOutOfLivesDialog(GameObject& layer) {
  auto& dialog = layer.AddComponent<OutOfLivesDialog>();
  const DialogParts frame = DialogFrame(layer, "Lives", {620, 520});
  GameObject& content = frame.content;
  CloseButton(frame.panel).onClick.Connect(dialog, &OutOfLivesDialog::Hide);
  // Enters a widget in widgetsToHide and hands the same reference back, so making and registering
  // happen in one expression. A widget that a style shows but that skips this step would stay up
  // in the other states.
  const auto styled = [&](auto& widget) -> auto& {
    dialog.widgetsToHide.emplace_back(ObjectRef(widget).get());
    return widget;
  };

  GameObject& heart = Box(content, "Heart", Top({190, 190}));
  Picture(heart, "Glow", "ui/glow", Fill(-50), palette::coral.WithAlpha(0.3f));
  GameObject& beating = Box(heart, "Beating");
  KeepMoving(beating, Idling::Pulse);
  Picture(beating, "Picture", "ui/icons/heart", Fill());
  dialog.livesCountLabel = Text(beating, "Count", "", Outlined(84, Tint::Coral), Fill(0, 14, 0, 0));

  const auto message = [&](std::string name, std::string text) -> Label& {
    return styled(Text(content, std::move(name), std::move(text), Heading(38), BottomStrip(50, 106)));
  };
  GameObject& timer =
      styled(Panel(content, "Timer", Surface::Inset, Bottom({420, 80}, {0, 16})).gameObject());
  Picture(timer, "Clock", "ui/icons/clock", Left({58, 58}, {16, 0}));
  Text(timer, "Caption", "Next life in", Body(28), Left({170, 50}, {84, 0}));
  dialog.timeCountLabel = Text(timer, "Time", "", Heading(42, palette::teal), Right({140, 56}, {18, 0}));
  Label& ready = styled(Text(content, "Ready", "You are all set to play.", Body(28), BottomStrip(50, 46)));

  Button& refill =
      styled(TextButton(frame.buttons, "Refill", "Refill", Tint::Green, Center({340, buttonSize.y})));
  Button& ok = styled(TextButton(frame.buttons, "Ok", "Ok", Tint::Green, Center(buttonSize)));
  // Both buttons run the same handler, so a change to ButtonCallback_RefillLives also changes what
  // Ok does.
  for (Button* button : {&refill, &ok})
    button->onClick.Connect(dialog, &OutOfLivesDialog::ButtonCallback_RefillLives);
  dialog.priceLabel = CaptionOf(refill);
  dialog.priceFormat = "Refill  " + InlineIcon("coin") + " {0}";

  // The three messages share one strip, and Refill and Ok share the centre of the button row, so a
  // style must never show two of either.
  dialog.noLivesStyle.Show(message("None", "Out of lives!")).Show(timer).Show(refill);
  dialog.someLivesStyle.Show(message("Some", "More lives are on the way")).Show(timer).Show(refill);
  dialog.fullLivesStyle.Show(message("Full", "Your lives are full!")).Show(ready).Show(ok);

  dialog.coinsLabel = Counter(content, "Coins", "ui/icons/coin", TopRight({144, 44}, {0, 8}));
}

}  // namespace rivetta
