// Sells the catalogue's products through the store. A purchase is granted exactly once for its token, and the
// store is told to forget it only when the goods and the receipt are on the disk, which is looked at once a
// frame and never waited for; until then it is delivered again at every start and resume.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/singletons/BehaviourSingleton.h"
#include "meta/offers/OffersDB.h"
#include "meta/store/NXInAppPurchase.h"

namespace rivetta {

class InAppBackend : public BehaviourSingletonInit<InAppBackend> {
 public:
  struct InitializeArguments {
    bool isSuccess = false;
  };

  struct PurchaseEventArguments {
    bool isSuccess = false;
    std::string productId;
  };

  class Listener {
   public:
    virtual ~Listener() = default;
    virtual void OnInitialized(const InitializeArguments&) {}
    virtual void OnPurchase(const PurchaseEventArguments&) {}
  };

  // The product ids that the store is told of, each once and in the order of adding.
  struct PurchasesList {
    void Add(const std::vector<OffersDB::ProductDefinition>& objects);
    void Add(const OffersDB::ProductDefinition& inAppObject);

    std::map<std::string, const OffersDB::ProductDefinition*, std::less<>> objectsThatCanBePurchased;
    NXInAppPurchase::ProductIds consumableProductIds;
    NXInAppPurchase::ProductIds nonConsumableProductIds;
  };

  void Init() override { InitializePurchasing(); }
  void InitializePurchasing();
  bool IsInitialized() const { return inApp != nullptr; }

  // A listener may come or go while the others are told.
  void AddListener(Handle<Listener> listener);
  void RemoveListener(const Listener* listener);

  // The listeners may hear of a failure before this returns.
  void PurchaseItem(const std::string& productId);
  std::string LocalisedPriceString(const std::string& productId) const;
  static const OffersDB::ProductDefinition* FindInAppForId(const std::string& productId);

 private:
  void Update() override;
  void OnApplicationPause(bool isPaused) override;
  void OnSetupComplete(bool success);
  void OnProductPurchased(const NXInAppPurchase::PurchaseResponse& response);
  void Announce(const OffersDB::ProductDefinition& product, const std::string& token);
  void ConsumeOnceOnTheDisk(const std::string& token);
  void ConsumeWhatIsOnTheDisk();
  template <class Arguments>
  void Notify(void (Listener::*method)(const Arguments&), const Arguments& arguments);

  // A purchase granted, and the saves that hold it: all that was handed to the store's writer when they were.
  struct Unconsumed {
    std::string token;
    std::optional<std::uint64_t> saves;
  };

  Handle<NXInAppPurchase> inApp;
  std::vector<Unconsumed> unconsumed;
  std::vector<Handle<Listener>> listeners;
};

}  // namespace rivetta
