// Logs the player in with Facebook, through the plugin. Without the plugin a login is never answered.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/singletons/BehaviourSingleton.h"

namespace rivetta {

struct FBLoginResponse {
  std::string user_id;  // the only credential of the cloud save: never log it
  std::string error;

  bool isError() const;
};

struct FBLoginParams {
  std::string scope;
  bool isPublishPermissionLogin = false;
  std::function<void(const FBLoginResponse&)> onComplete;
};

class IFacebookProvider {
 public:
  virtual ~IFacebookProvider() = default;

  virtual void Login(const FBLoginParams&) {}
  virtual bool IsInitialized() { return false; }
};

class FacebookAndroidPlugin : public IFacebookProvider {
 public:
  static constexpr std::string_view pluginClass = "com.norvalegames.pluginutil.NXFacebook";

  static bool isRegistered();

  void Login(const FBLoginParams& loginParams) override;
  bool IsInitialized() override;
};

class NXFacebook : public BehaviourSingletonInit<NXFacebook> {
 public:
  std::unique_ptr<IFacebookProvider> facebook;

  void Init() override { facebook = std::make_unique<FacebookAndroidPlugin>(); }
  void Login(const FBLoginParams& loginParams) { facebook->Login(loginParams); }
  bool IsInitialized() { return facebook->IsInitialized(); }
};

}  // namespace rivetta
