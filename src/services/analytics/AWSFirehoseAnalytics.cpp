/*
 * Carries the analytics client through its life. Awake connects it to the message bus, Start
 * builds the delivery manager and opens the first session, and Update writes a postponed save and
 * drives delivery. Until the manager exists, RecordEvent drops what it is given. The session
 * number lives in the same model as the queue, so starting a session also asks for a save.
 */
#include "services/analytics/AWSFirehoseAnalytics.h"

#include <utility>

#include "app/bus/NXNotificationCenter.h"
#include "app/config/ConfigBase.h"
#include "app/runtime/NXUID.h"
#include "engine/platform/Platform.h"
#include "engine/platform/UnflushedWrites.h"
#include "engine/scene/World.h"
#include "services/analytics/delivery/AWSFirehoseAnalyticsConfig.h"
#include "services/analytics/delivery/AnalyticsProducerConsumerManager.h"
#include "services/storage/NXPlayerSettings.h"
#include "services/storage/ProtoIO.h"
#include "services/storage/StoreTransaction.h"

namespace rivetta {
namespace {

// This game is built for no iPhone.
constexpr bool runsOnIPhone = false;

FirehoseSettings ConfiguredStream() {
  return Platform::current().settings().Section<FirehoseSettings>("analytics");
}

}  // namespace

// Start uses these three fields, not the settings, so a value changed before then takes effect.
// The endpoint and the stream name are read from the settings later.
AWSFirehoseAnalytics::AWSFirehoseAnalytics() {
  const FirehoseSettings settings = ConfiguredStream();
  IdentityPoolId = settings.identityPoolId;
  CognitoIdentityRegion = settings.identityRegion;
  KinsesisRegion = settings.streamRegion;
}

AWSFirehoseAnalytics* AWSFirehoseAnalytics::Find() {
  return World::current().FindComponent<AWSFirehoseAnalytics>();
}

bool AWSFirehoseAnalytics::isTester() {
  return ConfigBase::instance().debug() || NXPlayerSettings::instance().model.isTestUser;
}

// With runsOnIPhone false the second half holds whatever supportIOS says, so developer mode alone
// decides.
bool AWSFirehoseAnalytics::isSupportedPlatform() const {
  return !Platform::current().isDeveloperMode() && (!runsOnIPhone || supportIOS);
}

bool AWSFirehoseAnalytics::isActive() const {
  return isSupportedPlatform() || Platform::current().isDeveloperMode();
}

std::string AWSFirehoseAnalytics::S3Name() {
  const std::string streamName = ConfiguredStream().streamName;
  const auto* config = AWSFirehoseAnalyticsConfig::instance();
  // When the settings name no stream and there is no configuration either, the result is empty.
  return streamName.empty() && config ? config->kinesisFirehoseStreamName : streamName;
}

void AWSFirehoseAnalytics::SetSessionID(std::string id) {
  // Id and number must be in place before the event is created, because CreateEvent stamps both
  // onto it. After a stored number of 4, session_start carries 5.
  sessionID_ = std::move(id);
  SetSessionNum(sessionNum() + 1);
  RecordEvent(CreateEvent("session_start"));
}

void AWSFirehoseAnalytics::SetSessionNum(int number) {
  model().sessionNum = number;
  Save();
}

ProtoModels::EventLog& AWSFirehoseAnalytics::model() {
  if (!model_) model_ = ProtoIO::LoadFromFile<ProtoModels::EventLog>(FileName);
  // ResetModel fills model_ before it saves, so the call to model() inside Save finds a value and
  // does not come back here.
  if (!model_) ResetModel();
  return *model_;
}

// A queue that cannot be delivered grows to half a megabyte, and every event rewrites it within a frame.
void AWSFirehoseAnalytics::Save() {
  // While a transaction is open only the flag is set. Update then tries again each frame, and the
  // first try that finds none open clears the flag and writes, so several requests end in one
  // write.
  isSaveDue = StoreTransaction::isOpen();
  if (isSaveDue) return;
  const UnflushedWrites unflushed;
  ProtoIO::SaveToFile(FileName, model());
}

void AWSFirehoseAnalytics::ResetModel() {
  model_ = ProtoModels::EventLog{};
  Save();
}

void AWSFirehoseAnalytics::RecordEvent(const CustomEvent& record) {
  if (analyticsManager) analyticsManager->RecordEvent(record);
}

void AWSFirehoseAnalytics::Awake() {
  if (!isActive()) return;
  // The listeners are assigned before the dispatcher joins the bus. OnDestroy takes a null
  // dispatcher as the sign that it never joined.
  eventDispatcher = std::make_shared<EventDispatcher>();
  AssignListeners();
  NXNotificationCenter::instance()->AddEventDispatcher(eventDispatcher);
}

void AWSFirehoseAnalytics::Start() {
  if (!isActive()) return;
  auto credentials = std::make_shared<CognitoAWSCredentials>(IdentityPoolId, CognitoIdentityRegion,
                                                             ConfiguredStream().endpoint);
  // With the default sizes the local queue is limited to 500000 / 500 = 1000 records.
  const Consumer::Settings sending{.timeInterval = timeInterval,
                                   .maxBeforeSend = maxRowsBeforeSend,
                                   .maxPerBatch = maxRowsInBatch,
                                   .maxRecordsLocalStack = maxRecordsInLocalStack(),
                                   .trashPercentage = localStackTrashingPercentage};
  analyticsManager = std::make_unique<AnalyticsProducerConsumerManager>(
      *this, std::move(credentials), KinsesisRegion, S3Name(), ConfiguredStream().endpoint, sending,
      [](const FirehoseClient::PutRecordBatchResponse&) {});
  // Has to follow the creation of the manager, or session_start would be dropped. An id that was
  // set earlier is kept, and no session is started here.
  if (sessionID_.empty()) SetSessionID(NXUID::NewGuid());
}

void AWSFirehoseAnalytics::Update() {
  if (isSaveDue) Save();
  if (analyticsManager) analyticsManager->OnUpdate();
}

void AWSFirehoseAnalytics::OnDestroy() {
  if (!eventDispatcher || NXNotificationCenter::applicationIsQuitting()) return;
  NXNotificationCenter::instance()->RemoveEventDispatcher(eventDispatcher);
}

// A return within the limit records application_pause_false; after a longer absence session_start
// is recorded in its place.
void AWSFirehoseAnalytics::OnApplicationPause(bool isPaused) {
  if (isPaused) {
    lastTimestamp = DateTime::UtcNow();
    RecordEvent(CreateEvent("application_pause_true"));
  } else if (!sessionID_.empty() && !StartSessionAfterLongAbsence()) {
    RecordEvent(CreateEvent("application_pause_false"));
  }
}

void AWSFirehoseAnalytics::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) {
    lastTimestamp = DateTime::UtcNow();
  } else if (!sessionID_.empty()) {
    StartSessionAfterLongAbsence();
  }
}

void AWSFirehoseAnalytics::OnApplicationQuit() { RecordEvent(CreateEvent("application_quit")); }

bool AWSFirehoseAnalytics::StartSessionAfterLongAbsence() {
  // The limit itself still counts as the same session: with 30 seconds, an absence of 30 continues
  // it and one of 31 starts a new one.
  if (TotalSeconds(DateTime::UtcNow() - lastTimestamp) <= maxPauseBetweenSameSessionSeconds) return false;
  SetSessionID(NXUID::NewGuid());
  return true;
}

std::string AWSFirehoseAnalytics::ToByteArray(std::string_view text) {
  std::string bytes;
  for (const unsigned char byte : text) {
    // Bytes that continue a UTF-8 character are skipped and its first byte yields the question
    // mark, so each character gives one. The bytes E2 82 AC 35, a euro sign and a 5, become "?5".
    const bool continuesCharacter = (byte & 0xc0) == 0x80;
    if (!continuesCharacter) bytes += byte < 0x80 ? static_cast<char>(byte) : '?';
  }
  return bytes;
}

}  // namespace rivetta
