/*
 * Builds the controls out of nested objects. `MakeButton` gives the skinned buttons their common
 * structure: an outer object that holds the `Button`, a body inside it that the skin scales, and a
 * face on the body that carries the lettering or icon. The helpers that take a `Button` find these
 * parts again through its skin. Many sizes are worked out from the height of the box while
 * building, so a later change of height does not carry over to them.
 */
#include "app/theme/Controls.h"

#include <algorithm>
#include <utility>

#include "app/sound/SoundPlayer.h"
#include "app/theme/ButtonSkin.h"
#include "app/theme/Widgets.h"
#include "engine/ui/ClipMask.h"

namespace rivetta::theme {
namespace {

// Shows how much of an upright list is in view, and which part.
class ScrollThumb : public Component {
 public:
  ScrollThumb(ScrollView& view, Image& bar) : view(view), bar(bar) {}

 protected:
  void LateUpdate() override {
    // The floor of 1 keeps an empty list from dividing by zero. A view 300 high over content of
    // 1200 has a share of 0.25.
    const float share = view->viewport().rect().size().y / std::max(1.0f, view->content->rect().size().y);
    // Only the image is switched off, not the object, so this update goes on running and can bring
    // the thumb back when the list grows.
    bar->SetEnabled(share < 1);
    if (share >= 1) return;
    // The thumb travels over what its own length leaves free: with a share of 0.25, position 0.5
    // puts it between 0.375 and 0.625.
    const float bottom = view->normalizedPosition().y * (1 - share);
    bar->rect().SetAnchors({1, bottom}, {1, bottom + share});
  }

