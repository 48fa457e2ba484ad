// What the two stores' plugins have in common. While its plugin is not registered, a provider makes no calls
// and answers as the base does.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "meta/store/NXInAppPurchase.h"

namespace rivetta {

class PluginStoreProvider : public NXInAppPurchase {
 public:
  void restorePurchases() override;
  bool isAvailable() const override { return hasPlugin(); }
  bool IsInventoryAvailable() override { return AskFlag("isInventoryAvailable"); }
  std::string GetFormatedPrice(const std::string& productId) override;

 protected:
  explicit PluginStoreProvider(std::string_view plugin) : plugin(plugin) {}

  bool hasPlugin() const;
  bool isSetupStarted() const { return AskFlag("isSetupStarted"); }
  bool isSetupFinished() const { return AskFlag("isSetupFinished"); }
  PluginValue CallPlugin(std::string_view method, const std::vector<PluginValue>& arguments = {}) const;
  bool AskFlag(std::string_view method) const { return CallPlugin(method) == PluginValue(true); }
  std::string AskAbout(const std::string& productId, std::string_view method,
                       std::string fallback = {}) const;

 private:
  std::string_view plugin;
};

}  // namespace rivetta
