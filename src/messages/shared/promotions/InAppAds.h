// The adverts that an advert server hands out, and the client's log of them.
#pragma once

#include "messages/Record.h"

namespace rivetta::ProtoModels {

// Holds both sides of an advert exchange. InAppAdsModel carries the icon and message adverts with
// the wait before the next poll, and InAppAdsLogModel carries the counts kept for each advert with
// the time of the last successful poll. Both kinds of advert share this link type.
enum class ActionLinkType { AppLink, PublisherLink };
// Overload resolution goes by the argument's type and the value is ignored. It must name the
// highest enumerator, here 1, so it has to move when one is appended.
constexpr auto LastMember(ActionLinkType) { return ActionLinkType::PublisherLink; }

// An icon advert.
struct AdConfigModel {
  PROTO_RECORD(AdConfigModel);
  PROTO_FIELD(1, std::optional<std::string>, actionLink);
  PROTO_FIELD(2, ActionLinkType, linkType);
  PROTO_FIELD(3, std::optional<std::string>, iconImage);
  PROTO_FIELD(4, std::optional<std::string>, badgeImage);
  PROTO_FIELD(5, float, weight);
  PROTO_FIELD(6, float, minWeight);
  PROTO_FIELD(7, int32_t, impressionsToMinWeight);
  PROTO_FIELD(8, int32_t, clicksToMinWeight);
  PROTO_FIELD(9, int32_t, groupIndex);
};

// An advert shown as a message.
struct MessageAdConfigModel {
  PROTO_RECORD(MessageAdConfigModel);
  PROTO_FIELD(1, std::optional<std::string>, actionLink);
  PROTO_FIELD(2, ActionLinkType, linkType);
  PROTO_FIELD(3, std::optional<std::string>, iconImage);
  PROTO_FIELD(4, std::optional<std::string>, screenshotImage);
  PROTO_FIELD(5, int32_t, minVersion);
  PROTO_FIELD(6, int32_t, playedGamesBeforeShow);
  PROTO_FIELD(7, int32_t, maxNumShows);
  PROTO_FIELD(8, int32_t, playedGamesBeforeShowAgain);
  PROTO_FIELD(9, std::optional<std::string>, adUID);
  PROTO_FIELD(10, std::optional<std::string>, title);
  PROTO_FIELD(11, std::optional<std::string>, subtitle);
  PROTO_FIELD(12, std::optional<std::string>, message);
};

// The configuration that the server hands out.
struct InAppAdsModel {
  PROTO_RECORD(InAppAdsModel);
  PROTO_FIELD(1, std::vector<AdConfigModel>, adConfig);
  PROTO_FIELD(2, int64_t, secondsTillPoll);
  PROTO_FIELD(3, std::optional<std::string>, serverURL);
  PROTO_FIELD(4, std::optional<std::string>, campaignName);
  PROTO_FIELD(5, int32_t, columnsTip);
  PROTO_FIELD(6, std::vector<MessageAdConfigModel>, adMessageConfig);
};

struct AdLogModel {
  PROTO_RECORD(AdLogModel);
  PROTO_FIELD(1, std::optional<std::string>, adLink);
  PROTO_FIELD(2, int32_t, timesShown);
  PROTO_FIELD(3, int32_t, timesClicked);
  // A count of games, not a time: 40 stored here against 55 played now means 15 games since the
  // click.
  PROTO_FIELD(4, int32_t, gamesPlayedWhenLastClick);
};

// The client's log.
struct InAppAdsLogModel {
  PROTO_RECORD(InAppAdsLogModel);
  PROTO_FIELD(1, std::vector<AdLogModel>, adLog);
  // A point in time, where secondsTillPoll is a span: a poll at 1000 with a span of 600 makes the
  // next one due at 1600.
  PROTO_FIELD(2, int64_t, lastSuccessfullsuccessPollUnixTimestamp);
  PROTO_FIELD(3, int32_t, lastInterstitialClick);
};

}  // namespace rivetta::ProtoModels
