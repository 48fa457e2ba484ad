/*
 * Runs a room from its root object: places the picture before the camera, moves it for zooms, and
 * passes requests about progress and characters on to the views, the animation player and the
 * characters' overlay. Init hands the views their saved state first and their overrides second. A
 * zoom is a routine that Update steps; it writes the scale directly, but the position goes through
 * a stored offset that is added to a second, independent one. Calls about characters check their
 * handle first, so they also work in a room without any.
 */
#include "rooms/scene/DecoratingScene.h"

#include <algorithm>
#include <utility>

#include "engine/core/Frame.h"
#include "engine/core/Lookup.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/render/Camera.h"
#include "meta/drag/ConfirmPurchasePanel.h"
#include "rooms/characters/CharacterAnimationPlayer.h"
#include "rooms/characters/CharacterAvatar.h"
#include "rooms/mirror/RoomCharacterScene.h"
#include "rooms/mirror/RoomSceneRenderObject.h"
#include "rooms/scene/VisualObjectBehaviour.h"
#include "rooms/screen/DecorateRoomScreen.h"
#include "rooms/script/DecoratingSceneConfig.h"

namespace rivetta {
namespace {

constexpr int usualVariationCount = 3;

// Compares squared lengths, so the points must be less than 0.00001 apart.
bool IsNear(Vec3 a, Vec3 b) { return SquaredLength(a - b) < 1e-10f; }

}  // namespace

void DecoratingScene::Init(Camera& mainCamera, float additionalMargin, DecorateRoomScreen* screen) {
  roomScreen = screen;
  if (animationPlayer) animationPlayer->Init(*this);
  // Has to come before the fit, which sets the world position of "offset", a child of the root. A
  // zoom left on the root would distort the result.
  ResetZoomIn();
  ScaleToFitInCamera(mainCamera, additionalMargin);
  mainCamera.backgroundColor = backgroundColor.WithAlpha(1);
  const std::shared_ptr<RoomsBackend::RoomAccessor> room = roomBackend();
  for (VisualObjectBehaviour* view : visualObjectBehaviours) view->Init(room);
  InitRuntimeData();
}

void DecoratingScene::InitRuntimeData() {
  const RoomConfig* roomConfig = DecoratingSceneConfig::instance()->GetRoomConfig(roomName());
  for (VisualObjectBehaviour* view : visualObjectBehaviours) view->InitRuntimeData(roomConfig);
}

const std::string& DecoratingScene::roomName() const { return gameObject().name; }

std::shared_ptr<RoomsBackend::RoomAccessor> DecoratingScene::roomBackend() const {
  return RoomsBackend::instance().GetRoom(roomName());
}

DecoratingScene::RoomProgressState DecoratingScene::GetRoomProgressState() const {
  // The list holds only objects with variations, so fixed scenery does not count towards the
  // total. With 3 of 12 owned, the progress is 0.25.
  return {.completed = ownedItemsCount(), .total = static_cast<int>(visualObjectBehaviours.size())};
}

int DecoratingScene::ownedItemsCount() const {
  return static_cast<int>(
      std::ranges::count_if(visualObjectBehaviours,
                            [](const VisualObjectBehaviour* view) { return view->visualObject.isOwned(); }));
}

bool DecoratingScene::IsAllElementsPickedUpInGroup(int index) const {
  // Objects of other groups pass the test at once, so a group without objects counts as complete.
  return std::ranges::all_of(visualObjectBehaviours, [index](const VisualObjectBehaviour* view) {
    return view->visualObject.sceneObjectInfo.groupIndex != index || view->visualObject.isOwned();
  });
}

const DecoratingScene::GroupDefinition* DecoratingScene::GetGroupForIndex(int index) const {
  return FindBy(groupDefinitions, index, &GroupDefinition::groupIndex);
}

const DecoratingScene::GroupDefinition* DecoratingScene::CurrentGroup() const {
  // Searches for the value false, which means a group that still has something to buy. When all
  // are complete the result is null.
  return FindBy(groupDefinitions, false, [this](const GroupDefinition& group) {
    return IsAllElementsPickedUpInGroup(group.groupIndex);
  });
}

VisualObjectBehaviour* DecoratingScene::GetBehaviour(std::string_view lowerCaseName) const {
  for (VisualObjectBehaviour* view : visualObjectBehaviours) {
    // Only the object's own name is lowered here. An argument with a capital letter matches
    // nothing.
    if (ToLower(view->gameObject().name) == lowerCaseName) return view;
  }
  return nullptr;
}

Vec3 DecoratingScene::PSDToWorldPoint(Vec2 point) const {
  return offsetTransform->TransformPoint({point, 0});
}

Vec3 DecoratingScene::WorldToPSDPoint(Vec2 point) const {
  return offsetTransform->InverseTransformPoint({point, 0});
}

Vec3 DecoratingScene::psdTransformationScale() const { return offsetTransform->localScale(); }

Vec3 DecoratingScene::rootTransformScale() const { return rootTransform->localScale(); }

void DecoratingScene::SetRootTransformScale(Vec3 scale) { rootTransform->SetLocalScale(scale); }

void DecoratingScene::ScaleToFitInCamera(const Camera& mainCamera, float additionalMargin) {
  const SceneObjectsDB::MarginsInfo& margins = SceneObjectsDB::instance()->maxMargins;
  const Vec2 picture(config.width, config.height);
  const Vec2 view = mainCamera.ViewportToWorldPoint({1, 1, 0}) - mainCamera.ViewportToWorldPoint({0, 0, 0});
  // World units per layout pixel, for each axis. The larger one is taken so that the picture
  // covers the view both ways: a view of 20 by 10 and a picture of 2000 by 1500, fully visible and
  // without margins, need 0.01 and 0.0067. At 0.01 the picture measures 20 by 15 and overhangs
  // above and below.
  const Vec2 needed = view / (margins.visibleScenePercent() * picture - 2 * additionalMargin);
  const float scale = std::max(needed.x, needed.y);
  const Vec2 corner = (margins.marginsOffset() - picture) * scale / 2.0f;
  offsetTransform->SetLocalScale({scale, scale, 1});
  // This is the place of the picture's top-left corner, since layout space runs downwards from y
  // 0. In the example above it is (-10, 7.5), which centres the picture on the world's origin.
  offsetTransform->SetPosition({corner.x, -corner.y, 0});
}

void DecoratingScene::SetRootTransformOffset(Vec3 offset) {
  rootTransformOffset_ = offset;
  SetRootTransform();
}

void DecoratingScene::SetRootTransformOffsetAcceleration(Vec3 offset) {
  rootTransformOffsetAcceleration_ = offset;
  SetRootTransform();
}

void DecoratingScene::SetRootTransform() {
  // The two offsets are kept apart and summed here, so that a zoom and the other movement can each
  // change without overwriting the other.
  rootTransform->SetLocalPosition(rootTransformOffset_ + rootTransformOffsetAcceleration_);
}

void DecoratingScene::ZoomIn(const VisualObjectBehaviour& object) {
  const auto& settings = ConfirmPurchasePanel::settings();
  const float scale = Lerp(1, settings.zoomInFactor, settings.moveTowardsFactor);
  // The same factor tempers both scale and shift. With a zoomInFactor of 1.5 and a
  // moveTowardsFactor of 0.5 the scale ends at 1.25, and an object at x 4 moves the root to x -2,
  // half of the way to the centre.
  const Vec3 offset =
      Lerp(Vec3(0), -PSDToWorldPoint(object.iconHandlePosition()), settings.moveTowardsFactor);
  animationEnum = DoZoom({scale, scale, 1}, offset, settings.zoomInDuration, settings.curve);
}

void DecoratingScene::ZoomOut() {
  // Drops a running zoom before the test below. Otherwise a zoom-in that had hardly begun would
  // pass as being at rest and carry on.
  animationEnum = {};
  if (IsNear(rootTransform->localScale(), Vec3(1)) && IsNear(rootTransformOffset_, Vec3(0))) return;
  const auto& settings = ConfirmPurchasePanel::settings();
  animationEnum = DoZoom(Vec3(1), Vec3(0), settings.zoomOutDuration, settings.outCurve);
}

void DecoratingScene::ResetZoomIn() {
  rootTransform->SetLocalPosition(Vec3(0));
  rootTransform->SetLocalScale(Vec3(1));
}

// The curve is taken by value because the routine outlives the call that starts it.
Routine DecoratingScene::DoZoom(Vec3 endScale, Vec3 endOffset, float duration, Curve curve) {
  const Vec3 startScale = rootTransform->localScale();
  const Vec3 startOffset = rootTransformOffset_;
  // The time is advanced after the test, so the last step always evaluates the curve at 1 and
  // lands on its end. With a duration of 0.3 and frames of 0.2 the steps are at 0.67 and 1; a
  // duration of 0 takes a single step.
  for (float time = 0; time <= duration;) {
    time += frame::Seconds();
    const float t = curve.Evaluate(time < duration ? time / duration : 1);
    // Unclamped, so a curve that rises above 1 can overshoot the target and come back.
    rootTransform->SetLocalScale(LerpUnclamped(startScale, endScale, t));
    // Goes through the setter to keep the stored offset current, since ZoomOut tests it and the
    // next zoom starts from it.
    SetRootTransformOffset(LerpUnclamped(startOffset, endOffset, t));
    co_await nextFrame;
  }
}

const AnimationSequence* DecoratingScene::runningAnimation() const {
  return animationPlayer ? animationPlayer->lastAnimation() : nullptr;
}

std::vector<const AnimationSequence*> DecoratingScene::GetAvailableSequences() const {
  if (!animationPlayer) return {};
  const AnimationSequenceGroup* group =
      DecoratingSceneConfig::instance()->GetAnimationSequenceGroup(roomName());
  if (group) return group->AvailableSequences(*this);
  log::Info("NO GROUP {}", roomName());
  return {};
}

ChangeAnimationArguments DecoratingScene::AnimationForVisualBehaviour(
    const VisualObjectBehaviour* behaviour) const {
  if (!animationPlayer || !behaviour) return {};
  return ChangeAnimationArguments::Create(roomName(), behaviour->gameObject().name);
}

void DecoratingScene::PlayCharacterAnimation(const ChangeAnimationArguments& arguments) {
  if (animationPlayer) {
    animationPlayer->Play(arguments);
  } else {
    // Without characters the animation counts as finished at once, so that whoever waits for its
    // end can go on.
    Call(arguments.onComplete);
  }
}

void DecoratingScene::StopCharacterAnimation() {
  if (!animationPlayer) return;
  animationPlayer->Stop();
  animationPlayer->HideAvatars();
}

void DecoratingScene::SetCharacterAlpha(float alpha) {
  if (!roomSceneRender) return;
  if (roomScreen) roomScreen->SetSpeachBubbleAlpha(alpha);
  roomSceneRender->SetAlpha(alpha);
}

void DecoratingScene::SetCharacterAnimationAlpha(float alpha) {
  if (!roomSceneRender) return;
  // Unlike SetAlpha, this leaves a running fade going, because it changes the other factor.
  roomSceneRender->SetAnimationAlpha(alpha);
  if (roomScreen) roomScreen->SetSpeachBubbleAlpha(alpha);
}

void DecoratingScene::AnimateCharacterAlphaTo(float alpha) {
  if (roomSceneRender) roomSceneRender->AnimateAlphaTo(alpha, characterFadeSeconds, roomScreen);
}

Vec3 DecoratingScene::CharacterBubblePosition(const CharacterAvatar* avatar) const {
  if (!avatar || !characterScene) return Vec3(0);
  const Vec2 pixel = characterScene->WorldToScreenPoint(avatar->bubblePosition());
  // The texture is as large as the picture but counts up from the bottom, so the height is taken
  // off: with a height of 1500, pixel y 1200 is -300 in layout space.
  return PSDToWorldPoint(pixel - Vec2(0, config.height));
}

void DecoratingScene::DestroyCharacterScene() {
  // The overlay goes at once, so that it is not drawn again this frame.
  if (roomSceneRender) {
    roomSceneRender->gameObject().SetActive(false);
    Destroy(roomSceneRender->gameObject());
  }
  if (characterScene) Destroy(characterScene->gameObject());
  // Cleared so that later calls about the overlay or the character space find nothing and return
  // early.
  roomSceneRender = nullptr;
  characterScene = nullptr;
}

GraphicsSceneConfig DecoratingScene::CreateConfig() const {
  GraphicsSceneConfig layout;
  layout.width = config.width;
  layout.height = config.height;
  for (const auto* view : offsetTransform->GetComponentsInChildren<VisualObjectBehaviour>()) {
    // The copy is initialised without a room accessor, since a layout describes the room and not
    // what the player owns.
    layout.objects.emplace_back(view->visualObject).Init(nullptr);
  }
  return layout;
}

void DecoratingScene::CreateSceneBehaviours(GraphicsSceneConfig layout) {
  DestroyAllObjectBehaviours();
  // The layout was taken by value, so even the scene's own config may be passed in.
  config = std::move(layout);
  if (!rootTransform) rootTransform = gameObject().AddChild("root");
  if (!offsetTransform) offsetTransform = rootTransform->AddChild("offset");
  for (const auto& layoutObject : config.objects) {
    VisualObjectBehaviour& view = CreateVisualObjectBehaviour(layoutObject);
    // Scenery without variations gets a view too but stays off the list, and with it out of
    // progress and groups.
    if (view.isPlayerControlledObject()) visualObjectBehaviours.emplace_back(view);
  }
}

VisualObjectBehaviour& DecoratingScene::CreateVisualObjectBehaviour(
    const GraphicsSceneConfig::VisualObject& layoutObject) {
  auto& view = offsetTransform->AddChild(layoutObject.name).AddComponent<VisualObjectBehaviour>();
  view.Init(layoutObject);
  return view;
}

void DecoratingScene::DestroyAllObjectBehaviours() {
  // Views are collected first and destroyed afterwards, so the children are not changed while they
  // are being walked. A listed view is usually also a child, hence the search for duplicates.
  std::vector<VisualObjectBehaviour*> views;
  for (VisualObjectBehaviour* listed : visualObjectBehaviours) {
    if (listed) views.push_back(listed);
  }
  if (offsetTransform) {
    for (const GameObject& child : offsetTransform->children()) {
      auto* view = child.GetComponent<VisualObjectBehaviour>();
      if (!view) return;
      if (std::ranges::find(views, view) == views.end()) views.push_back(view);
    }
  }
  for (VisualObjectBehaviour* view : views) view->DestroySelf();
  visualObjectBehaviours.clear();
}

void DecoratingScene::ShowAll() {
  for (VisualObjectBehaviour* view : visualObjectBehaviours) {
    // An object with fewer looks than the usual count may draw an index that names none, and is
    // then hidden.
    view->ShowVariationBehaviour(random::Range(0, usualVariationCount));
  }
}

void DecoratingScene::ShowGroup(int groupIndex) {
  for (VisualObjectBehaviour* view : visualObjectBehaviours) {
    // Index -1 names no variation, which hides the objects of the other groups.
    view->ShowVariationBehaviour(view->visualObject.sceneObjectInfo.groupIndex == groupIndex ? 0 : -1);
  }
}

}  // namespace rivetta
