// An older form of the characters' scripts. It can be stored and looked up, but nothing plays it.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/Fields.h"

namespace rivetta::AnimationBeats {

enum class Character { C0, C1 };
RIVETTA_ENUM_NAMES(Character, C0, C1)

enum class AnimationType {
  PlayAnimation,
  Say,
  LookAtRoom,
  LookAtCharacter,
  Animate,
  StopLooking,
  SetTransform,
  LookAtMarker,
  SetTransformToMarker,
  LookAtPosition,
};
// Repeats the enumerators by name, so a new type has to be added to both lists.
RIVETTA_ENUM_NAMES(AnimationType, PlayAnimation, Say, LookAtRoom, LookAtCharacter, Animate, StopLooking,
                   SetTransform, LookAtMarker, SetTransformToMarker, LookAtPosition)

// The state of the room in which a designer tries a sequence out.
struct TestSetup {
  // Names are compared exactly, and an empty list means that nothing should be owned.
  std::vector<std::string> objectsToOwn;
  RIVETTA_FIELDS(objectsToOwn)

  bool ShouldBeOwned(std::string_view name) const { return std::ranges::count(objectsToOwn, name) > 0; }
};

// One flat record serves all the types: `type` says what kind of step it is, and fields that are
// not given stay zero or empty.
struct Animation {
  Character character = Character::C0;
  AnimationType type = AnimationType::PlayAnimation;
  std::string stringValue;
  Vec3 position{0}, rotation{0};
  float duration = 0, transitionDuration = 0, startOffset = 0;
  RIVETTA_FIELDS(character, type, stringValue, position, rotation, duration, transitionDuration, startOffset)
};

struct Beat {
  std::string name;
  std::vector<Animation> animations;
  RIVETTA_FIELDS(name, animations)
};

// A named place, kept with the sequence itself.
struct MarkerTransform {
  std::string name;
  Vec3 position{0}, rotationEuler{0};
  RIVETTA_FIELDS(name, position, rotationEuler)
};

// Nests three deep: a sequence holds beats, and a beat holds animations. Nothing here keeps
// `isExpressionSet` in step with `expressionString`, so whoever fills in one has to see to the
// other. A field added to the struct belongs in the list at its end too.
struct Sequence {
  std::string groupName;
  std::string animationName;
  std::vector<Beat> beats;
  bool isExpressionSet = false;
  std::string expressionString;
  std::string openAnimationFor;
  TestSetup testSetup;
  std::vector<MarkerTransform> markers;
  RIVETTA_FIELDS(groupName, animationName, beats, isExpressionSet, expressionString, openAnimationFor,
                 testSetup, markers)
};

}  // namespace rivetta::AnimationBeats
