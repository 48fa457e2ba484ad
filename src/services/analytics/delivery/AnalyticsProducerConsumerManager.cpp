#include "services/analytics/delivery/AnalyticsProducerConsumerManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Frame.h"
#include "engine/platform/Platform.h"
#include "services/analytics/AWSFirehoseAnalytics.h"
#include "services/analytics/delivery/AWSFirehoseAnalyticsConfig.h"
#include "services/backend/Secrets.h"

namespace rivetta {
namespace {

FirehoseSettings ConfiguredStream() {
  auto settings = Platform::current().settings().Section<FirehoseSettings>("analytics");
  const auto* config = AWSFirehoseAnalyticsConfig::instance();
  if (settings.streamName.empty() && config) settings.streamName = config->kinesisFirehoseStreamName;
  return settings;
}

bool OnlyLogs() {
  const auto* config = AWSFirehoseAnalyticsConfig::instance();
  return Platform::current().isDeveloperMode() && !(config && config->sendEventsInEditor);
}

}  // namespace

AnalyticsProducerConsumerManager::AnalyticsProducerConsumerManager(AWSFirehoseAnalytics& owner)
    : analytics(owner), client(ConfiguredStream()) {}

AnalyticsProducerConsumerManager::Rows& AnalyticsProducerConsumerManager::queue() {
  return analytics.model().events;
}

void AnalyticsProducerConsumerManager::RecordEvent(const CustomEvent& record) {
  queue().push_back({.time = DateTime::UtcNow().ticks, .dataJSON = record.SerializeToJSON()});
  analytics.Save();
}

void AnalyticsProducerConsumerManager::OnUpdate() { OnlyLogs() ? DebugConsume() : Consume(); }

void AnalyticsProducerConsumerManager::Consume() {
  timer += frame::Seconds();
  if (delivery.StepOrClear()) return;
  MaintainStack();

  const int waiting = static_cast<int>(queue().size());
  if (waiting == 0 || (timer < analytics.timeInterval && waiting < analytics.maxRowsBeforeSend)) return;
  if (!client.isConfigured() || !Platform::current().desktop().isNetworkAvailable()) return;
  timer = 0;
  ConsumeRows(std::min(waiting, analytics.maxRowsInBatch));
}

void AnalyticsProducerConsumerManager::DebugConsume() {
  if (queue().empty()) return;
  for (const auto& row : std::exchange(queue(), {})) {
    log::Info("AWS: Debug JSON:{}", MaskMember(row.dataJSON.value_or(""), "purchase_token"));
  }
  analytics.Save();
}

void AnalyticsProducerConsumerManager::MaintainStack() {
  Rows& rows = queue();
  if (std::ssize(rows) <= analytics.maxRecordsInLocalStack()) return;
  const auto count = static_cast<float>(rows.size());
  rows.erase(rows.begin(), rows.begin() + static_cast<int>(std::min(
                                              analytics.localStackTrashingPercentage * count, count)));
  analytics.Save();
}

void AnalyticsProducerConsumerManager::ConsumeRows(int count) {
  localStack.assign(queue().begin(), queue().begin() + count);
  std::vector<std::string> records;
  for (const auto& row : localStack) records.push_back(ToByteArray(row.dataJSON.value_or("")));
  delivery = client.PutRecordBatch(std::move(records), [this](const std::vector<bool>& isDelivered) {
    AsynchPutRecordCallback(isDelivered);
  });
  delivery.StepOrClear();
}

// Rows are found by value, since the queue may have been reset while the batch was in flight.
void AnalyticsProducerConsumerManager::AsynchPutRecordCallback(const std::vector<bool>& isDelivered) {
  Rows& rows = queue();
  const std::size_t before = rows.size();
  for (std::size_t i = 0; i < localStack.size(); ++i) {
    const auto row = isDelivered[i] ? std::ranges::find(rows, localStack[i]) : rows.end();
    if (row != rows.end()) rows.erase(row);
  }
  localStack.clear();
  if (rows.size() != before) analytics.Save();
}

std::string AnalyticsProducerConsumerManager::ToByteArray(std::string_view text) {
  std::string bytes;
  for (const unsigned char byte : text) {
    const bool continuesCharacter = (byte & 0xc0) == 0x80;
    if (!continuesCharacter) bytes += byte < 0x80 ? static_cast<char>(byte) : '?';
  }
  return bytes;
}

}  // namespace rivetta
