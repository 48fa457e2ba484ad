// Opens the store's rating page and tells whether there is a network: through the support plugin where one is
// registered, and otherwise as well as a desktop can.
#pragma once

#include <string>
#include <string_view>

namespace rivetta {

class NXSupportMenu {
 public:
  virtual ~NXSupportMenu() = default;

  static NXSupportMenu& instance();

  virtual void showRateApp(const std::string& rateProvider);
  // Never throws.
  virtual bool isNetworkConnected();
};

class NXSupportMenuAndroid : public NXSupportMenu {
 public:
  static constexpr std::string_view pluginClass = "com.norvalegames.pluginutil.SupportMenu";

  void showRateApp(const std::string& rateProvider) override;
  bool isNetworkConnected() override;
};

}  // namespace rivetta
