// Player cards, the card collection and the selected cards. Carried by the player save.
#pragma once

#include "messages/Record.h"

namespace rivetta::ProtoModels {

struct PlayerCards {
  struct PlayerCardAttribute {
    PROTO_RECORD(PlayerCardAttribute);
    PROTO_FIELD(1, int32_t, attributeType);
    PROTO_FIELD(2, float, level);
    PROTO_FIELD(3, float, experience);
  };

  struct PlayerCard {
    PROTO_RECORD(PlayerCard);
    PROTO_FIELD(1, std::optional<std::string>, cardTemplateId);
    PROTO_FIELD(2, std::optional<std::string>, cardId);
    PROTO_FIELD(3, std::vector<PlayerCardAttribute>, attributes);
  };

  PROTO_RECORD(PlayerCards);
  PROTO_FIELD(1, int32_t, activeCardIndex);
  PROTO_FIELD(2, std::vector<PlayerCard>, cards);
};

// The collection, by card id.
struct CardData {
  struct Card {
    PROTO_RECORD(Card);
    PROTO_FIELD(1, std::optional<std::string>, id);
    PROTO_FIELD(2, int32_t, level);
    PROTO_FIELD(3, int32_t, cardCount);
    PROTO_FIELD(4, bool, isNew);
  };

  PROTO_RECORD(CardData);
  PROTO_FIELD(1, std::vector<Card>, cards);
};

// The cards selected for play.
struct CardsProtfolio {
  struct Card {
    PROTO_RECORD(Card);
    PROTO_FIELD(1, std::optional<std::string>, cardId);
    PROTO_FIELD(2, int32_t, index);
    PROTO_FIELD(3, bool, isSet);
  };

  PROTO_RECORD(CardsProtfolio);
  PROTO_FIELD(1, std::vector<Card>, selectedCards);
};

}  // namespace rivetta::ProtoModels
