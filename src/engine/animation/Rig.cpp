/*
 * Turns a clip's tracks into changes on the objects they name. `Apply` puts all bound targets back
 * to their rest pose, lets the tracks overwrite channels, blends during a fade and only then
 * writes to the objects. Targets are bound by path at first use and outlive the clip, so later
 * clips share their rest values and driven channels. Vectors are addressed by their X channel,
 * which relies on X, Y and Z being adjacent in the enum.
 */
#include "engine/animation/Rig.h"

#include <algorithm>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Graphic.h"

namespace rivetta {
namespace {

std::size_t Index(Channel channel) { return static_cast<std::size_t>(channel); }

Vec3 PlaceOf(const GameObject& object) {
  const RectTransform* rect = object.rectOrNull();
  return rect ? Vec3(rect->anchoredPosition(), object.localPosition().z) : object.localPosition();
}

void SetPlace(GameObject& object, Vec3 place) {
  object.SetLocalPosition(place);
  // Must come second: for a rectangle, x and y are anchored coordinates, which the call above has
  // just written as local ones. Only z is meant to stay from it.
  if (RectTransform* rect = object.rectOrNull()) rect->SetAnchoredPosition(place);
}

// Looks in the same order as `SetAlpha`, so that the rest value comes from the component that will
// be written.
float AlphaOf(const GameObject& object) {
  if (const auto* group = object.GetComponent<AlphaGroup>()) return group->alpha();
  if (const auto* graphic = object.GetComponent<Graphic>()) return graphic->color().a;
  if (const auto* sprite = object.GetComponent<SpriteRenderer>()) return sprite->color.a;
  if (const auto* text = object.GetComponent<TextRenderer>()) return text->color.a;
  return 1;
}

void SetAlpha(GameObject& object, float alpha) {
  if (auto* group = object.GetComponent<AlphaGroup>()) {
    group->SetAlpha(alpha);
  } else if (auto* graphic = object.GetComponent<Graphic>()) {
    graphic->SetColor(graphic->color().WithAlpha(alpha));
  } else if (auto* sprite = object.GetComponent<SpriteRenderer>()) {
    sprite->color.a = alpha;
  } else if (auto* text = object.GetComponent<TextRenderer>()) {
    text->color.a = alpha;
  } else {
    // The new group is what `AlphaOf` and `SetAlpha` find first from then on.
    object.AddComponent<AlphaGroup>().SetAlpha(alpha);
  }
}

}  // namespace

void Rig::Apply(GameObject& root, const AnimationClip& clip, float time, float weight) {
  for (Target& target : targets) target.pose = target.rest;
  for (const AnimationClip::Track& track : clip.tracks) {
    // The reference from `Bind` is used at once, because the next `Bind` may grow the vector and
    // move the targets.
    Bind(root, track.path).Drive(track.channel, track.curve.Evaluate(time), track.isRelative);
  }
  // Activating an object runs its components, which may play another clip and so bind more targets.
  for (std::size_t i = 0; i < targets.size(); ++i) {
    if (weight < 1) targets[i].Blend(weight);
    targets[i].Write();
  }
}

void Rig::BeginBlend() {
  // `pose` holds the result of the last blend, so a fade that interrupts another starts from the
  // mixed pose, not from either clip's.
  for (Target& target : targets) target.blendStart = target.pose;
}

Rig::Target& Rig::Bind(GameObject& root, const std::string& path) {
  auto target = std::ranges::find(targets, path, &Target::path);
  if (target == targets.end()) target = targets.insert(target, Target{path});
  // While the object is missing, the search repeats at each call, so one that appears later is
  // picked up, with its values at that moment as rest.
  if (!target->object) {
    target->object = path.empty() ? &root : root.Find(path);
    if (target->object) target->rest = target->blendStart = target->pose = Read(*target->object);
  }
  return *target;
}

Rig::Pose Rig::Read(GameObject& object) {
  const Quat rotation = object.localRotation();
  const Vec3 euler = EulerAngles(rotation);
  Pose pose;
  pose.Set(Channel::PositionX, PlaceOf(object));
  pose.Set(Channel::ScaleX, object.localScale());
  // Brings angles to within half a turn of 0: 350 becomes -10, so a blend to 10 passes through 0
  // and not backwards through 180.
  pose.Set(Channel::EulerX, {DeltaAngle(0, euler.x), DeltaAngle(0, euler.y), DeltaAngle(0, euler.z)});
  pose.Set(Channel::RotationX, {rotation.x, rotation.y, rotation.z});
  pose[Channel::RotationW] = rotation.w;
  pose[Channel::Alpha] = AlphaOf(object);
  pose[Channel::Active] = object.activeSelf() ? 1 : 0;
  return pose;
}

Vec3 Rig::Pose::Get(Channel x) const {
  return {values[Index(x)], values[Index(x) + 1], values[Index(x) + 2]};
}

void Rig::Pose::Set(Channel x, Vec3 value) {
  for (int i = 0; i < 3; ++i) values[Index(x) + i] = value[i];
}

Quat Rig::Pose::rotation() const { return Quat(values[Index(Channel::RotationW)], Get(Channel::RotationX)); }

void Rig::Target::Drive(Channel channel, float value, bool isRelative) {
  if (channel == Channel::Scale) {
    // `Scale` has no slot of its own: its index equals `channelCount`, one past the arrays, so it
    // has to be split before anything is indexed.
    for (const Channel each : {Channel::ScaleX, Channel::ScaleY, Channel::ScaleZ})
      Drive(each, value, isRelative);
    return;
  }
  driven.set(Index(channel));
  // Relative to rest, not to the pose so far: with rest 5, an offset of 2 gives 7. Of several
  // tracks on one channel, the last wins.
  pose[channel] = isRelative ? rest[channel] + value : value;
}

bool Rig::Target::Drives(Channel first, Channel last) const {
  for (std::size_t i = Index(first); i <= Index(last); ++i) {
    if (driven[i]) return true;
  }
  return false;
}

void Rig::Target::Blend(float weight) {
  // Taken before the loop, which overwrites the quaternion's parts one by one; the proper result
  // is put back after it.
  const Quat rotation = Lerp(blendStart.rotation(), pose.rotation(), weight);
  for (std::size_t i = 0; i < channelCount; ++i) {
    pose.values[i] = Lerp(blendStart.values[i], pose.values[i], weight);
  }
  pose.Set(Channel::RotationX, {rotation.x, rotation.y, rotation.z});
  pose[Channel::RotationW] = rotation.w;
}

void Rig::Target::Write() {
  using enum Channel;
  if (!object) return;

  const auto over = [this](Vec3 present, Channel x) {
    for (int i = 0; i < 3; ++i) {
      // Axes that no clip has driven keep their present value, so other code can move y while a
      // clip drives x.
      if (driven[Index(x) + i]) present[i] = pose.Get(x)[i];
    }
    return present;
  };
  if (Drives(PositionX, PositionZ)) SetPlace(*object, over(PlaceOf(*object), PositionX));
  if (Drives(ScaleX, ScaleZ)) object->SetLocalScale(over(object->localScale(), ScaleX));
  // Unlike position and scale, this sets all three angles, with undriven ones taken from the pose.
  if (Drives(EulerX, EulerZ)) object->SetLocalRotation(Euler(pose.Get(EulerX)));
  // Replaces the Euler result when both are driven. Curves evaluated part by part do not keep the
  // quaternion at unit length, hence the normalizing.
  if (Drives(RotationX, RotationW)) object->SetLocalRotation(glm::normalize(pose.rotation()));
  if (driven[Index(Alpha)]) SetAlpha(*object, Clamp01(pose[Alpha]));
  // Comes last, so that components woken by it find the object already posed.
  if (driven[Index(Active)]) object->SetActive(pose[Active] >= 0.5f);
}

}  // namespace rivetta
