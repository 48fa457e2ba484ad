/*
 * Builds two layers, the "Repairs" dialog and the "Your cars" carousel, by adding a controller
 * component to the given object and storing the created widgets in its fields. The dialog hands
 * `LayOutTaskCard` to its pool as the builder of a card, so a change there reaches each pooled
 * card. Labels and icons that depend on the task are created empty and kept in the card's fields.
 */
#include "app/components/StarParticlesAnim.h"
#include "app/theme/Theme.h"
#include "car/carousel/ScrollableSelectCarScreen.h"
#include "car/layouts/CarLayouts.h"
#include "car/tasks/CompletionDialog.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/Screen.h"
#include "engine/ui/AlphaGroup.h"
#include "meta/currency/CurrencyItemAnimation.h"
#include "meta/home/CarouselLayout.h"
#include "meta/layouts/LayoutParts.h"

namespace rivetta {

using namespace theme;

namespace {

// The animation drives a child and not the card itself, so the scaling does not disturb the card's
// own layout. What should pop with the card must go under the returned body.
GameObject& AddPoppingBody(CompletionDialogTask& card) {
  GameObject& body = Box(card.gameObject(), "Body");
  card.animation = card.gameObject().AddComponent<CurrencyItemAnimation>();
  card.animation->targetTransform = body;
  card.animation->canvasGroup = body.AddComponent<AlphaGroup>();
  card.animation->scaleCurve = Curve::BackOut();
  card.animation->alphaCurve = Curve::EaseOut();
  card.animation->duration = 0.35f;
  return body;
}

void LayOutTaskCard(GameObject& object) {
  Center({240, 300}).ApplyTo(object);
  auto& card = object.AddComponent<CompletionDialogTask>();
  Button& button = MakeButton(AddPoppingBody(card));
  button.onClick.Connect(card, &CompletionDialogTask::ButtonCallback_OnPress);

  GameObject& face = FaceOf(button);
  card.hideWhenSelected = {Picture(face, "Card", "ui/card", Fill()).gameObject()};
  card.selectedList = {Picture(face, "Selected", "ui/card_gold", Fill(-4)).gameObject()};
  Picture(face, "Glow", "ui/glow", Top({190, 190}, {0, -18}), palette::brass.WithAlpha(0.55f));
  card.iconImage = Picture(face, "Icon", "", Top({108, 108}, {0, 22}));
  card.defaultIcon = Sprite::Find("cars/icons/wrench");
  // The insets follow from the neighbours: the icon ends 22 + 108 = 130 from the top, and the
  // price 22 + 72 = 94 from the bottom. Resizing either means changing 130 or 96 too.
  card.headerLabel = Text(face, "Name", "", Wrapping(Heading(28)), Fill(16, 96, 16, 130));

  GameObject& price = Picture(face, "Price", "ui/buttons/green", Bottom({190, 72}, {0, 22})).gameObject();
  GameObject& row = Row(price, "Row", 8, Fill(0, 10, 0, 0));
  Picture(row, "Cash", "ui/icons/cash", Center({56, 56}));
  card.priceLabel = Text(row, "Cost", "", Outlined(38, Tint::Green), Center({40, 50}));
  card.priceLabel->SetFit(TextFit::Width);
}

// `ProgressBar` returns the image that shows the progress, so the bar itself is fetched by name.
// The two "Progress" strings must match, as the result of `Find` is dereferenced at once.
void AddRestoredShare(CompletionDialog& dialog, GameObject& content) {
  dialog.progressImage = ProgressBar(content, "Progress", Tint::Green, Top({590, 48}, {0, 14}));
  GameObject& bar = *content.Find("Progress");
  dialog.progressText = Text(bar, "Share", "", Outlined(30, Tint::Green), Fill(0, 3, 0, 0));
  Picture(bar, "Car", "ui/icons/car", Left({88, 88}, {-84, 4}));
  Picture(bar, "Prize", "ui/icons/gift", Right({80, 80}, {-76, 6}));
}

StarParticlesAnim& AddCardStars(GameObject& layer) {
  GameObject& object = Box(layer, "Stars");
  auto& stars = object.AddComponent<StarParticlesAnim>();
  stars.target = Box(object, "Origin", Center({0, 0}));
  // The pool puts its stars under `target`, so that has to be set first.
  SetUpPool(stars.particlesPool, *stars.target, "Star",
            [](GameObject& star) { AddParticles(star, "cars/task_stars"); });
  return stars;
}

}  // namespace

void LayOutCompletionDialog(GameObject& layer) {
  auto& dialog = layer.AddComponent<CompletionDialog>();
  const DialogParts frame = DialogFrame(layer, "Repairs", {900, 540});
  CloseButton(frame.panel).onClick.Connect(dialog, &CompletionDialog::ButtonCallback_OnBack);
  AddRestoredShare(dialog, frame.content);

  // The strip is as high as a card, 300, so the two numbers change together.
  GameObject& cards = Box(frame.content, "Cards", BottomStrip(300, -28));
  SetUpPool(dialog.tasksPool, cards, "Task", LayOutTaskCard);
  dialog.starParticles = AddCardStars(layer);
}

void LayOutSelectCarScreen(GameObject& layer) {
  auto& carousel = layer.AddComponent<ScrollableSelectCarScreen>();
  carousel.spacing = 30;
  carousel.mainTransform = layer;
  // The lambda spells out its return type because a deduced one would drop the reference and
  // return a copy of the button.
  carousel.scrollRect = LayOutCarousel(
      carousel, "Your cars", screen::width,
      [](GameObject& card) -> CarouselCard& { return card.AddComponent<ScrollableSelectCarScreenButton>(); });
}

}  // namespace rivetta
