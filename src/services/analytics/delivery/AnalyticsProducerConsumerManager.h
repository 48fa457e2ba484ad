// Appends records to the client's queue, and sends them from its head, one batch at a time. A row leaves the
// queue and its file only when the stream has confirmed it, or when the queue outgrows its cap; rows that the
// stream turns down stay at the head for the next batch. In developer mode the rows go to the log instead,
// unless the configuration says otherwise.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "messages/save/EventLog.h"
#include "services/analytics/delivery/AnalyticsManager.h"
#include "services/analytics/delivery/FirehoseClient.h"

namespace rivetta {

class AWSFirehoseAnalytics;
class AnalyticsProducerConsumerManager;

class Producer {
 public:
  explicit Producer(AnalyticsProducerConsumerManager& manager) : manager(manager) {}

  void RecordEvent(const CustomEvent& record);

 private:
  AnalyticsProducerConsumerManager& manager;
};

class Consumer {
 public:
  enum class Status { Available, Busy };
  using OnAnswer = std::function<void(const FirehoseClient::PutRecordBatchResponse&)>;

  struct Settings {
    float timeInterval = 5;
    int maxBeforeSend = 10;
    int maxPerBatch = 100;
    int maxRecordsLocalStack = 1000;
    float trashPercentage = 0.1f;
  };

  Consumer(AnalyticsProducerConsumerManager& manager, std::shared_ptr<CognitoAWSCredentials> credentials,
           std::string kinesisRegion, std::string S3Name, std::string endpoint, Settings settings,
           OnAnswer externalCallback);

  void Consume();
  void DebugConsume();

  Status status = Status::Available;

 private:
  using Rows = std::vector<ProtoModels::EventLog::Event>;

  Rows& queue();
  bool IsReachable() const;
  void MaintainStack();
  void ConsumeRows(int count);
  void AsynchPutRecordCallback(const FirehoseClient::PutRecordBatchResponse& response);

  AnalyticsProducerConsumerManager& manager;
  float timeInterval;
  int maxBeforeSend;
  int maxPerBatch;
  int maxRecordsLocalStack;
  float trashPercentage;
  std::shared_ptr<CognitoAWSCredentials> credentials;
  std::string kinesisRegion;
  std::string S3Name;
  std::string endpoint;
  // Made for the first batch.
  std::optional<FirehoseClient> client;
  float timer = 0;
  // Copies of the rows of the batch in flight, which stay in the queue until the answer.
  Rows localStack;
  OnAnswer externalCallback;
  Routine delivery;
};

class AnalyticsProducerConsumerManager : public AnalyticsManager {
 public:
  AnalyticsProducerConsumerManager(AWSFirehoseAnalytics& analytics,
                                   std::shared_ptr<CognitoAWSCredentials> credentials,
                                   std::string kinesisRegion, std::string S3Name, std::string endpoint,
                                   Consumer::Settings settings, Consumer::OnAnswer externalCallback);

  void RecordEvent(const CustomEvent& record) override;
  void OnDisable() override {}
  void OnUpdate() override;

  ProtoModels::EventLog& model();
  void Save();

 private:
  Consumer consumer;
  Producer producer;
  AWSFirehoseAnalytics& analytics;
};

}  // namespace rivetta
