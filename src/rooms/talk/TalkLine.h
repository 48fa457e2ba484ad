// One line of the talking dialog, and the pose it is said in.
#pragma once

#include <string>

#include "engine/data/Fields.h"

namespace rivetta {

enum class TalkCharacter { M_CrossHands = 0, M_ToolInHand = 1, M_GoodJob = 2 };
RIVETTA_ENUM_NAMES(TalkCharacter, M_CrossHands, M_ToolInHand, M_GoodJob)

struct TalkLine {
  std::string say;
  TalkCharacter character = TalkCharacter::M_CrossHands;

  RIVETTA_FIELDS(character, say)
};

}  // namespace rivetta
