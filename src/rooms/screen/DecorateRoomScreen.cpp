/*
 * Loads the active room and keeps what is shown over it in step with the saved state. Enabling the
 * screen, a retry and a due sync on losing focus all go through Init, which either hands over to
 * the sync screen or goes on to FinishInit; that starts a load or refreshes the loaded room
 * through InitScene. Update steps two routines, the load in updateEnumerator and the running
 * sequence in animationEnumerator. While a room loads, activeRoom is empty and scene() is null, so
 * whatever can run in that time has to test for it.
 */
#include "rooms/screen/DecorateRoomScreen.h"

#include <utility>

#include "app/Application.h"
#include "app/bus/NXNotificationCenter.h"
#include "app/dialogs/Dialog.h"
#include "app/helpers/NXUtil.h"
#include "app/singletons/PerRun.h"
#include "app/sound/NXSoundSystem.h"
#include "app/startup/TermsGate.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/currency/CurrencyPanel.h"
#include "meta/home/StageFlow.h"
#include "meta/store/InAppPurchaseConfirmScreen.h"
#include "rooms/characters/CharacterAvatar.h"
#include "rooms/characters/CharacterSpeachBubble.h"
#include "rooms/scene/DecoratingScene.h"
#include "rooms/scene/VisualObjectBehaviour.h"
#include "rooms/widgets/DecorateRoomSceneVisualItem.h"
#include "rooms/widgets/GroupFooter.h"
#include "rooms/widgets/VariationPanel.h"
#include "services/storage/FileIOChanges.h"
#include "services/sync/NXSnapshotCloudSync.h"
#include "services/sync/SyncGameScreen.h"

