// From the tap on a marker or an object to the completed room.
#include <utility>

#include "app/helpers/NXUtil.h"
#include "app/navigation/NavigationManager.h"
#include "app/sound/NXSoundSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "match3/view/screen/TutorialHandController.h"
#include "meta/currency/CurrencyPanel.h"
#include "meta/gifts/GiftBoxScreen.h"
#include "meta/rewards/WellDoneScreen.h"
#include "meta/wallet/Exchange.h"
#include "rooms/scene/DecoratingScene.h"
#include "rooms/scene/VisualObjectBehaviour.h"
#include "rooms/screen/DecorateRoomScreen.h"
#include "rooms/select/ScrollableSelectRoomScreen.h"
#include "rooms/widgets/DecorateRoomSceneVisualItem.h"
#include "rooms/widgets/StarConsumeAnimation.h"
#include "rooms/widgets/VariationPanel.h"
#include "services/analytics/MetaEvents.h"
#include "services/storage/NXPlayerSettings.h"

namespace rivetta {
namespace {

using Sparkles = VisualObjectParticles::PositionType;

constexpr const char* roomCompleteTitle = "Room Complete";

// Shows the gift box and, once it is done with, the carousel with this room and the next. The room
// is captured by value, because the callback runs long after this function has returned. On a real
// completion the gift was already consumed when the room was saved as passed, so the box is told
// that it is given.
void HandOverRoomGift(const RoomsDB::Room* room) {
  const auto openCarousel = [room] {
    NavigationManager::instance()->Pop(false);
    NavigationManager::Find<ScrollableSelectRoomScreen>()->Show({room, RoomsDB::instance()->NextRoom(room)});
  };
  NavigationManager::Find<GiftBoxScreen>()->Show({.title = roomCompleteTitle,
                                                  .onComplete = openCarousel,
                                                  .giftsDefinition = room->giftDefinition,
                                                  .isGiven = true});
}

}  // namespace

// Lets the player change the look of something owned by tapping its picture. What is still for
// sale is skipped here and is bought through its marker.
void DecorateRoomScreen::ButtonCallback_OnSceneClick() {
  if (!scene()) return;
  const Camera& camera = *NavigationManager::instance()->GetCamera();
  const Vec2 point =
      TransformWorldToPSDPoint(camera.ScreenToWorldPoint({Input::current().pointerPosition(), 0}));

  DecorateRoomSceneVisualItem* nearest = nullptr;
  int nearestDepth = 0;
  for (DecorateRoomSceneVisualItem* marker : uiVisualItems) {
    const auto& object = marker->visualObjectBehaviour->visualObject;
    if (!object.isOwned()) continue;
    const auto [isHit, depth] = object.GetHitResult(point);
    // The greatest depth wins, and of equals the later one: hits at depths 3, 5 and 5 choose the
    // third. The test for `nearest` lets the first hit in whatever its depth, even a negative one.
    if (!isHit || (nearest && depth < nearestDepth)) continue;
    nearest = marker;
    nearestDepth = depth;
  }

  NXSoundSystem::Play(nearest ? SFXType::ButtonPress : SFXType::CancelPress);
  if (nearest) ShowVariations(*nearest, false);
}

void DecorateRoomScreen::VisualItemCallback_OnBuyItemPressed(DecorateRoomSceneVisualItem& marker) {
  // Hides every marker, this one included, so the pressed one has to be shown again after it.
  HideSelectionUI();
  NXUtil::Show(marker);
  marker.ShowMarkers();
  marker.HideButton();
  NXUtil::Show(parts.confirmPurchasePanel);
  parts.confirmPurchasePanel->Show(marker, this);
  scene()->ZoomIn(*marker.visualObjectBehaviour);
  NXUtil::Hide(parts.controlWidgets);
  scene()->AnimateCharacterAlphaTo(0);
  NXSoundSystem::Play(SFXType::FlyIn);
}

NXMatch3::TutorialHandController& DecorateRoomScreen::tutorialHand() const { return *parts.tutorialHand; }

void DecorateRoomScreen::ConfirmPurchasePanelCallback_OnConfirm(IPurchasableItem& visualItem) {
  // The panel hands back the item that it was shown with, which here is a marker. Any other kind
  // would make the cast throw.
  auto& marker = dynamic_cast<DecorateRoomSceneVisualItem&>(visualItem);
  VisualObjectBehaviour& object = *marker.visualObjectBehaviour;
  // A copy, used for the exchange and again for the event after the object has become owned.
  const SingleCurrencyPrice price = object.visualObject.sceneObjectInfo.price;

  NXUtil::Hide(parts.confirmPurchasePanel);
  log::Info("Price is {} {}", price.cost, EnumName(price.currency));
  const bool isOnTheHouse = noCoinsForPurchase && Platform::current().isDeveloperMode();
  // The price and the change of ownership go through one exchange. The change captures by
  // reference, so the exchange must be made before this function returns.
  const Exchange purchase{.why = "a room's object",
                          .price = price,
                          .changes = [&] { object.visualObject.SetIsOwned(true); },
                          .mayFallShort = isOnTheHouse};
  // Too little to pay with leads to the dialog for the next stage, with nothing bought. In
  // developer mode the flag skips this test and lets the balance fall short.
  if (!isOnTheHouse && !purchase.isAffordable()) return ShowPregameDialog();
  // It could not be saved, and the player has been told.
  if (!purchase.Make()) return InitScene(false);

  // Comes after the exchange, because it sets the visual state of every object and should find
  // this one owned.
  ShowVariations(marker, true);
  parts.currencyPanel->SetLabels();
  Analytics::RoomItemBoughtEvent(DescribeForAnalytics(object), price, scene()->ownedItemsCount()).Send();
  NXSoundSystem::Play(SFXType::FlyIn);
}

// Serves both a new purchase and a tap on something already owned. The panel is told which it is,
// and VariationPanelCallback_OnClosed reads that to choose between praise and a plain refresh.
void DecorateRoomScreen::ShowVariations(DecorateRoomSceneVisualItem& marker, bool isPurchased) {
  HideSelectionUI();
  scene()->ZoomIn(*marker.visualObjectBehaviour);
  // Without markers to search, a press on the picture finds nothing until the next refresh.
  uiVisualItems.clear();
  for (VisualObjectBehaviour* object : scene()->visualObjectBehaviours) {
    object->SetVisualState();
    object->SetMarkersActive(false);
  }
  // The loop has switched off the markers of all objects, this one's too, so its own are shown
  // only now.
  marker.HideButton();
  marker.ShowMarkers();
  NXUtil::Hide(parts.controlWidgets);
  parts.variationPanel->Show(*this, marker, isPurchased);
  if (isPurchased) ShowStarConsumeAnimation(marker, {});
  scene()->AnimateCharacterAlphaTo(0);
  Sparkle(Sparkles::ChangeSuccess, *marker.visualObjectBehaviour);
}

void DecorateRoomScreen::ShowStarConsumeAnimation(DecorateRoomSceneVisualItem& marker, Action onEnd) {
  parts.starConsumeAnimation->Show(*this, marker, std::move(onEnd));
}

void DecorateRoomScreen::ShowConfettiParticle() { parts.confettiParticle->Instantiate(&gameObject()); }

void DecorateRoomScreen::Sparkle(Sparkles type, const VisualObjectBehaviour& object) const {
  parts.visualObjectParticles.CreateParticles(type, *scene()->rootTransform, object);
}

// Ends both ways into the panel. After a purchase, a sequence of messages follows and then a
// refresh or the room's completion; after a mere change of look, the room is refreshed at once.
void DecorateRoomScreen::VariationPanelCallback_OnClosed(const VariationPanel& panel) {
  const VisualObjectBehaviour& object = *panel.uiItem->visualObjectBehaviour;
  // A bought object is celebrated even if its look was left as it was; an owned one only if it was
  // changed.
  if (panel.initParams.isPurchased || panel.isVariationChanged) {
    Sparkle(Sparkles::BuySuccess, object);
    NXSoundSystem::Play(SFXType::ButtonConfirm);
  }

  const DecoratingScene::RoomProgressState state = scene()->GetRoomProgressState();
  // Read before the exchange below sets it. That exchange is attempted only for a room that is
  // complete now and was not yet passed, so a room is completed once, however often its objects
  // are changed later.
  const bool wasPassed = scene()->roomBackend()->isPassed();
  const RoomsDB::Room* room = activeRoom->loadedRoom;
  // One that could not be saved is not celebrated.
  const bool isJustCompleted = state.isPassed() && !wasPassed &&
                               Exchange{.why = "a room finished",
                                        .changes =
                                            [&] {
                                              // Passing the room and consuming its gift belong to
                                              // the same exchange, so that one is not saved
                                              // without the other.
                                              scene()->roomBackend()->SetIsPassed(true);
                                              if (room) room->giftDefinition.ConsumeGift();
                                            }}
                                   .Make();

  if (!panel.initParams.isPurchased) {
    InitScene(false);
    // The game was closed between the last purchase and the closing of its panel.
    if (isJustCompleted) OnCompleteRoom();
    return;
  }

  // The progress is added only for a room that had not been passed before this panel closed.
  ProgressMessageList messages{.messageList = LinesAfterBuying(object)};
  if (!wasPassed)
    messages.progressChange = ProgressMessageList::ProgressChange{state.Progress(1), state.progress()};
  // Left empty, it lets the sequence end with its usual refresh. When it is set, the completion
  // takes the place of that refresh.
  Action onComplete;
  if (isJustCompleted || (alwaysPlaySceneCompleteAnimation && Platform::current().isDeveloperMode())) {
    onComplete = [this] { OnCompleteRoom(); };
  }
  StartSequence(DoShowMessageEnumerator(std::move(messages), std::move(onComplete)));
  ShowConfettiParticle();
}

// The group's lines come first, if this purchase completed the group and it has any; then the
// object's own; then a stock phrase. The answer therefore always holds at least one line.
std::vector<std::string> DecorateRoomScreen::LinesAfterBuying(const VisualObjectBehaviour& object) const {
  const auto& info = object.visualObject.sceneObjectInfo;
  const DecoratingScene::GroupDefinition* group = scene()->GetGroupForIndex(info.groupIndex);
  if (group && !group->toSayAfterGroupCompletes.empty() &&
      scene()->IsAllElementsPickedUpInGroup(info.groupIndex)) {
    return group->toSayAfterGroupCompletes;
  }
  if (info.toSayAfterOpen.empty()) return {"Great job!"};
  return info.toSayAfterOpen;
}

Analytics::RoomItem DecorateRoomScreen::DescribeForAnalytics(const VisualObjectBehaviour& object) const {
  const GraphicsSceneConfig::Variation* variation = object.visualObject.ownedVariation();
  // An object with no owned variation is reported with an empty name for it.
  return {activeRoom->name, object.visualObject.displayName(), variation ? variation->name : ""};
}

void DecorateRoomScreen::OnCompleteRoom() {
  // The pointer is taken now and not read from activeRoom in the callback, since the player may
  // leave the screen open for any length of time. The screen is popped before the gift box is
  // shown, so the box does not end up on top of it.
  NavigationManager::Find<WellDoneScreen>()->Show({roomCompleteTitle, [room = activeRoom->loadedRoom] {
                                                     NavigationManager::instance()->Pop();
                                                     HandOverRoomGift(room);
                                                   }});
}

}  // namespace rivetta
