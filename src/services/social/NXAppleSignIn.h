// Sign in with Apple. On this platform its provider is unavailable, and never answers.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/helpers/NXUtil.h"
#include "app/singletons/BehaviourSingleton.h"

namespace rivetta {

// The base is concrete and stands for a platform without the sign-in, so `NXAppleSignIn` can
// always hold a provider. A working one overrides both methods.
class IAppleSignInProvider {
 public:
  struct SignInResponse {
    bool cancelled = false;
    std::string error;
    std::string user_id;  // never log it

    // Looks at the error text alone: a cancelled response without one is no error.
    bool isError() const { return NXUtil::HasText(error); }
  };
  using OnSignIn = std::function<void(const SignInResponse&)>;

  virtual ~IAppleSignInProvider() = default;

  virtual bool isAvailable() const { return false; }
  // Drops the callback uncalled, so ask `isAvailable` first.
  virtual void SignIn(const OnSignIn&) {}
};

class NXAppleSignIn : public BehaviourSingletonInit<NXAppleSignIn> {
 public:
  // Set by `Init`; the methods below dereference it unchecked.
  std::unique_ptr<IAppleSignInProvider> signInProvider;

  void Init() override { signInProvider = std::make_unique<IAppleSignInProvider>(); }
  bool isAvailable() const { return signInProvider->isAvailable(); }
  void SignIn(const IAppleSignInProvider::OnSignIn& onComplete) { signInProvider->SignIn(onComplete); }
};

}  // namespace rivetta