 private:
  Handle<ScrollView> view;
  Handle<Image> bar;
};

// Only for buttons made by `MakeButton`. One from `TapArea` has no skin and must not be passed
// here.
ButtonSkin& SkinOf(Button& button) { return *button.gameObject().GetComponent<ButtonSkin>(); }

ButtonSkin& ChunkyButton(GameObject& parent, std::string name, const Place& place) {
  ButtonSkin& skin = SkinOf(MakeButton(Box(parent, std::move(name), place)));
  skin.shape = skin.body->AddComponent<Image>();
  // The picture lets presses through to the button's own object, which keeps its size while the
  // body squashes.
  skin.shape->raycastTarget = false;
  return skin;
}

}  // namespace

Button& TextButton(GameObject& parent, std::string name, std::string caption, Tint tint, const Place& place) {
  ButtonSkin& skin = ChunkyButton(parent, std::move(name), place);
  const float height = skin.body->rect().size().y;
  // At a height of 84 the lettering is 37.8 high.
  skin.caption = Text(*skin.face, "Caption", std::move(caption), Outlined(0.45f * height),
                      Fill(0.24f * height, 0.19f * height, 0.24f * height, 0.03f * height));
  // Comes last, because it draws the shape and restyles the caption, and both must be in place by
  // then.
  skin.SetTint(tint);
  return *skin.button;
}

Button& IconButton(GameObject& parent, std::string name, std::string_view sprite, Tint tint,
                   const Place& place) {
  ButtonSkin& skin = ChunkyButton(parent, std::move(name), place);
  const float height = skin.body->rect().size().y;
  // At a height of 84 the icon measures about 48.7 and sits 4.6 above the middle.
  Picture(*skin.face, "Icon", sprite, Center(Vec2(0.58f * height), {0, 0.055f * height}));
  // Set before the tint, since the name of the sprite depends on it.
  skin.isRound = true;
  skin.SetTint(tint);
  return *skin.button;
}

Button& CloseButton(GameObject& panel) {
  return IconButton(panel, "Close", "ui/glyphs/cross", Tint::Coral, TopRight({76, 76}, {-12, -12}));
}

Button& LinkButton(GameObject& parent, std::string name, std::string caption, const Place& place) {
  Button& button = MakeButton(Box(parent, std::move(name), place));
  const float height = button.gameObject().rect().size().y;
  Label& label = Text(FaceOf(button), "Caption", std::move(caption), Body(0.5f * height, palette::teal),
                      Center({0, 0.7f * height}));
  // The label is made with no width and takes that of its text, so the underline inside it is as
  // long as the words.
  label.SetFit(TextFit::Width);
  Picture(label.gameObject(), "Underline", "ui/capsule", BottomStrip(2.5f), palette::teal);
  SkinOf(button).caption = label;
  return button;
}

Button& ListRow(GameObject& parent, std::string name, std::string caption, const Place& place) {
  Button& button = MakeButton(Box(parent, std::move(name), place));
  GameObject& face = FaceOf(button);
  // The image is not made the skin's `shape`, so the row squashes when pressed but keeps its
  // sprite and caption style.
  face.AddComponent<Image>(SpriteOf(Surface::Card)).borderScale = 0.75f;
  SkinOf(button).caption =
      Text(face, "Caption", std::move(caption), Aligned(Body(24), TextAlign::Left), Fill(20, 8, 20, 2));
  return button;
}

Button& MakeButton(GameObject& object) {
  object.AddComponent<Graphic>();
  ButtonSkin& skin = object.AddComponent<ButtonSkin>();
  skin.button = object.AddComponent<Button>();
  skin.body = Box(object, "Body");
  skin.face = Box(*skin.body, "Face");
  return *skin.button;
}

Button& TapArea(GameObject& parent, std::string name, const Place& place) {
  return HitArea(parent, std::move(name), place).AddComponent<Button>();
}

GameObject& FaceOf(Button& button) { return *SkinOf(button).face; }

// For buttons that have a caption: an icon button leaves this handle empty.
Label& CaptionOf(Button& button) { return *SkinOf(button).caption; }

void SetTint(Button& button, Tint tint) { SkinOf(button).SetTint(tint); }

Button& Sounding(Button& button, SFXType sound) {
  // Each call adds another player and connection, so it is meant to be called once for a button.
  auto& player = button.gameObject().AddComponent<SoundPlayer>(sound);
  button.onClick.Connect(player, &SoundPlayer::ButtonCallback_OnClick);
  return button;
}

ScrollView& ScrollArea(GameObject& parent, std::string name, Scrolling scrolling, const Place& place) {
  GameObject& viewport = HitArea(parent, std::move(name), place);
  viewport.AddComponent<ClipMask>();
  ScrollView& view = viewport.AddComponent<ScrollView>();
  view.vertical = scrolling == Scrolling::Vertical;
  view.horizontal = !view.vertical;

  view.content = viewport.AddChild("Content");
  RectTransform& content = view.content->rect();
  if (view.horizontal) {
    // Pinned to the left edge with its pivot there, the content grows to the right as it is
    // widened. A horizontal view gets no thumb.
    content.SetAnchors({0, 0}, {0, 1}).SetPivot({0, 0.5f}).SetAnchoredPosition({0, 0});
    return view;
  }
  // Anchor and pivot are both at the top, so added height extends the content downwards.
  content.SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetAnchoredPosition({0, 0});
  Image& thumb =
      Picture(viewport, "Thumb", "ui/rounded", Right({6, -12}, {2, 0}), palette::softInk.WithAlpha(0.6f));
  thumb.borderScale = 1.0f / 6;
  // The thumb belongs to the viewport, not to the content, so it does not scroll away with the
  // list.
  thumb.gameObject().AddComponent<ScrollThumb>(view, thumb);
  return view;
}

ScrollView& ScrollList(GameObject& parent, std::string name, Scrolling scrolling, float spacing,
                       const Place& place) {
  ScrollView& view = ScrollArea(parent, std::move(name), scrolling, place);
  LayoutGroup& list = view.content->AddComponent<LayoutGroup>();
  list.flow = view.vertical ? LayoutGroup::Flow::Column : LayoutGroup::Flow::Row;
  list.spacing = Vec2(spacing);
  list.padding = {12, 8};
  list.fitsWidth = view.horizontal;
  // A column takes its height from its children and stretches them across. A row only takes its
  // width from them.
  list.fitsHeight = list.fillsAcross = view.vertical;
  return view;
}

Slider& SliderBar(GameObject& parent, std::string name, const Place& place) {
  GameObject& area = HitArea(parent, std::move(name), place);
  const float height = area.rect().size().y;
  Slider& slider = area.AddComponent<Slider>();
  slider.fill = ProgressBar(area, "Bar", Tint::Teal, Fill(0.2f * height));
  slider.fill->SetFillAmount(0);
  // The track stops half a handle short of each end: at a height of 56 that is 28, so a knob
  // centred on either end stays within the area.
  slider.track = Box(area, "Track", Fill(height / 2, 0, height / 2, 0));
  slider.handle =
      Picture(*slider.track, "Handle", "ui/knob", Left(Vec2(height), {-height / 2, 0})).gameObject();
  return slider;
}

TextField& InputField(GameObject& parent, std::string name, std::string placeholder, const Place& place) {
  GameObject& box = Box(parent, std::move(name), place);
  box.AddComponent<Image>(Sprite::Find("ui/field"));
  GameObject& window = Box(box, "Window", Fill(14, 2, 14, 4));
  window.AddComponent<ClipMask>();

  TextStyle style = Aligned(Body(0.46f * box.rect().size().y), TextAlign::Left);
  // Typed text stays on one line at full size, with any markup shown as written, and the window
  // clips what does not fit. The hint shares the style and place, so the two line up.
  style.wraps = style.shrinksToFit = style.isRich = false;
  Label& hint = Text(window, "Placeholder", std::move(placeholder), style, Fill(3));
  hint.SetAlpha(0.4f);

  TextField& field = box.AddComponent<TextField>();
  field.placeholder = hint.gameObject();
  field.label = Text(window, "Text", "", style, Fill(3));
  field.caret =
      Picture(field.label->gameObject(), "Caret", "", Center({2.5f, 1.15f * style.size}), palette::teal)
          .gameObject();
  return field;
}

}  // namespace rivetta::theme
