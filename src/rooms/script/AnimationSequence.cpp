/*
 * Finds the character sequences that may play in a room by evaluating their conditions against a
 * scene, and the one that goes with the opening of an object. All conditions share one
 * ExpressionFunctions object, which knows the scene only between Start and End. Tests must
 * therefore run one after another, not nested or on several threads.
 */
#include "rooms/script/AnimationSequence.h"

#include "engine/core/Lookup.h"
#include "engine/expression/Expression.h"
#include "rooms/scene/DecoratingScene.h"
#include "rooms/scene/VisualObjectBehaviour.h"
#include "rooms/script/DecoratingSceneConfig.h"

namespace rivetta {

const CharacterAnimation* CharacterAnimationLine::GetCharacterAnimation(
    const DecoratingSceneConfig& config) const {
  return config.GetCharacterAnimation(namedAnimationRoom, namedAnimationName, namedAnimationIndex);
}

// The functions hold `this`, so this object must outlive the expression. They look up the scene
// when called, which is why they can be registered before Start.
void ExpressionFunctions::RegisterOn(Expression& expression) const {
  expression.RegisterFunction("o", [this](const Expression::Arguments& arguments) {
    const VisualObjectBehaviour* view = Find(arguments);
    // An object that is not found counts as not owned, rather than as an error.
    return view && view->visualObject.isOwned();
  });
  expression.RegisterFunction("u", [this](const Expression::Arguments& arguments) {
    const VisualObjectBehaviour* view = Find(arguments);
    return view && view->visualObject.IsForSale(*scene);
  });
}

// By the first argument, which is evaluated even when there is no scene.
const VisualObjectBehaviour* ExpressionFunctions::Find(const Expression::Arguments& arguments) const {
  const Expression::Value value = arguments.front()();
  const auto* name = std::get_if<std::string>(&value);
  // A value that is not a string finds nothing, so the condition's function answers false.
  return name && scene ? scene->GetBehaviour(*name) : nullptr;
}

ExpressionFunctions& AnimationSequence::functions() {
  static ExpressionFunctions shared;
  return shared;
}

std::optional<Expression> AnimationSequence::availableExpression() const {
  if (expressionString.empty()) return std::nullopt;
  std::optional<Expression> condition(std::in_place, expressionString);
  functions().RegisterOn(*condition);
  return condition;
}

bool AnimationSequence::isAvailable(const DecoratingScene& scene) const {
  // Stays false if parsing or evaluation throws.
  bool isSo = false;
  try {
    const std::optional<Expression> condition = availableExpression();
    // Leaves before Start, so there is no scene to clear.
    if (!condition) return false;
    functions().Start(scene);
    isSo = Expression::ToBool(condition->Evaluate());
  } catch (const ExpressionError& error) {
    log::Error("Problem with expression {}\n{}", expressionString, error.what());
  }
  // Placed after the handler so that the scene is forgotten after an ExpressionError too.
  functions().End();
  return isSo;
}

std::vector<const AnimationSequence*> AnimationSequenceGroup::AvailableSequences(
    const DecoratingScene& scene) const {
  // Keeps the order of the group. The pointers lead into `animations` and hold only while that
  // vector is unchanged.
  std::vector<const AnimationSequence*> available;
  for (const AnimationSequence& sequence : animations) {
    if (sequence.isAvailable(scene)) available.push_back(&sequence);
  }
  return available;
}

// Goes by the object's name alone; the sequence's condition is not tested.
const AnimationSequence* AnimationSequenceGroup::SequencForOpenAnimation(std::string_view objectName) const {
  return FindBy(animations, objectName, &AnimationSequence::openAnimationFor);
}

ChangeAnimationArguments ChangeAnimationArguments::Create(std::string_view roomName,
                                                          std::string_view sceneObjectName) {
  const AnimationSequenceGroup* group =
      DecoratingSceneConfig::instance()->GetAnimationSequenceGroup(roomName);
  // An unknown room and an object without a sequence end alike, in arguments for which
  // isNoAnimation is true.
  return {.animation = group ? group->SequencForOpenAnimation(sceneObjectName) : nullptr};
}

}  // namespace rivetta
