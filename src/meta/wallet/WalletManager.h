// The player's four balances, which are fields of the player save. Every change ends with the owner's save
// callback. Adding and setting stop at the configured cap; only paying stops at 0.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "meta/wallet/CurrencyType.h"

namespace rivetta {

namespace ProtoModels {
struct PlayerModel;
}

class WalletManager {
 public:
  using OnSave = std::function<void()>;

  // `model` must stay where it is until `ReloadModel` names another.
  WalletManager(ProtoModels::PlayerModel& model, OnSave onSave) : onSave(std::move(onSave)), model(&model) {}

  void ReloadModel(ProtoModels::PlayerModel& newModel) { model = &newModel; }
  void DoOnSave() const;

  int64_t CurrencyCount(CurrencyType type) const { return Balance(type); }
  static bool CurrencyHasMax(CurrencyType) { return true; }
  static int MaxCurrencyCount(CurrencyType type);

  void AddCurrency(CurrencyType type, int ammount);
  void SetCurrency(CurrencyType type, int ammount);

  // Paying takes what there is; ask `CanBuyItemWithPrice` first.
  void BuyItem(const SingleCurrencyPrice& price) { BuyItem(price.cost, price.currency); }
  void BuyItem(int price, CurrencyType currencyType);
  void BuyItemCoins(int price) { BuyItem(price, CurrencyType::coins); }
  void BuyItemDollars(int price) { BuyItem(price, CurrencyType::nxdollars); }
  void BuyItemDiamonds(int price) { BuyItem(price, CurrencyType::diamonds); }
  void BuyItemRuby(int price) { BuyItem(price, CurrencyType::ruby); }

  bool CanBuyItemWithPrice(const SingleCurrencyPrice& price) const {
    return CanBuyItemWithPrice(price.cost, price.currency);
  }
  bool CanBuyItemWithPrice(int price, CurrencyType currencyType) const {
    return CurrencyCount(currencyType) >= price;
  }
  bool TooExpensive(const SingleCurrencyPrice& price) const { return !CanBuyItemWithPrice(price); }
  // The cost less the balance: 0 or negative when nothing is missing.
  SingleCurrencyPrice GetMissingAmmount(const SingleCurrencyPrice& price) const;

 private:
  int32_t& Balance(CurrencyType type) const;
  void StoreCapped(CurrencyType type, int64_t balance);

  OnSave onSave;
  ProtoModels::PlayerModel* model;
};

}  // namespace rivetta
