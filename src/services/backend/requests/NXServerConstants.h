// Where the backend is and what its requests are called. The names ship as an asset; the address and the keys
// come from the section "backend" of the settings file, and must never be logged. Without an address the game
// acts as if it were offline.
#pragma once

#include <string>

#include "engine/data/Fields.h"

namespace rivetta {

struct BackendSettings {
  std::string urlBase;  // a path follows it directly
  std::string publicKey;
  std::string privateKey;

  RIVETTA_FIELDS(urlBase, publicKey, privateKey)
};

struct NXServerConstants : BackendSettings {
  // Without the asset: the defaults, which have no address.
  static const NXServerConstants& instance();

  std::string constantsName;
  std::string appName;
  int leadVersion = 0;

  std::string nonceUrlPath = "client/nonce";
  std::string updateUrlPath = "comp/update";
  std::string getIdUrlPath = "users/getId";
  std::string getCloudSyncUrlPath = "cs/get";
  std::string updateCloudSyncUrlPath = "cs/update";
  std::string PlayerGetMessagesPath = "messages/getMessages";
  std::string getPlayerPositionList = "comp/getPositions";

  // The rest of the backend, which this game does not call
  std::string timeUrlPath = "client/time";
  std::string leadUrlPath = "comp/lead";
  std::string getPrizesUrlPath = "comp/getPrizes";
  std::string ackPrizesUrlPath = "comp/ackPrizes";
  std::string getActiveCompetitionUrlPath = "comp/active";
  std::string FBLoginUrlPath = "login/fb";
  std::string FBInvitableFriendsPath = "facebook/getInvitableFriends";
  std::string PlayerProfilePath = "facebook/getPlayerProfile";
  std::string FBPlayingFriendsPath = "facebook/getPlayingFriends";
  std::string MarkMessageReadPath = "messages/markAsRead";
  std::string getFriendProfilesPath = "cs/getProfiles";
  std::string getSegmentedLeaderboards = "comp/segmentedLead";
  std::string exchangeCurrencyPath = "ia/exchange";
  std::string getOnlineEventsPath = "getonlineevents";
  std::string getOnlineEventsLeaderboardsPath = "geteventslead";
  std::string updateOnlineEventsPath = "updatechallengescore";
  std::string likeReplayPath = "likereplay";
  std::string getPositionPath = "getposition";
  std::string uploadLeadDataPath = "savedata";
  std::string getAppMessagesPath = "getMessage";
  std::string getEventMessagesPath = "messageforevent";
  std::string updateAppMessagesPath = "updateMessage";
  std::string createUserChallengePath = "createuserchallenge";
  std::string getUserChallengePath = "getuserchallenge";
  std::string getChallengesForPlayerPath = "getchallengesforplayer";
  std::string userChallengeReportScorePath = "uploadleaderboard";
  std::string likeUserChallengesPath = "setlikelevel";
  std::string rateUserChallengesPath = "setratinglevel";
  std::string getSingleChallengePath = "getchallengefromid";
  std::string userChallengeIncrementDownloadCountPath = "incDownloadCount";
  std::string createChallengeReportPath = "createchallengereport";
  int fbInvitePagesToFetch = 2;
  int maxEntriesPerLead = 5;

  RIVETTA_FIELDS(constantsName, appName, leadVersion, nonceUrlPath, updateUrlPath, getIdUrlPath,
                 getCloudSyncUrlPath, updateCloudSyncUrlPath, PlayerGetMessagesPath, getPlayerPositionList,
                 timeUrlPath, leadUrlPath, getPrizesUrlPath, ackPrizesUrlPath, getActiveCompetitionUrlPath,
                 FBLoginUrlPath, FBInvitableFriendsPath, PlayerProfilePath, FBPlayingFriendsPath,
                 MarkMessageReadPath, getFriendProfilesPath, getSegmentedLeaderboards, exchangeCurrencyPath,
                 getOnlineEventsPath, getOnlineEventsLeaderboardsPath, updateOnlineEventsPath, likeReplayPath,
                 getPositionPath, uploadLeadDataPath, getAppMessagesPath, getEventMessagesPath,
                 updateAppMessagesPath, createUserChallengePath, getUserChallengePath,
                 getChallengesForPlayerPath, userChallengeReportScorePath, likeUserChallengesPath,
                 rateUserChallengesPath, getSingleChallengePath, userChallengeIncrementDownloadCountPath,
                 createChallengeReportPath, fbInvitePagesToFetch, maxEntriesPerLead)
};

}  // namespace rivetta
