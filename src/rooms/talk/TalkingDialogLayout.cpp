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

void AddMechanic(GameObject& layer, TalkingDialog& dialog) {
  GameObject& spot = Box(layer, "Speaker", BottomLeft({0, 0}, {150, -34}));
  Arrive(spot, Arrival::FromLeft);
  GameObject& figure = Box(spot, "Mechanic", Center({0, 0}));
  figure.SetLocalScale(Vec3(0.82f));
  if (const auto* rig = resources::Load<CutOutFigure>("Mechanic")) Assemble(figure, *rig);

  auto& skeleton = figure.AddComponent<Animator>();
  for (const auto& [character, pose] : poses) {
    skeleton.AddState(AnimationClip::Load(std::string("mechanic/") + pose));
    dialog.characters.push_back({character, figure, dialog.talkLabel, skeleton, pose});
  }
}

}  // namespace

void LayOutTalkingDialog(GameObject& layer) {
  auto& dialog = layer.AddComponent<TalkingDialog>();
  const Place bubblePlace = BottomLeft({680, 168}, {340, 40});

  Image& bubble = Panel(layer, "Bubble", Surface::Bubble, bubblePlace);
  bubble.raycastTarget = false;
  Arrive(bubble.gameObject(), Arrival::Pop, 0.08f);
  Picture(bubble.gameObject(), "Tail", "ui/bubble_tail", Left({44, 32}, {-30, 10}))
      .gameObject()
      .SetLocalRotation(Euler(0, 0, -90));
  dialog.talkLabel = Text(bubble.gameObject(), "Line", "", Body(30), Fill(40, 30, 60, 20));
  AddMechanic(layer, dialog);

  Button& anywhere = Sounding(TapArea(layer, "Next"), SFXType::Flip);
  anywhere.onClick.Connect(dialog, &TalkingDialog::ButtonCallback_OnClick);
  dialog.clickContainer = anywhere.gameObject();
  GameObject& prompt = Box(*dialog.clickContainer, "Prompt", bubblePlace);
  Arrive(prompt, Arrival::Fade, 0.4f);
  KeepMoving(Picture(prompt, "Arrow", "ui/icons/arrow", BottomRight({44, 44}, {22, 28})).gameObject(), Idling::Bob);
}

}  // namespace rivetta
