/*
 * Assembles the object trees of the room widgets and wires their components to the parts they
 * drive. The LayOut functions dress an object they are given, so they can serve as template
 * builders, while the Add functions create a hidden child and return its component for the caller
 * to show later. Sizes, margins and nesting set here are inputs to the widgets' own code: the
 * marker's animation, the thumbnail fitting and the button row all depend on them.
 */
#include "rooms/widgets/RoomWidgetLayouts.h"

#include "app/theme/Theme.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/ui/AlphaGroup.h"
#include "rooms/characters/CharacterSpeachBubble.h"
#include "rooms/images/BubbleImage.h"
#include "rooms/images/DistortedImage.h"
#include "rooms/images/DistortedSprite.h"
#include "rooms/scene/RoomSorting.h"
#include "rooms/widgets/DecorateRoomSceneVisualItem.h"
#include "rooms/widgets/GroupFooter.h"
#include "rooms/widgets/StarConsumeAnimation.h"
#include "rooms/widgets/VariationButton.h"
#include "rooms/widgets/VariationPanel.h"
#include "rooms/widgets/WideAspectBars.h"

namespace rivetta {

using namespace theme;

namespace {

// The box is switched off before anything is added to it, so a widget stays out of sight until its
// own code activates it.
GameObject& AddHiddenBox(GameObject& parent, std::string name, const Place& place = Fill()) {
  GameObject& box = Box(parent, std::move(name), place);
  box.SetActive(false);
  return box;
}

void LayOutVariationButton(GameObject& object) {
  Center({156, 156}).ApplyTo(object);
  auto& variation = object.AddComponent<VariationButton>();
  Button& button = MakeButton(object);
  button.onClick.Connect(variation, &VariationButton::OnClick);
  GameObject& face = FaceOf(button);

  // Starts hidden because VariationButton::Update() switches it on and off by comparing the owned
  // variation with the button's own.
  variation.chosenMark = AddHiddenBox(face, "Chosen");
  Arrive(*variation.chosenMark, Arrival::Pop);
  Picture(*variation.chosenMark, "Halo", "rooms/halo", Fill(-13, -9, -13, -13));

  // The frame's border lies outside its rectangle, and the thumbnail may reach into it.
  auto& frame = Box(face, "Frame", Fill(28)).AddComponent<DistortedImage>(Sprite::Find("rooms/frame"));
  frame.fixControlPointsToRectCorners = true;
  frame.innerColor = colors::white;
  frame.raycastTarget = false;
  variation.background = frame;
  // Negative margins enlarge the room for the thumbnail. For a frame 100 by 100 they give a room
  // 130 wide and 124 high, and since the top gets 6 more than the bottom, its centre lies 3 above
  // the frame's.
  variation.leftMargin = variation.rightMargin = variation.topMargin = -15;
  variation.bottomMargin = -9;
  variation.image = Picture(frame.gameObject(), "Thumbnail", "", Center({0, 0}));
}

}  // namespace

// Serves as the template that a buy marker passes on to its object in Init, where the object's
// outlines are set up from it.
void LayOutDashedOutline(GameObject& object) {
  auto& outline = object.AddComponent<DistortedSprite>();
  outline.sortingSettings.layer = roomSorting::pictureLayer;
  outline.distortedImageRenderer = {.color = colors::white,
                                    .sprite = Sprite::Find("rooms/dashes"),
                                    .innerColor = palette::cream.WithAlpha(0.14f)};
}

void LayOutBuyMarker(GameObject& object, GameObject& outlineTemplate) {
  auto& marker = object.AddComponent<DecorateRoomSceneVisualItem>();
  // The pool shares the outline template's parent, not the marker's, so outlines don't belong to
  // the marker's own tree.
  marker.markersPool.parent = outlineTemplate.parent();
  marker.markersPool.templateObject = outlineTemplate;
  // Only the size given here lasts: the marker rewrites the container's position, scale and
  // rotation on every update.
  marker.buyButtonContanier = Box(object, "Buy", Center({104, 116}));
  Button& button = MakeButton(*marker.buyButtonContanier);
  button.onClick.Connect(marker, &DecorateRoomSceneVisualItem::ButtonCallback_OnBuyButton);

  // The outer box takes the bobbing offset and the inner one the scale. Nested the other way
  // round, the pop's scale would also shrink or stretch the offset.
  marker.animationOffsetTransform = Box(FaceOf(button), "Bob");
  marker.animationTransform = Box(*marker.animationOffsetTransform, "Pop");
  GameObject& medal =
      Picture(*marker.animationTransform, "Medal", "rooms/marker", Top({104, 104})).gameObject();
  marker.icon = Picture(medal, "Icon", "", Center({62, 62}, {0, 6}));
  marker.icon->preserveAspect = true;
  marker.priceLabel = Badge(*marker.animationTransform, "Price", "", Tint::Green, Bottom({70, 36}, {4, 0}));
  Fill(22, 3, 4, 0).ApplyTo(marker.priceLabel->gameObject());
  // Badge returns the label inside it, so the star is attached to the label's parent to become
  // part of the badge itself.
  Picture(*marker.priceLabel->gameObject().parent(), "Star", "ui/icons/star", Left({42, 42}, {-12, 2}));
}

void LayOutSpeechBubble(GameObject& object) {
  auto& bubble = object.AddComponent<CharacterSpeachBubble>();
  // The alpha group sits on the outer object and the pop on the body, which keeps fading and
  // arriving apart.
  bubble.mainCanvasGroup = object.AddComponent<AlphaGroup>();
  GameObject& body = Box(object, "Body", Center({0, 0}));
  Arrive(body, Arrival::Pop);

  bubble.balloon = Box(body, "Balloon", Center({310, 96}));
  // With the pivot on the bottom edge, a balloon that changes height keeps that edge 14 above the
  // body's point and grows upwards, away from the tail.
  bubble.balloon->rect().SetPivot({0.5f, 0}).SetAnchoredPosition({0, 14});
  auto& skin = bubble.balloon->AddComponent<BubbleImage>(SpriteOf(Surface::Bubble));
  skin.raycastTarget = false;
  skin.iterations = skin.sideSubdivisions = 8;
  // The bottom stays straight, for the tail to hang from.
  skin.bottomRight.controlPoint2.x = skin.topLeft.controlPoint2.x = 0.05f;
  // Offsets come in mirrored pairs, 0.05 against -0.05 and 0.02 against -0.02, which keeps the
  // left and right sides symmetric. Change a value together with its partner.
  skin.topRight.controlPoint1.x = skin.bottomLeft.controlPoint1.x = -0.05f;
  skin.topRight.controlPoint2.x = 0.02f;
  skin.topLeft.controlPoint1.x = -0.02f;

  bubble.label = Text(*bubble.balloon, "Text", "", Body(23), Center({266, 30}, {0, 4}));
  bubble.label->SetFit(TextFit::Height);
  Picture(body, "Tail", "ui/bubble_tail", Center({44, 32}, {0, 12}));
}

VariationPanel& AddVariationPanel(GameObject& parent) {
  GameObject& object = AddHiddenBox(parent, "Variations");
  auto& panel = object.AddComponent<VariationPanel>();
  // A tap on the background and a press of the Done button run the same handler, so both ways of
  // closing report a changed variation alike.
  TapArea(object, "Background").onClick.Connect(panel, &VariationPanel::OnBackgroundClick);

  GameObject& tray = Box(object, "Tray", Bottom({760, 156}, {0, 20}));
  Arrive(tray, Arrival::FromBottom);
  panel.buttonPadding = 24;
  panel.buttonPool.parent = Box(tray, "Row");
  // The template is created under the pool's parent, so that parent has to be assigned first. Its
  // width of 156 and the padding of 24 make a spacing of 180 in the row.
  panel.buttonPool.templateObject = panel.buttonPool.parent->AddTemplate("Variation", LayOutVariationButton);
  IconButton(tray, "Done", "ui/glyphs/tick", Tint::Green, Right({96, 96}, {-4, 0}))
      .onClick.Connect(panel, &VariationPanel::OnBackgroundClick);
  return panel;
}

GroupFooter& AddGroupFooter(GameObject& parent) {
  GameObject& object = AddHiddenBox(parent, "Footer", Bottom({420, 76}, {0, 10}));
  Arrive(object, Arrival::FromBottom, 0.1f);
  auto& footer = object.AddComponent<GroupFooter>();
  // The flag is false by default, and GroupFooter::Init() would then keep the footer hidden
  // whatever the scene's group is.
  footer.enableFooter = true;
  footer.label = Ribbon(object, "Title", "", Tint::Coral, Fill());
  return footer;
}

WideAspectBars& AddWideAspectBars(GameObject& parent) {
  GameObject& object = AddHiddenBox(parent, "AspectBars");
  auto& bars = object.AddComponent<WideAspectBars>();
  // One group on the common parent fades both strips together.
  bars.canvasGroup = object.AddComponent<AlphaGroup>();
  Picture(object, "Top", "", TopStrip(80), colors::black);
  Picture(object, "Bottom", "", BottomStrip(80), colors::black);
  return bars;
}

StarConsumeAnimation& AddStarConsumeAnimation(GameObject& parent, GameObject& starCounter) {
  GameObject& object = AddHiddenBox(parent, "StarFlight");
  auto& flight = object.AddComponent<StarConsumeAnimation>();
  // The counter isn't moved: the flight only reads its position as the starting point.
  flight.originStarTransform = starCounter;

  GameObject& star = Box(object, "Star", Center({72, 72}));
  flight.star = star.AddComponent<StarConsumeAnimationStar>();
  flight.star->mainGroup = star.AddComponent<AlphaGroup>();
  AddParticles(star.AddChild("Trail"), "home/star_trail");
  Picture(star, "Glow", "ui/glow", Fill(-36), palette::brass);
  Picture(star, "Picture", "ui/icons/star", Fill());
  // Reaches 4 beyond the star's picture on each side, so it covers the picture when it fades in
  // during the burst.
  flight.star->whiteOutImage = Picture(star, "WhiteOut", "ui/glyphs/star", Fill(-4));
  return flight;
}

}  // namespace rivetta
