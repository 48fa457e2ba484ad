// Appends records to the client's queue, and sends them from its head, one batch at a time. A row leaves the
// queue and its file only when the stream has confirmed it, or when the queue outgrows its cap. In developer
// mode the rows go to the log instead, unless the configuration says otherwise.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "messages/save/EventLog.h"
#include "services/analytics/delivery/AnalyticsManager.h"
#include "services/analytics/delivery/FirehoseClient.h"

namespace rivetta {

class AWSFirehoseAnalytics;

class AnalyticsProducerConsumerManager : public AnalyticsManager {
 public:
  explicit AnalyticsProducerConsumerManager(AWSFirehoseAnalytics& owner);

  void RecordEvent(const CustomEvent& record) override;
  void OnUpdate() override;

  // ASCII, with "?" for every other character.
  static std::string ToByteArray(std::string_view text);

 private:
  using Rows = std::vector<ProtoModels::EventLog::Event>;

  Rows& queue();
  void Consume();
  void DebugConsume();
  void MaintainStack();
  void ConsumeRows(int count);
  void AsynchPutRecordCallback(const std::vector<bool>& isDelivered);

  AWSFirehoseAnalytics& analytics;
  FirehoseClient client;
  float timer = 0;
  // The batch in flight: copies of its rows, and its routine.
  Rows localStack;
  Routine delivery;
};

}  // namespace rivetta
