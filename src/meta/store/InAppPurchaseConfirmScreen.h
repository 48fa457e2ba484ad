// Runs one store purchase: the product's card while the store works, then a short celebration. It also
// celebrates a purchase that arrives unasked, unless a screen that is busy has it held back. It hears the
// store for as long as it is on the stack, and leaves only from the top, so it never pops a layer over it.
#pragma once

#include <optional>
#include <vector>

#include "app/helpers/VisualStyleSet.h"
#include "app/navigation/NavigationManager.h"
#include "app/navigation/UILayer.h"
#include "meta/offers/OffersDB.h"
#include "meta/store/InAppBackend.h"

namespace rivetta {

class CurrencyPurchaseDialogBigItem;
class CurrencyPurchaseDialogSmallItem;

class InAppPurchaseConfirmScreen : public UILayer,
                                   public InAppBackend::Listener,
                                   public IRemoveFromHistoryEventListener {
 public:
  struct PurchaseArguments {
    const OffersDB::ProductDefinition* productToBuy = nullptr;
    bool isProductBought = false;
  };

  Handle<GameObject> confettiParticle;
  Handle<GameObject> successAnimationContainer;
  std::vector<Handle<GameObject>> widgetsToHide;
  Handle<CurrencyPurchaseDialogBigItem> namedItem;
  Handle<CurrencyPurchaseDialogSmallItem> notNamedItem;
  VisualStyleSet loadingStyle;
  VisualStyleSet purchaseSuccessStyle;

  // Asks the store once, however often the screen is covered and uncovered. It may be gone again on return.
  void Show(PurchaseArguments arguments);
  void Hide();
  void SuspendShow() { isShowSuspended = true; }
  // Shows the last of the purchases that were held back.
  void ResumeShow();

  void ButtonCallback_OnConfirm();
  void OnGoBack(NavigationManager& nav) override;
  void OnPurchase(const InAppBackend::PurchaseEventArguments& purchaseParams) override;
  void OnRemovedFromNavigationHistory() override;

 private:
  struct ConfirmState {
    bool isWaitingForConfirm = false;
    bool isConfirmed = false;
  };

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Finish();
  void ShowCard(const OffersDB::ProductDefinition& product);
  Routine DoShowSuccess();
  Routine DoWaitForConfirm(float maxSeconds);

  PurchaseArguments purchaseArguments;
  bool hasAskedStore = false;
  bool isFinished = false;
  Routine updateAnimation;
  ConfirmState confirmState;
  bool isShowSuspended = false;
  std::optional<PurchaseArguments> suspendedArguments;
  Handle<GameObject> confetti;
};

}  // namespace rivetta
