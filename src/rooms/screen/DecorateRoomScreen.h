// The home screen: the active room, with a marker on whatever can be bought, and the way into the next stage.
//
// Everything leads back to `InitScene`, which rebuilds the markers from the saved state and decides what
// comes next: the terms, a stage's intro, an object that offers itself, or the characters' sequence. It is
// the only screen that asks for a cloud sync. Its parts are split over four files by subject, as they are
// listed here.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/dialogs/ItemSelectionButton.h"
#include "app/dialogs/TextDialog.h"
#include "app/helpers/ComponentPool.h"
#include "app/helpers/VisibilityHelper.h"
#include "app/helpers/VisualStyleSet.h"
#include "app/navigation/UILayer.h"
#include "match3/game/Match3GameListener.h"
#include "meta/drag/ConfirmPurchasePanel.h"
#include "meta/pregame/PreGameDialog.h"
#include "meta/rewards/ProgressMessageList.h"
#include "rooms/catalogue/RoomsDB.h"
#include "rooms/scene/VisualObjectParticles.h"
#include "rooms/script/AnimationSequence.h"

namespace rivetta {

namespace Analytics {
struct RoomItem;
}

class AlphaGroup;
class CharacterAvatar;
class CharacterSpeachBubble;
class CurrencyPanel;
class DecorateRoomSceneVisualItem;
class GroupFooter;
class StarConsumeAnimation;
class VariationPanel;
class WideAspectBars;

class DecorateRoomScreen : public UILayer,
                           public ISceneClickListener,
                           public IConfirmPurchaseScreen,
                           public IGameStarter,
                           public NXMatch3::Match3GameListener {
 public:
  enum class UIItemName { PlayButton, SettingsButton, CoinsBar, HeartsBar };

  // The device's tilt, smoothed. Each axis lies within -1 and 1.
  struct Accelerometer {
    Vec3 currentPosition{0};
    float lowPassFilter = 0.5f;  // a share of the way a second

    void Init();
    void Update();
  };

  // The room that the screen has loaded.
  struct Room {
    std::string name;
    RoomsDB::Room* loadedRoom = nullptr;
    Handle<DecoratingScene> sceneBehaviour;
  };

  // A corner widget, which a stage can ask to have hidden.
  struct UIItemSetup {
    UIItemName name;
    Handle<GameObject> widget;
  };

  // Set up with the screen, and never replaced.
  struct Parts {
    std::vector<Handle<GameObject>> widgetsToHide;
    std::vector<Handle<GameObject>> controlWidgets;  // hidden while an object is in focus
    std::vector<UIItemSetup> uiItemSetups;
    VisualStyleSet loadingSceneStyle, retryLoadingStyle, roomLoadedStyle;
    Handle<Image> progressBarSprite;
    Handle<Label> levelCountLabel;
    std::vector<Handle<GameObject>> levelDifficultyWidgets;
    VisualStyleSet normalDifficultySlyle, hardDifficultySlyle, nightmareDifficultySlyle;
    Handle<CurrencyPanel> currencyPanel;
    Handle<GameObject> coinRect, starRect;
    Handle<GroupFooter> groupFooter;

    Handle<ItemSelectionButton> itemSelect;
    ComponentPool visualItemsPool;
    Handle<ConfirmPurchasePanel> confirmPurchasePanel;
    Handle<NXMatch3::TutorialHandController> tutorialHand;
    Handle<VariationPanel> variationPanel;
    Handle<StarConsumeAnimation> starConsumeAnimation;
    VisualObjectParticles visualObjectParticles;
    Handle<GameObject> confettiParticle;

    ComponentPool speachBubblePool;
    Handle<AlphaGroup> bubbleGroup;
    Handle<WideAspectBars> aspectBars;
  } parts;

  float marginsPsdSize = 30;  // cropped off the picture's edges, to leave room for the tilt
  bool useAccelerometer = false;
  Accelerometer accelerometer;
  // These two count in developer mode only.
  bool noCoinsForPurchase = false;
  bool alwaysPlaySceneCompleteAnimation = false;

  // Loading and refreshing

  // Null while no room is loaded.
  DecoratingScene* scene() const { return activeRoom ? activeRoom->sceneBehaviour.get() : nullptr; }
  // Whether the loaded room is also the selected one.
  bool isRoomLoaded() const;

  void Init();
  // Only a first-time refresh restarts the characters and may show a stage's intro.
  void InitScene(bool isFirstTime);
  void OnCoinsGiven();

  // These need a loaded room.
  Vec3 TransformPSDToWorldPoint(Vec2 point) const override;
  Vec3 TransformWorldToPSDPoint(Vec2 point) const;

  CharacterSpeachBubble& GetSpeachBubble(const CharacterAvatar& avatar);
  void SetSpeachBubbleAlpha(float alpha);

  void ButtonCallback_OnRetry() { Init(); }
  void ButtonCallback_OnLivesClicked();
  void ButtonCallback_OnSettingsButtonPress();
  void OnGoBack(NavigationManager& nav) override;

  // Buying

  void ButtonCallback_OnSceneClick() override;
  void VisualItemCallback_OnBuyItemPressed(DecorateRoomSceneVisualItem& marker);
  NXMatch3::TutorialHandController& tutorialHand() const override;
  void ConfirmPurchasePanelCallback_OnConfirm(IPurchasableItem& visualItem) override;
  void ConfirmPurchasePanelCallback_OnClosed() override { InitScene(false); }
  void VariationPanelCallback_OnClosed(const VariationPanel& panel);
  Analytics::RoomItem DescribeForAnalytics(const VisualObjectBehaviour& object) const;

  // Stages

  void ButtonCallback_PlayButtonClick() { ShowPregameDialog(); }
  void StartGame(std::shared_ptr<NXMatch3::Match3GameParams> params) override;
  void OnGameStarted(const NXMatch3::GameStartedParams& params) override;
  void OnGameComplete(const NXMatch3::GameCompleteParams& result) override;

  // Sequences. Those that take a list end with a refresh, unless they are given something else to do.

  // Takes the first step at once. The sequence that it replaces is dropped where it stands.
  void StartSequence(Routine sequence);
  Routine DoShowMessageEnumerator(TextDialog::MessageArguments arguments);
  Routine DoShowMessageEnumerator(std::string message);
  Routine DoShowMessageEnumerator(std::vector<std::string> messages,
                                  std::vector<ChangeAnimationArguments> animationParamsList,
                                  Action onComplete);
  Routine DoShowMessageEnumerator(ProgressMessageList progressMessages, Action onComplete);
  Routine DoShowCharacterAnimation(ChangeAnimationArguments animationParams, Action onComplete);
  Routine DoShowCharacterAnimation(std::vector<ChangeAnimationArguments> animationParamsList,
                                   Action onComplete);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnMessage(std::string_view message);

  bool isSyncDue() const;
  // A room that is not loaded yet is always refreshed as for the first time.
  void FinishInit(bool isFirstTime = true);
  void LoadScene(RoomsDB::Room& room);
  Routine DoLoadScene(RoomsDB::Room* room);
  void ShowState(const VisualStyleSet& style);
  void InitRetry();
  // Answers the last marker that offers itself, if any does.
  DecorateRoomSceneVisualItem* RebuildMarkers();
  void ShowControls();
  void ShowCharacters();
  void HideSelectionUI();
  void PlaceSpeachBubbles();
  void FollowTilt();

  void ShowVariations(DecorateRoomSceneVisualItem& marker, bool isPurchased);
  void ShowStarConsumeAnimation(DecorateRoomSceneVisualItem& marker, Action onEnd);
  void ShowConfettiParticle();
  void Sparkle(VisualObjectParticles::PositionType type, const VisualObjectBehaviour& object) const;
  std::vector<std::string> LinesAfterBuying(const VisualObjectBehaviour& object) const;
  void OnCompleteRoom();

  void ShowPregameDialog();
  void OnAllLifesRefilled();
  void OnFirstLifeRefilled();
  void OnLivesRefilled();
  void OnWinScreenAnimationMiddle();

  Routine DoPlaySequence(ChangeAnimationArguments animationParams);
  void EndSequence(const Action& onComplete);

  std::optional<Room> activeRoom;
  RoomsDB::Room* loadingRoom = nullptr;
  // One for each object of the room, in its order.
  std::vector<Handle<DecorateRoomSceneVisualItem>> uiVisualItems;
  Routine updateEnumerator;
  Routine animationEnumerator;
  // What a message dialog hid, to be shown again after it.
  VisibilityHelper visibilityHelper;
};

}  // namespace rivetta
