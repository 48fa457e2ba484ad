// The catalogue of in-app promotions: what each offers, who may see it and how it is shown. Type codes,
// filters and expressions are carried as they are.
#pragma once

#include "messages/Record.h"
#include "messages/shared/snooker/InternalColor.h"
#include "messages/shared/snooker/Vectors.h"

namespace rivetta::ProtoModels::Snooker {

// Describes promotions as data for a client to interpret. An InAppPromotion joins a bundle, a time
// window, access conditions and a layout, and InAppPromotionDB is the list of them. TimerInfo and
// AccessFilter stand outside that struct, and the nested types build up in order, since each must
// be complete before an optional can hold it by value. Times here are text and the duration is a
// whole number of hours, so a reader has to parse the one and not the other.
struct TimerInfo {
  PROTO_EXTENSIBLE_RECORD(TimerInfo);
  PROTO_FIELD(1, std::string, startTime);
  PROTO_FIELD(2, std::string, endTime);
  PROTO_FIELD(3, int32_t, durationHours);
};

// One condition on who may see a promotion.
struct AccessFilter {
  PROTO_EXTENSIBLE_RECORD(AccessFilter);
  PROTO_FIELD(1, int32_t, type);
  PROTO_FIELD(2, std::string, parameter);
  PROTO_FIELD(3, bool, isOpposite);
};

struct InAppPromotionDB {
  // The bundle that a promotion offers.
  struct InAppObject {
    PROTO_EXTENSIBLE_RECORD(InAppObject);
    PROTO_FIELD(1, std::string, name);
    PROTO_FIELD(2, std::string, productId);
    PROTO_FIELD(3, int32_t, getsCoins);
    PROTO_FIELD(4, int32_t, getsDollars);
    PROTO_FIELD(5, int32_t, getsTokens);
    PROTO_FIELD(6, std::vector<std::string>, getsCues);
    PROTO_FIELD(7, std::string, buysItemString);
    PROTO_FIELD(8, bool, isItemActive);
    PROTO_FIELD(9, int32_t, item);
    PROTO_FIELD(10, bool, isConsumable);
    PROTO_FIELD(11, int32_t, cost);
    PROTO_FIELD(12, std::string, currency);
    PROTO_FIELD(13, int32_t, type);
    PROTO_FIELD(14, std::string, styleName);
    PROTO_FIELD(15, bool, useOnlyTitle);
    PROTO_FIELD(16, std::string, titleText);
    // Says whether the three duration parts below count, as zeros alone could not. The parts are
    // separate numbers with no carry between them, so 90 minutes may come as 1 h 30 min or as 0 h
    // 90 min; add them up before comparing.
    PROTO_FIELD(17, bool, useDuration);
    PROTO_FIELD(18, int32_t, durationHours);
    PROTO_FIELD(19, int32_t, durationMinutes);
    PROTO_FIELD(20, int32_t, durationSec);
    PROTO_FIELD(21, bool, refilEnergyWithPurchase);
    PROTO_FIELD(22, float, refilEnergyMult);
    PROTO_FIELD(23, int32_t, energyDrinks);
    PROTO_FIELD(24, std::string, bonusMessage);
    PROTO_FIELD(25, std::string, bonusTagMessage);
    PROTO_FIELD(26, std::string, energyMessage);
    PROTO_FIELD(27, int32_t, getsChips);
    PROTO_FIELD(28, std::string, discountProductId);
    PROTO_FIELD(29, std::string, templateName);
    PROTO_FIELD(30, int32_t, numStacks);
    PROTO_FIELD(31, std::string, overrideChipLineMessage);
    PROTO_FIELD(32, bool, oneTimePurchase);
    PROTO_FIELD(33, bool, freeItem);
  };

  struct FilterLists {
    PROTO_EXTENSIBLE_RECORD(FilterLists);
    // One code for the whole list, so a list cannot mix ways of joining its conditions. Mixed
    // logic has to be spread over several lists in FilterInfo.
    PROTO_FIELD(1, int32_t, connectType);
    PROTO_FIELD(2, std::vector<AccessFilter>, conditions);
  };

  // Alternative lists of conditions.
  struct FilterInfo {
    PROTO_EXTENSIBLE_RECORD(FilterInfo);
    // With the lists {A, B} and {C}, meeting C is enough, whatever A and B give.
    PROTO_FIELD(1, std::vector<FilterLists>, OrFilters);
  };

