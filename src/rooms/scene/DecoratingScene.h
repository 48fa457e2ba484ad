// The root of a loaded room. It fits the picture to the camera, zooms, and answers what the decorating screen
// asks about progress, groups and characters. Its object's name is the room's key in the save and the
// scripts.
//
// Beneath it, "root" carries the zoom and the parallax, and "offset" is layout space and holds the objects.
// A room need not have characters: everything about them then does nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "rooms/layout/GraphicsSceneConfig.h"

namespace rivetta {

class Camera;
class CharacterAnimationPlayer;
class CharacterAvatar;
class DecorateRoomScreen;
class RoomCharacterScene;
class RoomSceneRenderObject;
class VisualObjectBehaviour;
struct AnimationSequence;
struct ChangeAnimationArguments;

class DecoratingScene : public Component {
 public:
  struct GroupDefinition {
    struct AnimationDef {
      std::string groupName;
      std::string animationName;
      RIVETTA_FIELDS(groupName, animationName)
    };

    int groupIndex = 0;
    std::string title;
    std::vector<std::string> toSayAfterGroupCompletes;
    AnimationDef playAfterFinish;
    RIVETTA_FIELDS(groupIndex, title, toSayAfterGroupCompletes, playAfterFinish)
  };

  struct RoomProgressState {
    int completed = 0;
    int total = 0;

    bool isPassed() const { return completed >= total; }
    float progress() const { return Progress(0); }
    float Progress(int removeCompleted) const {
      return InverseLerp(0, static_cast<float>(total), static_cast<float>(completed - removeCompleted));
    }
  };

  enum class ImagesFolderName { Folder_2048, Folder_1024 };

  static constexpr float characterFadeSeconds = 0.25f;

  GraphicsSceneConfig config;
  std::vector<GroupDefinition> groupDefinitions;
  Color backgroundColor = colors::black;
  // Only those that the player can buy.
  std::vector<Handle<VisualObjectBehaviour>> visualObjectBehaviours;
  Handle<GameObject> rootTransform, offsetTransform;
  Handle<RoomCharacterScene> characterScene;
  Handle<CharacterAnimationPlayer> animationPlayer;
  Handle<RoomSceneRenderObject> roomSceneRender;
  Handle<DecorateRoomScreen> roomScreen;
  // What the room was made from. The game reads none of these.
  std::vector<Handle<VisualObjectBehaviour>> activeBehaviours;
  std::string sceneFolder, hierarchyJSONFile, hitboxJSONFile, metadataJSONFile, handlesJSONFile,
      dashLineJSONFile;
  bool shouldCreateCharacterScene = false;
  ImagesFolderName imagesFolder = ImagesFolderName::Folder_2048;
  bool showCollisions = false;
  // Stepped every frame before the zoom. Nothing in the game fills it.
  Routine characterAnimationEnum;

  // Once after each load, before anything below but the authoring operations.
  void Init(Camera& mainCamera, float additionalMargin, DecorateRoomScreen* screen);
  void InitRuntimeData();

  // Progress

  const std::string& roomName() const;
  std::shared_ptr<RoomsBackend::RoomAccessor> roomBackend() const;
  RoomProgressState GetRoomProgressState() const;
  int ownedItemsCount() const;
  bool IsAllElementsPickedUpInGroup(int index) const;
  // These three are null when there is none.
  const GroupDefinition* GetGroupForIndex(int index) const;
  const GroupDefinition* CurrentGroup() const;
  VisualObjectBehaviour* GetBehaviour(std::string_view lowerCaseName) const;

  // Placement

  Vec3 PSDToWorldPoint(Vec2 point) const;
  Vec3 WorldToPSDPoint(Vec2 point) const;
  GameObject& psdTransformationTransform() const { return *offsetTransform; }
  Vec3 psdTransformationScale() const;
  Vec3 rootTransformScale() const;
  void SetRootTransformScale(Vec3 scale);
  // Covers the camera's view with the picture, less its margins and `additionalMargin` on every side.
  void ScaleToFitInCamera(const Camera& mainCamera, float additionalMargin);

  Vec3 rootTransformOffset() const { return rootTransformOffset_; }
  void SetRootTransformOffset(Vec3 offset);
  Vec3 rootTransformOffsetAcceleration() const { return rootTransformOffsetAcceleration_; }
  void SetRootTransformOffsetAcceleration(Vec3 offset);

  void ZoomIn(const VisualObjectBehaviour& object);
  void ZoomOut();
  void ResetZoomIn();

  // Characters

  bool isCharacterAvailable() const { return animationPlayer != nullptr; }
  const AnimationSequence* runningAnimation() const;
  std::vector<const AnimationSequence*> GetAvailableSequences() const;
  ChangeAnimationArguments AnimationForVisualBehaviour(const VisualObjectBehaviour* behaviour) const;
  void PlayCharacterAnimation(const ChangeAnimationArguments& arguments);
  void StopCharacterAnimation();
  void SetCharacterAlpha(float alpha);
  void SetCharacterAnimationAlpha(float alpha);
  void AnimateCharacterAlphaTo(float alpha);
  Vec3 CharacterBubblePosition(const CharacterAvatar* avatar) const;
  void DestroyCharacterScene();

  // Authoring

  GraphicsSceneConfig CreateConfig() const;
  void CreateSceneBehaviours(GraphicsSceneConfig layout);
  VisualObjectBehaviour& CreateVisualObjectBehaviour(const GraphicsSceneConfig::VisualObject& layoutObject);
  // Destroys nothing when "offset" also holds something that is no view.
  void DestroyAllObjectBehaviours();
  void ShowAll();
  void ShowGroup(int groupIndex);

 private:
  void Update() override {
    characterAnimationEnum.StepOrClear();
    animationEnum.StepOrClear();
  }

  void SetRootTransform();
  Routine DoZoom(Vec3 endScale, Vec3 endOffset, float duration, Curve curve);

  Vec3 rootTransformOffset_{0};
  Vec3 rootTransformOffsetAcceleration_{0};
  Routine animationEnum;
};

}  // namespace rivetta
