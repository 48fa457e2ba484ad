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

// While a tap is awaited, the screen behind is shaded.
void AddTapArea(GameObject& layer, TalkingDialog& dialog) {
  Button& anywhere = Sounding(TapArea(layer, "Next"), SFXType::Flip);
  anywhere.onClick.Connect(dialog, &TalkingDialog::ButtonCallback_OnClick);
  GameObject& area = anywhere.gameObject();
  dialog.clickContainer = area;
  Picture(area, "Shade", "", Fill(), palette::dusk.WithAlpha(0.28f));
  GameObject& prompt =
      Text(area, "Prompt", "Tap to continue", Outlined(24, Tint::Cream), BottomLeft({200, 36}, {830, 14}))
          .gameObject();
  Arrive(prompt, Arrival::Fade, 0.5f);
}

}  // namespace

void LayOutTalkingDialog(GameObject& layer) {
  auto& dialog = layer.AddComponent<TalkingDialog>();
  Arrive(layer, Arrival::Fade);
  AddTapArea(layer, dialog);

  Image& bubble = Panel(layer, "Bubble", Surface::Bubble, Fill());
  bubble.raycastTarget = false;
  Arrive(bubble.gameObject(), Arrival::Pop, 0.08f);
  Image& tail = Picture(bubble.gameObject(), "Tail", "ui/bubble_tail", Left({44, 32}, {-28, 10}));
  tail.gameObject().SetLocalRotation(Euler(0, 0, -90));
  dialog.talkLabel = Text(bubble.gameObject(), "Line", "", Body(30), Fill(36, 22, 36, 12));
  dialog.arrange = [&figure = AddMechanic(layer, dialog), &bubble](bool isSingleLine) {
    figure.SetLocalScale(Vec3(isSingleLine ? 0.52f : 0.82f));
    figure.rect().SetAnchoredPosition(isSingleLine ? Vec2{-62, 12} : Vec2{0, 0});
    const Place place = isSingleLine ? BottomLeft({600, 82}, {206, 4}) : BottomLeft({680, 156}, {366, 50});
    place.ApplyTo(bubble.gameObject());
  };
}

}  // namespace rivetta
