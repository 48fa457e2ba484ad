// What a designer says about one buyable part, and whether the player has it. Missing entries of its lists
// are skipped by every rule.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "meta/wallet/CurrencyType.h"
#include "rooms/talk/TalkLine.h"

namespace rivetta {

class CarModel;
class CarModelCustomization;
class CarModelPart;
class PartHinge;
class SavedCar;

using PartList = std::vector<Handle<CarModelPart>>;

bool IsAnyOwned(const PartList& parts);
bool AreAllOwned(const PartList& parts);

class CarPartInfo {
 public:
  enum class AnimType { ScaleBounce, MoveOffset };

  PartList hideWhenAnyActive;  // is owned
  PartList hideWhenAnyShowing;
  PartList hideWhenNotActive;  // shows only while all of these show
  PartList showOnlyWhenUnlocked;
  PartList hideWhileOpening;    // is being fitted
  PartList showOnlyWhenActive;  // are all owned
  bool isDefault = false;       // never a task, and owned from the start unless it is hidden
  bool isHidden = false;
  bool isBox = false;
  std::string name;  // its key in the save
  std::string displayName_;
  std::string thingToSay;
  TalkCharacter characterThatSays = TalkCharacter::M_GoodJob;
  std::string cameraName;
  std::vector<TalkLine> toSayBefore;
  int price = 1;
  int rubyPrice = 100;
  PartList mustBuildFirst;
  int groupIndex = 0;  // a group unlocks when the one before it is complete
  int explodeGroupIndex = 0;
  AnimType animType = AnimType::ScaleBounce;
  bool suspendExploding = false;
  bool confirmEachSubpart = false;
  float delaySubpartAnimation = 0;
  Handle<CarModelCustomization> customizationToShowAfterPurchase;
  std::vector<Handle<CarModelCustomization>> otherCustomizationsAfterPurchase;
  std::vector<Handle<PartHinge>> hingesToTurnOnDuringPurchase;
  std::vector<Handle<PartHinge>> hingesToTurnOnAfterPurchase;
  std::vector<std::string> animateChangeWithVariations;
  bool autoShow = false;
  RIVETTA_FIELDS(hideWhenAnyActive, hideWhenAnyShowing, hideWhenNotActive, showOnlyWhenUnlocked,
                 hideWhileOpening, showOnlyWhenActive, isDefault, isHidden, isBox, name, displayName_,
                 thingToSay, characterThatSays, cameraName, toSayBefore, price, rubyPrice, mustBuildFirst,
                 groupIndex, explodeGroupIndex, animType, suspendExploding, confirmEachSubpart,
                 delaySubpartAnimation, customizationToShowAfterPurchase, otherCustomizationsAfterPurchase,
                 hingesToTurnOnDuringPurchase, hingesToTurnOnAfterPurchase, animateChangeWithVariations,
                 autoShow)

  void InitForRuntime(CarModel& car, std::shared_ptr<SavedCar> backend);

  const std::string& displayName() const;
  bool hasSomethingToSay() const;
  SingleCurrencyPrice currencyPrice() const;
  std::vector<std::string> variantGroupsToShowAfterPurchase() const;

  bool isUnlocked() const;
  bool isOwned() const;
  // These two save at once.
  void SetOwned(bool owned);
  void SetSelectedVariation(int index);

 private:
  Handle<CarModel> carModel;
  std::shared_ptr<SavedCar> saved;
};

class Json;
class ReadContext;
// As any record, but a price below zero is bad data: it would pay whoever buys the part.
void ReadValue(const Json& json, CarPartInfo& info, const ReadContext& at);
RIVETTA_ENUM_NAMES(CarPartInfo::AnimType, ScaleBounce, MoveOffset)

}  // namespace rivetta
