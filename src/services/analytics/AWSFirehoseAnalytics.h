// The analytics client, of which the main scene holds one. It turns the game's events on the message bus into
// records, keeps the session that they belong to, and queues them in a file until they have been delivered.
// Events that come before its first frame are dropped.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/DateTime.h"
#include "engine/scene/Component.h"
#include "messages/save/EventLog.h"
#include "services/analytics/CustomEvent.h"
#include "services/analytics/delivery/AnalyticsManager.h"

namespace rivetta {

class EventDispatcher;

namespace NXMatch3 {
struct StageState;
}

namespace Analytics {
struct BoosterUsedEvent;
struct IAPEvent;
struct LivesRefillBoughtEvent;
struct MovesBoughtEvent;
struct RateDialog;
struct RoomItemBoughtEvent;
struct RoomItemChangedEvent;
struct StageCompletedEvent;
struct StageFailedEvent;
struct StageStartedEvent;
}  // namespace Analytics

class AWSFirehoseAnalytics : public Component {
 public:
  static constexpr std::string_view FileName = "analytics.bytes";

  // The pool and both regions start from the settings file's section "analytics"; without a pool nothing is
  // sent.
  AWSFirehoseAnalytics();

  float timeInterval = 5;
  int maxRowsInBatch = 100;
  int maxRowsBeforeSend = 10;
  int bytesPerRecordEstimation = 500;
  int maxBytes = 500'000;
  float localStackTrashingPercentage = 0.1f;
  int maxPauseBetweenSameSessionSeconds = 30;
  std::string IdentityPoolId;
  std::string CognitoIdentityRegion;
  std::string KinsesisRegion;
  bool supportIOS = false;

  // Null in a scene without one.
  static AWSFirehoseAnalytics* Find();

  int maxRecordsInLocalStack() const { return maxBytes / bytesPerRecordEstimation; }
  static bool isTester();
  // Whether it delivers where it runs. Developer mode stands in for the editor, where it runs all the same.
  bool isSupportedPlatform() const;
  // The delivery stream: the settings', or else the configuration's.
  static std::string S3Name();

  const std::string& sessionID() const { return sessionID_; }
  // Starts a new session.
  void SetSessionID(std::string id);
  int sessionNum() { return model().sessionNum; }
  void SetSessionNum(int number);

  // The queue, loaded on first use.
  ProtoModels::EventLog& model();
  // At once, or once the exchange that is being saved just now is: the queue is no part of what an exchange
  // pays or gives, and one that cannot be saved must not keep that from the disk.
  void Save();
  void ResetModel();

  void RecordEvent(const CustomEvent& record);
  CustomEvent CreateEvent(std::string_view eventType);
  MonetizationEvent CreateMonetizationEvent(const std::string& productID);
  void AddBaseAttributesToEvent(CustomEvent& record);
  // Throws for a state that has no running stage.
  static void AddStageDataToEvent(CustomEvent& record, NXMatch3::StageState* stageState);

  static int UnixTimestamp(DateTime dateTime) { return rivetta::UnixTimestamp(dateTime); }
  // ASCII, with "?" for every other character.
  static std::string ToByteArray(std::string_view text);

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool isPaused) override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationQuit() override;

  bool StartSessionAfterLongAbsence();
  // Inert where it is not supported, but for developer mode.
  bool isActive() const;

  void AssignListeners();
  void RecordWithStageData(CustomEvent record, NXMatch3::StageState* stageState);
  void RecordStageStartedEvent(const Analytics::StageStartedEvent& event);
  void RecordStageCompletedEvent(const Analytics::StageCompletedEvent& event);
  void RecordStageFailedEvent(const Analytics::StageFailedEvent& event);
  void RecordIAPEvent(const Analytics::IAPEvent& event);
  void RecordMovesBoughtEvent(const Analytics::MovesBoughtEvent& event);
  void RecordLivesRefilledEvent(const Analytics::LivesRefillBoughtEvent& event);
  void RecordRoomItemBoughtEvent(const Analytics::RoomItemBoughtEvent& event);
  void RecordRoomItemChangedEvent(const Analytics::RoomItemChangedEvent& event);
  void RecordBoosterUsedEvent(const Analytics::BoosterUsedEvent& event);
  void RateDialogEvent(const Analytics::RateDialog& event);

  std::string sessionID_;
  DateTime lastTimestamp;
  std::optional<ProtoModels::EventLog> model_;
  bool isSaveDue = false;
  std::unique_ptr<AnalyticsManager> analyticsManager;
  std::shared_ptr<EventDispatcher> eventDispatcher;
};

}  // namespace rivetta