namespace rivetta {
namespace {

using Stage = NXMatch3::Match3StagesDB::Stage;

Stage& CurrentStage() { return *NXMatch3::Match3StagesDB::instance()->currentStage(); }

Vec3 DeviceTilt() { return glm::clamp(Input::current().acceleration(), -1.0f, 1.0f); }

PerRun<bool> hasSaidReady;

// Once a run, after the first frame that shows the loaded room with its controls has been drawn. Start times
// are read off this line.
Routine DoSayReady() {
  co_await endOfFrame;
  log::Info("Home screen ready, {:.0f} ms after launch",
            Platform::current().clock().secondsSinceStart() * 1000);
}

// Clearing only gives the objects back to the pool; the second call takes them out of view.
void HideAllOf(ComponentPool& pool) {
  pool.Clear();
  pool.HideNotUsed();
}

}  // namespace

bool DecorateRoomScreen::isRoomLoaded() const {
  // Compared with the room that is selected now, so choosing another one makes this false and the
  // next FinishInit loads it.
  return scene() && activeRoom->loadedRoom == &RoomsDB::instance()->ActiveRoom();
}

// Starts from the present tilt, so the room does not drift in from the middle each time the screen
// is enabled.
void DecorateRoomScreen::Accelerometer::Init() { currentPosition = DeviceTilt(); }

void DecorateRoomScreen::Accelerometer::Update() {
  // The share is scaled by the frame's time: at 60 frames a second, 0.5 gives about 0.008 of the
  // remaining way for each frame.
  currentPosition = Lerp(currentPosition, DeviceTilt(), lowPassFilter * frame::Seconds());
}

void DecorateRoomScreen::OnEnable() {
  Init();
  accelerometer.Init();
  // After the models, which reload on the same message.
  FileIOChanges::instance();
  if (auto* bus = NXNotificationCenter::instance()) {
    // Removed first, so that enabling twice in a row does not leave two subscriptions.
    bus->onMessage.Remove({*this, &DecorateRoomScreen::OnMessage});
    bus->onMessage.Add({*this, &DecorateRoomScreen::OnMessage});
  }
}

void DecorateRoomScreen::OnDisable() {
  if (auto* bus = NXNotificationCenter::instance())
    bus->onMessage.Remove({*this, &DecorateRoomScreen::OnMessage});
  NXUtil::Hide(scene());
}

// Saves replaced by the cloud's copy while the room is in view, as a sync in the background does: the room,
// its objects and the balances are shown again from them. Under a dialog or a panel, closing it does that.
void DecorateRoomScreen::OnMessage(std::string_view message) {
  // A load that is under way ends in a full refresh of its own, so the message can be passed over.
  if (message != FileIOChanges::conflictResolvedMessage || updateEnumerator) return;
  if (!NavigationManager::instance()->IsCurrentScreen(this)) return;
  if (parts.confirmPurchasePanel->isLive() || parts.variationPanel->isLive()) return;
  FinishInit(false);
}

void DecorateRoomScreen::Update() {
  if (useAccelerometer) accelerometer.Update();
  if (scene()) PlaceSpeachBubbles();
  if (scene() && useAccelerometer) FollowTilt();
  updateEnumerator.StepOrClear();
  animationEnumerator.StepOrClear();
}

void DecorateRoomScreen::OnApplicationFocus(bool hasFocus) {
  // Acts on losing the focus, not on gaining it, and leaves a running load alone.
  if (hasFocus || updateEnumerator) return;
  NXSnapshotCloudSync::CallOnFocus(false);
  if (isSyncDue()) Init();
}

void DecorateRoomScreen::OnGoBack(NavigationManager& nav) {
  UILayer::OnGoBack(nav);
  Dialog::instance()->Show("Exit Game?", "Stay", "Exit", [&nav](bool stays) {
    if (stays) return nav.Pop();
    Application::current().Quit();
  });
}

// The sync screen leaves by popping the top of the stack, so it must not be started beneath a dialog.
bool DecorateRoomScreen::isSyncDue() const {
  return NavigationManager::instance()->IsCurrentScreen(this) && NXSnapshotCloudSync::syncNeeded();
}

void DecorateRoomScreen::Init() {
  if (isSyncDue()) return NavigationManager::Find<SyncGameScreen>()->SynchronizeNow();
  FinishInit();
}

// With no room loaded, or another one selected, the flag is not used: the load ends with
// InitScene(true).
void DecorateRoomScreen::FinishInit(bool isFirstTime) {
  parts.itemSelect->Init(this);
  NXUtil::ChangeText(parts.levelCountLabel, CurrentStage().index + 1);
  if (!isRoomLoaded()) return LoadScene(RoomsDB::instance()->ActiveRoom());

  NXUtil::Show(scene());
  ShowState(parts.roomLoadedStyle);
  InitScene(isFirstTime);
  InAppBackend::instance();
}

void DecorateRoomScreen::LoadScene(RoomsDB::Room& room) {
  ShowState(parts.loadingSceneStyle);
  // Init can come here again while the same room is loading. The loading view is applied once
  // more, but the load goes on from where it is. For a different room, the assignment at the end
  // drops the old load.
  if (updateEnumerator && loadingRoom == &room) return;
  // What was running refers to the room that is about to go.
  animationEnumerator = {};
  // From here on scene() is null, which stops the bubbles and the tilt in Update until the new
  // room is in.
  activeRoom.reset();
  loadingRoom = &room;
  NXUtil::SetFill(parts.progressBarSprite, 0);
  updateEnumerator = DoLoadScene(&room);
}

// Purchase confirmations are held back from here until the load has ended, whether or not it
// brought a room.
Routine DecorateRoomScreen::DoLoadScene(RoomsDB::Room* room) {
  auto* confirmations = NavigationManager::Find<InAppPurchaseConfirmScreen>();
  if (confirmations) confirmations->SuspendShow();
  InAppBackend::instance();
  ShowState(parts.loadingSceneStyle);

  const auto request = std::make_shared<RoomsDB::LoadRoomRequest>(*room);
  Routine load = RoomsDB::instance()->LoadRoom(request);
  NXUtil::SetFill(parts.progressBarSprite, 0);
  // Each step moves the load on by one turn, and the bar follows the progress that the load writes
  // into the shared request.
  while (load.Step()) {
    NXUtil::SetFill(parts.progressBarSprite, request->progress);
    co_await nextFrame;
  }

  // A failed load leaves this null. Then activeRoom stays empty, and InitScene below shows the
  // retry view.
  if (room->sceneBehaviour) {
    activeRoom = Room{.name = room->name, .loadedRoom = room, .sceneBehaviour = room->sceneBehaviour};
    NXUtil::Show(scene());
    scene()->Init(*NavigationManager::instance()->GetCamera(), marginsPsdSize, this);
    // The room gets one frame after its setup before the loading view gives way to it.
    co_await nextFrame;
    ShowState(parts.roomLoadedStyle);
  }
  if (confirmations) confirmations->ResumeShow();
  InitScene(true);
  // The scene is tested first, so a failed load does not use up the one report of the run.
  if (scene() && !std::exchange(*hasSaidReady, true)) StartRoutine(DoSayReady());
}

// Everything is hidden before the style is applied, so nothing of the previous state stays in
// view.
void DecorateRoomScreen::ShowState(const VisualStyleSet& style) {
  NXUtil::Hide(parts.widgetsToHide);
  style.Apply();
}

// The controls are shown here too, since what they show depends on the stage and not on the room.
void DecorateRoomScreen::InitRetry() {
  ShowState(parts.retryLoadingStyle);
  HideAllOf(parts.speachBubblePool);
  HideAllOf(parts.visualItemsPool);
  uiVisualItems.clear();
  ShowControls();
}

void DecorateRoomScreen::InitScene(bool isFirstTime) {
  DecoratingScene* room = scene();
  if (!room) return InitRetry();
  if (Platform::current().isDeveloperMode()) room->InitRuntimeData();

  HideAllOf(parts.speachBubblePool);
  parts.groupFooter->Init(*room);
  if (isFirstTime) {
    // The characters start unseen and stopped, so that ShowCharacters plays their sequence from
    // its beginning and does not take it for one already running.
    room->SetCharacterAlpha(0);
    room->StopCharacterAnimation();
  }
  room->ZoomOut();
  // The markers are rebuilt before anything is decided, because the choice below needs the one
  // that offers itself.
  DecorateRoomSceneVisualItem* offered = RebuildMarkers();
  ShowControls();

  Stage& stage = CurrentStage();
  if (!TermsGate::isAccepted()) {
    // Nothing else is started until the terms are accepted. The answer runs the refresh again with
    // the same flag, so a first-time intro is still shown after it.
    TermsGate::Ask(*NavigationManager::instance(), [this, isFirstTime] { InitScene(isFirstTime); });
  } else if (isFirstTime && !stage.startMessages.empty() && !stage.isIntroMessageShown()) {
    StartSequence(DoShowMessageEnumerator(stage.startMessages, {}, {}));
    // Marked as soon as it starts, so that a later refresh goes on to the offer or the characters.
    stage.SetIsIntroMessageShown(true);
  } else if (offered) {
    // Opens the purchase panel as though the marker had been pressed.
    VisualItemCallback_OnBuyItemPressed(*offered);
  } else {
    ShowCharacters();
  }
}

void DecorateRoomScreen::OnCoinsGiven() {
  InitScene(true);
  parts.currencyPanel->SetLabels();
}

namespace {

PerRun<bool> isUnreadRoomToldOf;

// Once a run, when a room offers nothing since what was bought in it could not be read.
void TellOfAnUnreadRoom() {
  if (RoomsBackend::canRecord() || std::exchange(*isUnreadRoomToldOf, true)) return;
  if (Dialog* dialog = Dialog::instance())
    dialog->Show("What you own in your rooms could not be read, so nothing is for sale here for now", "OK");
}

}  // namespace

DecorateRoomSceneVisualItem* DecorateRoomScreen::RebuildMarkers() {
  TellOfAnUnreadRoom();
  parts.visualItemsPool.Clear();
  uiVisualItems.clear();
  DecorateRoomSceneVisualItem* offered = nullptr;
  int forSale = 0;
  for (VisualObjectBehaviour* object : scene()->visualObjectBehaviours) {
    // Owned objects get a marker as well, since a tap on the picture finds its object through this
    // list.
    auto* marker = parts.visualItemsPool.Next<DecorateRoomSceneVisualItem>(true);
    marker->gameObject().name = object->visualObject.name + "Marker";
    // The number counts only the objects for sale that came before: for owned, for sale, for sale,
    // the markers get 0, 0 and 1.
    marker->Init(*object, *this, forSale, 0);
    uiVisualItems.emplace_back(marker);
    if (!object->visualObject.IsForSale(*scene())) continue;
    ++forSale;
    // Overwritten by each further match, so the last one in the room's order is offered.
    if (object->visualObject.sceneObjectInfo.autoSelect) offered = marker;
  }
  parts.visualItemsPool.HideNotUsed();
  return offered;
}

void DecorateRoomScreen::ShowControls() {
  NXUtil::Show(parts.controlWidgets);
  parts.currencyPanel->Show();
  // It stays in view under the dialogs, so being shown does not make it read what they spent.
  parts.currencyPanel->SetLabels();

  const Stage& stage = CurrentStage();
  for (const auto& [name, widget] : parts.uiItemSetups) {
    // A stage that hides its widgets would otherwise shut a developer out of the settings.
    const bool isForDeveloper = name == UIItemName::SettingsButton && Platform::current().isDeveloperMode();
    NXUtil::SetActive(widget, !stage.hideUIElements || isForDeveloper);
  }

  NXUtil::Hide(parts.levelDifficultyWidgets);
  switch (stage.difficulty) {
    case Stage::Difficulty::Normal: return parts.normalDifficultySlyle.Apply();
    case Stage::Difficulty::Hard: return parts.hardDifficultySlyle.Apply();
    case Stage::Difficulty::Nightmare: return parts.nightmareDifficultySlyle.Apply();
  }
}

// Only the first available sequence is considered. If it is already running, the characters just
// fade back in, so that closing a panel does not start it over.
void DecorateRoomScreen::ShowCharacters() {
  const std::vector<const AnimationSequence*> available = scene()->GetAvailableSequences();
  if (available.empty() || !available.front()) return;
  if (available.front() == scene()->runningAnimation()) return scene()->AnimateCharacterAlphaTo(1);
  StartSequence(DoShowCharacterAnimation(ChangeAnimationArguments{available.front()}, {}));
}

void DecorateRoomScreen::HideSelectionUI() {
  NXUtil::Hide(uiVisualItems);
  if (!scene()) return;
  for (VisualObjectBehaviour* object : scene()->visualObjectBehaviours) object->SetMarkersActive(false);
}

Vec3 DecorateRoomScreen::TransformPSDToWorldPoint(Vec2 point) const {
  return scene()->PSDToWorldPoint(point);
}

Vec3 DecorateRoomScreen::TransformWorldToPSDPoint(Vec2 point) const {
  return scene()->WorldToPSDPoint(point);
}

// Bubbles are matched by the character's name, so that a character keeps one bubble through a
// sequence. The avatar is set again on a match, as the same name may now belong to another object.
// A new bubble stays inactive until the caller shows it.
CharacterSpeachBubble& DecorateRoomScreen::GetSpeachBubble(const CharacterAvatar& avatar) {
  const std::string& name = avatar.gameObject().name;
  for (const GameObject* object : parts.speachBubblePool.usedObjects) {
    auto& bubble = *object->GetComponent<CharacterSpeachBubble>();
    if (bubble.characterName != name) continue;
    bubble.avatar = avatar;
    return bubble;
  }
  auto& bubble = *parts.speachBubblePool.Next<CharacterSpeachBubble>();
  bubble.SetActive(false);
  bubble.characterName = name;
  bubble.avatar = avatar;
  return bubble;
}

void DecorateRoomScreen::SetSpeachBubbleAlpha(float alpha) { NXUtil::SetAlpha(parts.bubbleGroup, alpha); }

void DecorateRoomScreen::PlaceSpeachBubbles() {
  for (GameObject* object : parts.speachBubblePool.usedObjects) {
    auto& bubble = *object->GetComponent<CharacterSpeachBubble>();
    if (!bubble.avatar) bubble.SetActive(false);
    object->SetPosition(scene()->CharacterBubblePosition(bubble.avatar));
  }
}

// The tilt moves the room by at most the cropped margin, so its edges stay out of view. With a
// margin of 30, a tilt of 0.5 to the side shifts it by 15 picture units, which are then scaled to
// the world's.
void DecorateRoomScreen::FollowTilt() {
  scene()->SetRootTransformOffsetAcceleration(
      Vec3(accelerometer.currentPosition.x, -accelerometer.currentPosition.y, 0) * marginsPsdSize *
      scene()->psdTransformationScale());
}

void DecorateRoomScreen::ButtonCallback_OnLivesClicked() {
  NXSoundSystem::Play(SFXType::ButtonPress);
  // The press is heard even when there is nothing to refill. Init runs after the offer to bring
  // the screen up to date.
  if (StageFlow::canRefillLives()) StageFlow::OfferLives({}, [this] { Init(); });
}

void DecorateRoomScreen::ButtonCallback_OnSettingsButtonPress() { StageFlow::OpenSettings(); }

}  // namespace rivetta
