// How the player's character looks and which hand it plays with. Carried by the player save.
#pragma once

#include "messages/Record.h"

namespace rivetta::ProtoModels {

enum class HandednessSettings { RightHand, LeftHand };
constexpr auto LastMember(HandednessSettings) { return HandednessSettings::LeftHand; }

struct CharacterLookProperty {
  PROTO_RECORD(CharacterLookProperty);
  PROTO_FIELD(1, int32_t, type);
  PROTO_FIELD(2, int32_t, activeIndex);
};

}  // namespace rivetta::ProtoModels
