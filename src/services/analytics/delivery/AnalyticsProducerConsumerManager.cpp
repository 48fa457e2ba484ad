/*
 * Takes analytics records into a queue and drains it once a frame, to the log or to the stream.
 * Recording serializes the event and saves the queue at once. The consumer later copies rows from
 * the head, steps the client's routine itself, and erases the delivered rows when the callback
 * brings the answer. Its status admits one batch at a time and also keeps the queue from being
 * trimmed during a flight. Producer and consumer reach the queue through the manager, which gets
 * it from the analytics client on each use.
 */
#include "services/analytics/delivery/AnalyticsProducerConsumerManager.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "services/analytics/AWSFirehoseAnalytics.h"
#include "services/analytics/delivery/AWSFirehoseAnalyticsConfig.h"
#include "services/backend/Secrets.h"

namespace rivetta {
namespace {

// A missing configuration counts as not sending, so developer mode then logs as well.
bool OnlyLogs() {
  const auto* config = AWSFirehoseAnalyticsConfig::instance();
  return Platform::current().isDeveloperMode() && !(config && config->sendEventsInEditor);
}

}  // namespace

void Producer::RecordEvent(const CustomEvent& record) {
  manager.model().events.push_back({.time = DateTime::UtcNow().ticks, .dataJSON = record.SerializeToJSON()});
  manager.Save();
}

Consumer::Consumer(AnalyticsProducerConsumerManager& manager,
                   std::shared_ptr<CognitoAWSCredentials> credentials, std::string kinesisRegion,
                   std::string S3Name, std::string endpoint, Settings settings, OnAnswer externalCallback)
    : manager(manager),
      timeInterval(settings.timeInterval),
      maxBeforeSend(settings.maxBeforeSend),
      maxPerBatch(settings.maxPerBatch),
      maxRecordsLocalStack(settings.maxRecordsLocalStack),
      trashPercentage(settings.trashPercentage),
      credentials(std::move(credentials)),
      kinesisRegion(std::move(kinesisRegion)),
      S3Name(std::move(S3Name)),
      endpoint(std::move(endpoint)),
      externalCallback(std::move(externalCallback)) {}

Consumer::Rows& Consumer::queue() { return manager.model().events; }

// Without a pool there is nowhere to send to, which is no reason to rewrite the queue every frame.
bool Consumer::IsReachable() const {
  return credentials->isConfigured() && Platform::current().desktop().isNetworkAvailable();
}

void Consumer::Consume() {
  timer += frame::Seconds();
  // Stepping comes first because the answer may arrive here: the callback then frees the status,
  // and the checks below already see the shortened queue.
  delivery.StepOrClear();
  if (status == Status::Busy) return;
  // Trimmed ahead of the network check, so that the cap also holds while offline.
  MaintainStack();
  if (!IsReachable()) return;

  const int waiting = static_cast<int>(queue().size());
  // With the default settings 3 rows wait until 5 seconds have passed since the last batch began,
  // while 10 rows go at once. The timer runs on while the queue is empty, so a record after a
  // quiet spell needs no further wait.
  if (waiting == 0 || (timer < timeInterval && waiting < maxBeforeSend)) return;
  timer = 0;
  ConsumeRows(std::min(waiting, maxPerBatch));
}

void Consumer::DebugConsume() {
  if (queue().empty()) return;
  for (const auto& row : std::exchange(queue(), {})) {
    // The install's private id and a purchase's token stay out of the log, but the rest is worth reading
    // whole.
    std::string shown = row.dataJSON.value_or("");
    for (const std::string_view secret : {"client_id", "purchase_token"}) shown = MaskMember(shown, secret);
    log::Info("AWS: Debug JSON:{}", log::Whole{shown});
  }
  manager.Save();
}

void Consumer::MaintainStack() {
  Rows& rows = queue();
  if (std::ssize(rows) <= maxRecordsLocalStack) return;
  const auto count = static_cast<float>(rows.size());
  // With the default settings 1001 rows lose the oldest 100 and 901 remain, so the next trim is a
  // hundred records away. The inner minimum keeps a share above 1 from reaching past the end.
  rows.erase(rows.begin(), rows.begin() + static_cast<int>(std::min(trashPercentage * count, count)));
  manager.Save();
}

void Consumer::ConsumeRows(int count) {
  count = std::min(count, static_cast<int>(queue().size()));
  localStack.assign(queue().begin(), queue().begin() + count);
  std::vector<std::string> records;
  for (const auto& row : localStack)
    records.push_back(AWSFirehoseAnalytics::ToByteArray(row.dataJSON.value_or("")));
  // Set before the first step below: if the callback ran within that step, a later assignment
  // would undo its Available and block all further batches.
  status = Status::Busy;
  // The client holds a reference to the credentials, which the shared pointer keeps alive. The
  // routine in turn uses the client, and as the last member it is destroyed first.
  if (!client) client.emplace(*credentials, kinesisRegion, endpoint);
  delivery = client->PutRecordBatch(S3Name, std::move(records),
                                    [this](const auto& response) { AsynchPutRecordCallback(response); });
  delivery.StepOrClear();
}

// Rows are found by value, since the queue may have been reset while the batch was in flight. Those that were
// not taken are still at the head of the queue, in their order, ahead of the rows queued meanwhile.
void Consumer::AsynchPutRecordCallback(const FirehoseClient::PutRecordBatchResponse& response) {
  status = Status::Available;
  if (externalCallback) externalCallback(response);
  Rows& rows = queue();
  const std::size_t before = rows.size();
  if (response.httpStatusCode == 200) {
    for (std::size_t i = 0; i < localStack.size() && i < response.isDelivered.size(); ++i) {
      // For rows A, B and C with the flags true, false, true, A and C are erased and B stays. Of
      // two equal rows one erase removes just the first, so each confirmation accounts for one
      // row.
      const auto row = response.isDelivered[i] ? std::ranges::find(rows, localStack[i]) : rows.end();
      if (row != rows.end()) rows.erase(row);
    }
  }
  localStack.clear();
  if (rows.size() != before) manager.Save();
}

// The consumer and the producer are built before the analytics reference is bound, so their
// constructors may store the manager but must not call it.
AnalyticsProducerConsumerManager::AnalyticsProducerConsumerManager(
    AWSFirehoseAnalytics& analytics, std::shared_ptr<CognitoAWSCredentials> credentials,
    std::string kinesisRegion, std::string S3Name, std::string endpoint, Consumer::Settings settings,
    Consumer::OnAnswer externalCallback)
    : consumer(*this, std::move(credentials), std::move(kinesisRegion), std::move(S3Name),
               std::move(endpoint), settings, std::move(externalCallback)),
      producer(*this),
      analytics(analytics) {}

ProtoModels::EventLog& AnalyticsProducerConsumerManager::model() { return analytics.model(); }
void AnalyticsProducerConsumerManager::Save() { analytics.Save(); }

void AnalyticsProducerConsumerManager::RecordEvent(const CustomEvent& record) {
  producer.RecordEvent(record);
}

void AnalyticsProducerConsumerManager::OnUpdate() {
  OnlyLogs() ? consumer.DebugConsume() : consumer.Consume();
}

}  // namespace rivetta
