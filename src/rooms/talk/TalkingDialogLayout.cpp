#include <array>
#include <utility>

#include "app/theme/Theme.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "rooms/talk/TalkingDialog.h"

namespace rivetta {
namespace {

using namespace theme;

// A figure of sprites that turn about their pivots, listed in drawing order.
struct CutOutFigure {
  struct Part {
    std::string name;
    std::string parent;  // a path from the figure's root
    std::string sprite;  // empty for a bare joint
    Vec2 position{0};    // from the parent's pivot
    RIVETTA_FIELDS(name, parent, sprite, position)
  };

  std::vector<Part> parts;
  RIVETTA_FIELDS(parts)
};

constexpr std::array<std::pair<TalkCharacter, const char*>, 3> poses{{
    {TalkCharacter::M_CrossHands, "cross_hands"},
    {TalkCharacter::M_ToolInHand, "tool_in_hand"},
    {TalkCharacter::M_GoodJob, "good_job"},
}};

void Assemble(GameObject& root, const CutOutFigure& figure) {
  for (const CutOutFigure::Part& part : figure.parts) {
    GameObject* parent = part.parent.empty() ? &root : root.Find(part.parent);
    if (!parent) {
      log::Error("The figure's part {} has no parent {}", part.name, part.parent);
      continue;
    }
    GameObject& object = parent->AddChild(part.name);
    if (const SpritePtr sprite = Sprite::Find(part.sprite)) {
      object.AddComponent<Image>(sprite).raycastTarget = false;
      object.rect().SetPivot(sprite->pivot).SetSize(sprite->size());
    }
    object.rect().SetAnchor(parent->rect().pivot()).SetAnchoredPosition(part.position);
  }
}

GameObject& AddMechanic(GameObject& layer, TalkingDialog& dialog) {
  GameObject& spot = Box(layer, "Speaker", BottomLeft({0, 0}, {150, -34}));
  Arrive(spot, Arrival::FromLeft);
  GameObject& figure = Box(spot, "Mechanic", Center({0, 0}));
  if (const auto* rig = resources::Load<CutOutFigure>("Mechanic")) Assemble(figure, *rig);

  auto& skeleton = figure.AddComponent<Animator>();
  for (const auto& [character, pose] : poses) {
    skeleton.AddState(AnimationClip::Load(std::string("mechanic/") + pose));
    dialog.characters.push_back({character, figure, dialog.talkLabel, skeleton, pose});
  }
  return figure;
}

// Where the bubble stands while she talks, clear of the figure and as low as its two lines allow, so that a
// board behind it shows all but its lowest row.
constexpr Vec2 bubbleSize{716, 128};
constexpr Vec2 bubbleMargin{262, 10};
constexpr Vec2 promptSize{220, 30};
constexpr Vec2 promptInset{30, 7};

// Over the bubble, in its lower right corner, so that it never lies on what is behind.
void AddTapArea(GameObject& layer, TalkingDialog& dialog) {
  Button& anywhere = Sounding(TapArea(layer, "Next"), SFXType::Flip);
  anywhere.onClick.Connect(dialog, &TalkingDialog::ButtonCallback_OnClick);
  GameObject& area = anywhere.gameObject();
  dialog.clickContainer = area;
  const Vec2 corner = bubbleMargin + Vec2{bubbleSize.x - promptSize.x - promptInset.x, promptInset.y};
  GameObject& prompt =
      Text(area, "Prompt", "Tap to continue", Aligned(Heading(22, palette::softInk), TextAlign::Right),
           BottomLeft(promptSize, corner))
          .gameObject();
  Arrive(prompt, Arrival::Fade, 0.5f);
  KeepMoving(prompt, Idling::Pulse);
}

}  // namespace

void LayOutTalkingDialog(GameObject& layer) {
  auto& dialog = layer.AddComponent<TalkingDialog>();
  Arrive(layer, Arrival::Fade);
  // A conversation shades what is behind; a single line leaves the work behind it in plain view.
  GameObject& shade = Picture(layer, "Shade", "", Fill(-64), palette::dusk.WithAlpha(0.5f)).gameObject();

  Image& bubble = Panel(layer, "Bubble", Surface::Bubble, Fill());
  bubble.raycastTarget = false;
  Arrive(bubble.gameObject(), Arrival::Pop, 0.08f);
  Image& tail = Picture(bubble.gameObject(), "Tail", "ui/bubble_tail", Left({44, 32}, {-28, 10}));
  tail.gameObject().SetLocalRotation(Euler(0, 0, -90));
  dialog.talkLabel = Text(bubble.gameObject(), "Line", "", Body(30), Fill(40, 32, 40, 10));
  GameObject& figure = AddMechanic(layer, dialog);
  AddTapArea(layer, dialog);
  dialog.arrange = [&figure, &bubble, &shade](bool isSingleLine) {
    shade.SetActive(!isSingleLine);
    figure.SetLocalScale(Vec3(isSingleLine ? 0.52f : 0.7f));
    figure.rect().SetAnchoredPosition(isSingleLine ? Vec2{-62, 12} : Vec2{-50, -4});
    const Place place = isSingleLine ? BottomLeft({600, 82}, {206, 4}) : BottomLeft(bubbleSize, bubbleMargin);
    place.ApplyTo(bubble.gameObject());
  };
}

}  // namespace rivetta