  // The promotion's button.
  struct PromotionUISetting {
    PROTO_EXTENSIBLE_RECORD(PromotionUISetting);
    // Optional because (0, 0) is a real position: absence can mean "not set" without giving up a
    // value.
    PROTO_FIELD(1, std::optional<InternalVector2>, buttonPosition);
    PROTO_FIELD(2, std::optional<InternalVector2>, buttonScale);
    PROTO_FIELD(3, bool, buttonVisibility);
    PROTO_FIELD(4, std::string, buttonStyle);
    PROTO_FIELD(5, std::optional<InternalVector2>, timerPosition);
  };

  // One element of a promotion's layout. Numbers and flags give its fixed look, and the expression
  // strings travel as text for the client to evaluate.
  struct UIWidgetSetting {
    PROTO_EXTENSIBLE_RECORD(UIWidgetSetting);
    PROTO_FIELD(1, int32_t, settingType);
    PROTO_FIELD(2, std::optional<InternalVector2>, position);
    PROTO_FIELD(3, std::optional<InternalVector2>, scale);
    PROTO_FIELD(4, bool, isVisible);
    PROTO_FIELD(5, std::string, styleName);
    PROTO_FIELD(6, float, textSlant);
    PROTO_FIELD(7, float, textScale);
    PROTO_FIELD(8, bool, isTimer);
    PROTO_FIELD(9, bool, isConnectedToPrice);
    PROTO_FIELD(10, std::string, textExpression);
    PROTO_FIELD(11, std::string, spriteName);
    PROTO_FIELD(12, std::optional<InternalColor>, color);
    PROTO_FIELD(13, int32_t, spriteType);
    PROTO_FIELD(14, int32_t, depth);
    // A string in spite of its name, so it cannot be tested like the bool flags around it.
    PROTO_FIELD(15, std::string, isChanging);
    PROTO_FIELD(16, std::string, visibilityExpression);
    PROTO_FIELD(17, float, invokeIntervalSeconds);
    PROTO_FIELD(18, std::string, actionLinkURL);
  };

  struct InAppPromotion {
    PROTO_EXTENSIBLE_RECORD(InAppPromotion);
    PROTO_FIELD(1, std::string, Id);
    PROTO_FIELD(2, bool, inUse);
    PROTO_FIELD(3, std::optional<InAppObject>, PromotionBundle);
    PROTO_FIELD(4, std::string, DisplayImageUrl);
    PROTO_FIELD(5, std::string, RedirectLink);
    PROTO_FIELD(6, std::string, RequireVersion);
    // The flag and the timer are set apart from each other. Check that the timer is present before
    // reading it, even when the flag is true.
    PROTO_FIELD(7, bool, isTimeLimited);
    PROTO_FIELD(8, std::optional<TimerInfo>, timer);
    PROTO_FIELD(9, std::optional<FilterInfo>, filterInfo);
    PROTO_FIELD(10, std::optional<PromotionUISetting>, UISettings);
    // A second, textual form of filter beside the structured filterInfo. Changing one leaves the
    // other as it was.
    PROTO_FIELD(11, std::string, filterString);
    // A number, where RequireVersion is text. Compare versions as numbers: as text, "9" sorts
    // after "10".
    PROTO_FIELD(12, int32_t, requireMinVersion);
    PROTO_FIELD(13, bool, canPurchase);
    PROTO_FIELD(14, bool, isDisposable);
    PROTO_FIELD(15, std::string, autoPromoteFilterString);
    PROTO_FIELD(16, std::string, requireUpgradeExpression);
    PROTO_FIELD(17, std::string, priorityExpression);
    // Tells the widget list below apart from the single-button UISettings. Both can be filled at
    // once, so an empty or full list is no sign of which one applies.
    PROTO_FIELD(18, bool, useUIWidgetsSettings);
    PROTO_FIELD(19, std::vector<UIWidgetSetting>, uiWidgets);
  };

  PROTO_EXTENSIBLE_RECORD(InAppPromotionDB);
  PROTO_FIELD(1, std::vector<InAppPromotion>, promotionList);
};

}  // namespace rivetta::ProtoModels::Snooker
