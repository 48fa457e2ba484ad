// A little scene for a room's characters, and the condition under which it may play.
//
// A condition is an `Expression` with two functions: o('sofa') is true once that object is owned, and
// u('sofa') while it is for sale. Names are written in lower case.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/expression/Expression.h"
#include "rooms/script/AnimationBeats.h"

namespace rivetta {

class DecoratingScene;
class DecoratingSceneConfig;
class VisualObjectBehaviour;
struct CharacterAnimation;

// A pause, and then an animation from the library if the reference leads to one.
struct CharacterAnimationLine {
  enum class LineType { NamedAnimation, Pause };

  LineType lineType = LineType::NamedAnimation;
  bool isCharacterVisible = false;  // a hidden character does not animate, so its line must be a pure pause
  std::string namedAnimationRoom;
  std::string namedAnimationName;
  int namedAnimationIndex = 0;
  float pauseDuration = 0;
  RIVETTA_FIELDS(lineType, isCharacterVisible, namedAnimationRoom, namedAnimationName, namedAnimationIndex,
                 pauseDuration)

  const CharacterAnimation* GetCharacterAnimation(const DecoratingSceneConfig& config) const;
};
RIVETTA_ENUM_NAMES(CharacterAnimationLine::LineType, NamedAnimation, Pause)

struct CharacterAnimationSequence {
  std::string characterName;
  std::vector<CharacterAnimationLine> animationLines;
  RIVETTA_FIELDS(characterName, animationLines)
};

// What the conditions' functions ask, of the scene that is being tested. Outside a test they answer false.
class ExpressionFunctions {
 public:
  void Start(const DecoratingScene& testedScene) { scene = &testedScene; }
  void End() { scene = nullptr; }
  void RegisterOn(Expression& expression) const;

 private:
  const VisualObjectBehaviour* Find(const Expression::Arguments& arguments) const;

  const DecoratingScene* scene = nullptr;
};

struct AnimationSequence {
  std::string name;
  std::string expressionString;  // empty for never
  std::string openAnimationFor;
  bool leaveAfterInit = false;  // the characters stay in view afterwards
  AnimationBeats::TestSetup testSetup;
  std::vector<CharacterAnimationSequence> characters;
  RIVETTA_FIELDS(name, expressionString, openAnimationFor, leaveAfterInit, testSetup, characters)

  // One for all sequences.
  static ExpressionFunctions& functions();

  // Parsed anew each time, with the functions on it; none for an empty condition. Bad syntax throws.
  std::optional<Expression> availableExpression() const;
  // A broken condition is logged, and counts as false.
  bool isAvailable(const DecoratingScene& scene) const;
};

// The sequences of one room. The first that is available plays, so the most advanced comes first.
struct AnimationSequenceGroup {
  std::string groupName;
  std::vector<AnimationSequence> animations;
  RIVETTA_FIELDS(groupName, animations)

  std::vector<const AnimationSequence*> AvailableSequences(const DecoratingScene& scene) const;
  const AnimationSequence* SequencForOpenAnimation(std::string_view objectName) const;
};

struct ChangeAnimationArguments {
  const AnimationSequence* animation = nullptr;
  Action onComplete{};
  bool showWideBars = false;

  // For the sequence that goes with the opening of that object, if there is one.
  static ChangeAnimationArguments Create(std::string_view roomName, std::string_view sceneObjectName);

  static ChangeAnimationArguments NoAnimation() { return {}; }

  bool isAnimationAvailable() const { return animation != nullptr; }
  bool isNoAnimation() const { return animation == nullptr; }
};

}  // namespace rivetta
