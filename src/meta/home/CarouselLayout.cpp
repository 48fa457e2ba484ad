/*
 * Builds the carousel page and the template for its cards, and wires both to the fields that
 * Carousel and CarouselCard work with. Each card gets four state widgets over its picture: two
 * still ones for locked and complete, and two with clips for the changes between states. The strip
 * starts with the size of one card and gets its real width from Carousel::BuildStrip.
 */
#include "meta/home/CarouselLayout.h"

#include <utility>

#include "app/navigation/NavigationManager.h"
#include "app/theme/Theme.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/Screen.h"
#include "engine/ui/AlphaGroup.h"
#include "meta/home/Carousel.h"

namespace rivetta {

using namespace theme;

namespace {

// Each serves both as the clip's length and as the time the carousel waits for it, so the two
// cannot drift apart.
constexpr float passSeconds = 1.3f;
constexpr float unlockSeconds = 1.2f;

Place CardPicturePlace() { return Top({450, 300}, {0, 36}); }

GameObject& AddStateWidget(CarouselCard& card, GameObject& face, std::string name) {
  GameObject& widget = Box(face, std::move(name), CardPicturePlace());
  // Listing the widget here is what lets CarouselCard switch it off when another state is shown.
  card.widgetsToHide.emplace_back(widget);
  return widget;
}

// UnlockClip addresses these two pictures by name, so renaming one means changing the clip as
// well.
void AddPadlock(GameObject& widget) {
  Picture(widget, "Shade", "", Fill(), palette::dusk);
  Picture(widget, "Lock", "ui/icons/lock", Center({140, 140}, {0, 10}));
}

void AddPassedStamp(GameObject& widget) {
  GameObject& stamp = Box(widget, "Stamp", TopRight({120, 120}, {-44, -44}));
  // The stamp has no picture of its own; the group lets the Alpha track of PassClip fade the tick
  // inside it.
  stamp.AddComponent<AlphaGroup>();
  Picture(stamp, "Tick", "ui/icons/tick", Fill());
}

AnimationClip PassClip() {
  AnimationClip clip{.name = "Pass", .length = passSeconds};
  // The stamp drops from 3 times its size to 0.85 at 0.55 s, springs back to 1.1 and rests at 1
  // from 0.85 s. Alpha is 0 at 0.25 s, where the drop begins, so the large stamp fades in as it
  // falls.
  clip.Animate("Stamp", Channel::Scale,
               Curve::Smooth({{0.25f, 3}, {0.55f, 0.85f}, {0.7f, 1.1f}, {0.85f, 1}}));
  clip.Animate("Stamp", Channel::Alpha, Curve::Lines({{0.25f, 0}, {0.45f, 1}}));
  return clip;
}

AnimationClip UnlockClip() {
  AnimationClip clip{.name = "Unlock", .length = unlockSeconds};
  // The lock shakes until 0.5 s, then swells to 1.9 while it fades out between 0.6 s and 0.9 s.
  // The shade clears last, at 1 s, within the length of 1.2 s.
  clip.Animate("Lock", Channel::EulerZ,
               Curve::Smooth({{0, 0}, {0.1f, 14}, {0.2f, -14}, {0.3f, 14}, {0.4f, -14}, {0.5f, 0}}));
  clip.Animate("Lock", Channel::Scale, Curve::Smooth({{0.4f, 1}, {0.55f, 0.85f}, {0.9f, 1.9f}}));
  clip.Animate("Lock", Channel::Alpha, Curve::Lines({{0.6f, 1}, {0.9f, 0}}));
  // Starts from the alpha of the shade's own colour, so there is no jump when the fade begins.
  clip.Animate("Shade", Channel::Alpha, Curve::Lines({{0.55f, palette::dusk.a}, {1, 0}}));
  return clip;
}

void LayOutCarouselCard(CarouselCard& card) {
  GameObject& object = card.gameObject();
  Center(carouselCardSize).ApplyTo(object);
  Button& button = MakeButton(object);
  button.onClick.Connect(card, &CarouselCard::Callback_OnClick);

  GameObject& face = FaceOf(button);
  Picture(face, "Frame", "ui/panel", Fill());
  card.mainImage = Picture(face, "Picture", "", CardPicturePlace());

  card.lockedStyle = AddStateWidget(card, face, "Locked");
  AddPadlock(*card.lockedStyle);
  card.completeStyle = AddStateWidget(card, face, "Complete");
  AddPassedStamp(*card.completeStyle);

  // Has a stamp of its own instead of sharing the one in "Complete", so the clip leaves the still
  // state untouched. "Unlocking" has its own padlock for the same reason.
  card.passAnimation = AddStateWidget(card, face, "Passing");
  AddPassedStamp(*card.passAnimation);
  card.passAnimation->AddComponent<ClipPlayer>(PassClip());
  AddParticles(Box(*card.passAnimation, "Burst", TopRight({0, 0}, {16, 16})), "home/card_burst");
  card.passAnimationDuration = passSeconds;

  card.unlockAnimation = AddStateWidget(card, face, "Unlocking");
  AddPadlock(*card.unlockAnimation);
  card.unlockAnimation->AddComponent<ClipPlayer>(UnlockClip());
  AddParticles(Box(*card.unlockAnimation, "Burst", Center({0, 0})), "home/card_burst");
  card.unlockAnimationDuration = unlockSeconds;

  card.titleLabel = Ribbon(face, "Title", "", Tint::Teal, Top({430, 88}, {0, 304}));
  card.descriptionLabel = Text(face, "Description", "", Body(24), Fill(54, 46, 54, 392));
}

}  // namespace

ScrollView& LayOutCarousel(Carousel& carousel, std::string title, float viewWidth,
                           std::function<CarouselCard&(GameObject&)> addCard) {
  GameObject& layer = carousel.gameObject();
  const PageParts page = PageFrame(layer, std::move(title));
  carousel.escToGoBack = true;
  Sounding(page.back, SFXType::CancelPress).onClick.Connect(carousel, [] {
    NavigationManager::instance()->Pop();
  });

  GameObject& view = Box(page.content, "View", Center({viewWidth, carouselCardSize.y}));
  // Takes the screen's width and not `viewWidth`, so a drag can also begin on cards drawn beyond
  // the view.
  HitArea(view, "DragArea", Center({screen::width, carouselCardSize.y}));
  ScrollView& scroll = view.AddComponent<ScrollView>();
  scroll.vertical = false;
  scroll.content = Box(view, "Strip", Center(carouselCardSize));

  carousel.roomsPool.parent = scroll.content;
  // The lambda owns `addCard`, so it can still be called after this function returns. `addCard`
  // runs first, because the layout needs the component it returns.
  carousel.roomsPool.templateObject = scroll.content->AddTemplate(
      "Card", [addCard = std::move(addCard)](GameObject& object) { LayOutCarouselCard(addCard(object)); });

  carousel.stopInteractionWidget = HitArea(layer, "Blocker");
  carousel.widgetsToHide.push_back(carousel.stopInteractionWidget);
  return scroll;
}

}  // namespace rivetta
