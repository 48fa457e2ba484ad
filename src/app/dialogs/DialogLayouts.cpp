/*
 * Builds the dialogs' layers in code. Each function adds the dialog's component to its layer,
 * creates the widgets, and gives the component the labels and objects that it works with later.
 * Taps are connected here as well, so the components don't have to look up their buttons. Many
 * texts start empty, because they are set when the dialog is shown.
 */
#include "app/dialogs/DialogLayouts.h"

#include "app/dialogs/Dialog.h"
#include "app/dialogs/LoadingPanel.h"
#include "app/dialogs/MessageDialog.h"
#include "app/dialogs/ScreenMessagePanel.h"
#include "app/dialogs/TextDialog.h"
#include "app/dialogs/UIWaitForTap.h"
#include "app/theme/Theme.h"
#include "engine/animation/Animator.h"
#include "engine/ui/AlphaGroup.h"

namespace rivetta {

using namespace theme;

namespace {

// Gives a dialog its "No", "Yes" and "Ok" buttons, and the two styles that choose among them.
void AddAnswers(AnswerDialog& dialog, GameObject& row) {
  // Makes one button and returns its caption, which the dialog keeps in order to change the words
  // later. "No", "Yes" and "Ok" are therefore both the objects' names and their first captions.
  const auto add = [&](const std::string& name, bool answer, VisualStyleSet& style) -> Label& {
    Button& button = TextButton(row, name, name, answer ? Tint::Green : Tint::Coral, Center(buttonSize));
    Sounding(button, answer ? SFXType::ButtonPress : SFXType::CancelPress);
    // The answer is captured by value, because the handler runs long after this call has returned,
    // when the parameter is gone.
    button.onClick.Connect(dialog, [&dialog, answer] { dialog.Finish(answer); });
    // Every button is noted for hiding, and its style then shows it again. Under `yesNoStyle` that
    // leaves "No" and "Yes"; under `okStyle`, "Ok" alone.
    dialog.widgetsToHide.emplace_back(button.gameObject());
    style.Show(button);
    return CaptionOf(button);
  };
  dialog.noLabel = add("No", false, dialog.yesNoStyle);
  dialog.yesLabel = add("Yes", true, dialog.yesNoStyle);
  // Answers true, just as "Yes" does, so a notice reports success to its callback.
  dialog.okLabel = add("Ok", true, dialog.okStyle);
}

// The banner grows from 0.4 past its full size to 1.08 at 0.2 seconds, settles at 1 by 0.32 and
// stays until 1.5. It then swells to 1.15 while the alpha falls to zero at 1.8.
AnimationClip BannerClip() {
  AnimationClip clip{.name = "Play", .length = 1.8f};
  clip.Animate("Banner", Channel::Scale,
               Curve::Smooth({{0, 0.4f}, {0.2f, 1.08f}, {0.32f, 1}, {1.5f, 1}, {1.8f, 1.15f}}));
  clip.Animate("", Channel::Alpha, Curve::Lines({{0, 0}, {0.12f, 1}, {1.5f, 1}, {1.8f, 0}}));
  // Placed at the very end of the clip, after the fade, so that the message is told of its end
  // only when it can't be seen any more.
  clip.events.push_back({clip.length, "End"});
  return clip;
}

}  // namespace

void LayOutDialog(GameObject& layer) {
  auto& dialog = layer.AddComponent<Dialog>();
  const DialogParts frame = DialogFrame(layer, "", {660, 320});
  dialog.textLabel = Text(frame.panel, "Text", "", Wrapping(Heading(40)), Fill(60, 88, 60, 44));
  AddAnswers(dialog, frame.buttons);
}

void LayOutMessageDialog(GameObject& layer) {
  auto& dialog = layer.AddComponent<MessageDialog>();
  const DialogParts frame = DialogFrame(layer, "Notice", {700, 360});
  // The title is kept as a label, so "Notice" is only what it says at first.
  dialog.headerLabel = frame.title;
  dialog.textLabel = Text(frame.content, "Text", "", Body(30), Fill(10, 0, 10, 0));
  AddAnswers(dialog, frame.buttons);
}

// It speaks of what has just changed on the screen, so it keeps to the bottom edge and dims nothing.
void LayOutTextDialog(GameObject& layer) {
  auto& dialog = layer.AddComponent<TextDialog>();
  // The notice is built inside this tap area, which belongs to the whole layer, so the player
  // needn't hit the panel to go on.
  Button& anywhere = TapArea(layer, "Continue");
  anywhere.onClick.Connect(dialog, &TextDialog::ButtonCallback_OnClick);

  GameObject& notice = Box(anywhere.gameObject(), "Notice", Bottom({860, 190}, {0, 22}));
  Arrive(notice, Arrival::FromBottom);
  Picture(notice, "Panel", "ui/panel", Fill());
  dialog.textLabel = Text(notice, "Text", "", Wrapping(Heading(36)), Fill(70, 44, 70, 36));
  GameObject& cue = Picture(notice, "Cue", "ui/icons/arrow", BottomRight({52, 52}, {70, 2})).gameObject();
  KeepMoving(cue, Idling::Bob);

  GameObject& progress = Box(notice, "Progress", Top({440, 50}, {0, -16}));
  // The bar, the percentage and the star all lie beneath this one object, so switching it shows or
  // hides the three together.
  dialog.progressContainer = progress;
  dialog.progressBar = ProgressBar(progress, "Bar", Tint::Green, Fill());
  dialog.progressTextLabel = Text(progress, "Percent", "", Outlined(27), Fill(0, 2, 0, 0));
  Picture(progress, "Star", "ui/icons/star", Left({76, 76}, {-34, 4}));
}

void LayOutScreenMessagePanel(GameObject& layer) {
  GameObject& object = Box(layer, "Message");
  // Transparent from the start, so that nothing shows before the clip, whose alpha also begins at
  // zero.
  object.AddComponent<AlphaGroup>().SetAlpha(0);
  auto& message = object.AddComponent<ScreenMessage>();
  // The panel sits on the layer and the message on its child, so the panel keeps a reference to
  // it.
  layer.AddComponent<ScreenMessagePanel>().message = message;
  message.text = Ribbon(object, "Banner", "", Tint::Coral, Center({860, 150}, {0, 40}));

  Animator& animator = object.AddComponent<Animator>();
  // "Waiting" has no curves and gives the animator a state to rest in until the trigger "Play"
  // fires.
  animator.AddState(AnimationClip{.name = "Waiting"}).AddState(BannerClip());
  animator.AddTransition({.to = "Play", .trigger = "Play"});
  // The event's name is ignored, which works because the clips here carry a single event. A second
  // one would end the message too.
  animator.onEvent.Connect(message, [&message](std::string_view) { message.OnAnimationEnd(); });
  message.animator = animator;
}

void LayOutWaitForTap(GameObject& layer) {
  auto& catcher = layer.AddComponent<UIWaitForTap>();
  // The container is the layer itself, so the tap area goes on and off with it.
  catcher.tapContainer = layer;
  TapArea(layer, "Tap").onClick.Connect(catcher, &UIWaitForTap::ButtonCallback_OnTap);
}

void LayOutLoadingPanel(GameObject& layer) {
  // The component is given no labels or handles, as the sign's text is fixed here.
  layer.AddComponent<LoadingPanel>();
  Backdrop(layer);
  GameObject& sign = Panel(layer, "Sign", Surface::Plate, Center({380, 130})).gameObject();
  Arrive(sign, Arrival::Pop);
  // Only the gear turns; the sign around it and its text keep still after the arrival.
  KeepMoving(
      Picture(sign, "Gear", "ui/glyphs/settings", Left({76, 76}, {34, 3}), palette::brass).gameObject(),
      Idling::Spin, 8);
  Text(sign, "Text", "Loading...", Outlined(44), Fill(116, 6, 30, 0));
}

}  // namespace rivetta
