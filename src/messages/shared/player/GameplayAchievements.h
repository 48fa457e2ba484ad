// Achievements earned by score, apart from the stepped ones of the player save.
#pragma once

#include "messages/Record.h"

namespace rivetta::ProtoModels {

struct GameplayAchievementDAO {
  PROTO_RECORD(GameplayAchievementDAO);
  PROTO_FIELD(1, int32_t, scoreAchieved);
  PROTO_FIELD(2, int32_t, stageReported);
  PROTO_FIELD(3, std::optional<std::string>, name);
  PROTO_FIELD(4, std::vector<std::string>, items);
};

struct GameplayAchievementsDAO {
  PROTO_RECORD(GameplayAchievementsDAO);
  PROTO_FIELD(1, std::vector<GameplayAchievementDAO>, achievements);
};

}  // namespace rivetta::ProtoModels
