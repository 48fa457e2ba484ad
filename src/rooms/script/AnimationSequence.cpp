#include "rooms/script/AnimationSequence.h"

#include "engine/core/Lookup.h"
#include "engine/expression/Expression.h"
#include "rooms/scene/DecoratingScene.h"
#include "rooms/scene/VisualObjectBehaviour.h"
#include "rooms/script/DecoratingSceneConfig.h"

namespace rivetta {
namespace {

// A function that puts a question to the object named by its first argument.
Expression::Function AskObject(const DecoratingScene& scene, auto question) {
  return [&scene, question](const Expression::Arguments& arguments) {
    const Expression::Value value = arguments.front()();
    const auto* name = std::get_if<std::string>(&value);
    const VisualObjectBehaviour* view = name ? scene.GetBehaviour(*name) : nullptr;
    return view && question(view->visualObject);
  };
}

}  // namespace

const CharacterAnimation* CharacterAnimationLine::GetCharacterAnimation(
    const DecoratingSceneConfig& config) const {
  return config.GetCharacterAnimation(namedAnimationRoom, namedAnimationName, namedAnimationIndex);
}

bool AnimationSequence::isAvailable(const DecoratingScene& scene) const {
  if (expressionString.empty()) return false;
  try {
    Expression condition(expressionString);
    condition.RegisterFunction("o", AskObject(scene, [](const auto& object) { return object.isOwned(); }));
    condition.RegisterFunction("u",
                               AskObject(scene, [&](const auto& object) { return object.IsForSale(scene); }));
    return Expression::ToBool(condition.Evaluate());
  } catch (const ExpressionError& error) {
    log::Error("Problem with expression {}\n{}", expressionString, error.what());
    return false;
  }
}

std::vector<const AnimationSequence*> AnimationSequenceGroup::AvailableSequences(
    const DecoratingScene& scene) const {
  std::vector<const AnimationSequence*> available;
  for (const AnimationSequence& sequence : animations) {
    if (sequence.isAvailable(scene)) available.push_back(&sequence);
  }
  return available;
}

const AnimationSequence* AnimationSequenceGroup::SequencForOpenAnimation(std::string_view objectName) const {
  return FindBy(animations, objectName, &AnimationSequence::openAnimationFor);
}

ChangeAnimationArguments ChangeAnimationArguments::Create(std::string_view roomName,
                                                          std::string_view sceneObjectName) {
  const AnimationSequenceGroup* group =
      DecoratingSceneConfig::instance()->GetAnimationSequenceGroup(roomName);
  return {.animation = group ? group->SequencForOpenAnimation(sceneObjectName) : nullptr};
}

}  // namespace rivetta
