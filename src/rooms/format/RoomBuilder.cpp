/*
 * Turns a loaded room into objects under one root. BuildRoom makes the picture's layers first and,
 * if the room has characters, goes on to AddCharacters, which adds the cast, the lights, the
 * mirror and an overlay among the picture's objects. The overlay comes last because it takes its
 * camera and texture from the mirror and its list of characters from the cast. BuildRoomSetup
 * serves AddMirror, which destroys the set-up once the mirror has been initialised from it.
 */
#include "rooms/format/RoomBuilder.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/lighting/Light.h"
#include "engine/scene/GameObject.h"
#include "rooms/authoring/DecoratingScene3DSetup.h"
#include "rooms/characters/CharacterAnimationPlayer.h"
#include "rooms/characters/CharacterAvatar.h"
#include "rooms/mirror/RoomCharacterScene.h"
#include "rooms/mirror/RoomSceneRenderObject.h"
#include "rooms/scene/RoomSorting.h"
#include "rooms/scene/VisualObjectBehaviour.h"

namespace rivetta {
namespace {

constexpr const char* idleClip = "idle";
constexpr float clipFadeSeconds = 0.25f;
constexpr float popInSeconds = 0.35f;
constexpr float shadowSpacing = 0.005f;
constexpr Color shadowColor = Color::Hex(0x2a1408, 0.65f);

RenderTexturePtr PictureSizedTexture(const GraphicsSceneConfig& layout) {
  return std::make_shared<RenderTexture>(RenderTextureDescriptor{layout.width, layout.height, true});
}

// Gives each clip but idle a flag of its own name, which is what an animation part raises through
// CharacterAvatar::SetProperty.
Animator& AddClips(GameObject& body, const Model& model) {
  auto& animator = body.AddComponent<Animator>();
  // Takes the clip by value, so that looping is set on a copy and the model's own clip stays as it
  // was.
  const auto addLooping = [&](AnimationClip clip) {
    clip.loops = true;
    animator.AddState(std::move(clip));
  };
  if (const AnimationClip* idle = model.FindClip(idleClip)) addLooping(*idle);
  for (const AnimationClip& clip : model.clips) {
    if (clip.name == idleClip) continue;
    addLooping(clip);
    Animator::Transition transition;
    transition.to = transition.flag = clip.name;
    transition.fadeSeconds = clipFadeSeconds;
    animator.AddTransition(transition);
    // Turns the transition round for the way back. For a clip "wave" the first one leads to "wave"
    // on the flag "wave"; this one leads from "wave" to "idle" when that flag is false.
    transition.from = std::exchange(transition.to, idleClip);
    transition.flagValue = false;
    animator.AddTransition(transition);
  }
  return animator;
}

GameObject& AddBlobShadow(GameObject& character, float size) {
  const MaterialPtr material = Material::Unlit(Texture::Find("rooms/shadow"));
  material->SetColor(shadowColor);
  // Or the furniture behind it would count as being in front.
  material->state.writesDepth = true;

  GameObject& shadow = character.AddChild("Shadow");
  // Lays the quad flat on the floor. Its height comes from CharacterAvatar::LateUpdate, which sets
  // it anew in each frame.
  shadow.SetLocalRotation(Euler(90, 0, 0));
  shadow.SetLocalScale(Vec3(size));
  shadow.AddComponent<MeshRenderer>(Mesh::Quad(), material);
  return shadow;
}

CharacterAvatar& AddAvatar(GameObject& space, const RoomFile::Character& character, const Model& model) {
  for (const MaterialPtr& material : model.materials) material->SetFloat("_IgnoreFog", 1);

  GameObject& object = space.AddChild(character.name);
  // The character starts hidden, and its animations do not advance until it is shown.
  object.SetActive(false);
  // The model has a child of its own for the animator. The shadow and the look target hang on the
  // outer object beside it, which is also the one that is placed and scaled.
  GameObject& body = object.AddChild("Body");
  model.BuildUnder(body);

  auto& avatar = object.AddComponent<CharacterAvatar>();
  avatar.SetPosition(character.position);
  avatar.SetRotation(character.rotationEuler);
  avatar.animator = AddClips(body, model);
  avatar.idleState = idleClip;
  avatar.shadowTransform = AddBlobShadow(object, character.shadowSize);
  // Searched for under the body, so it can only be a node of the model. Without one the avatar
  // takes its own position for the head's and does not turn it.
  avatar.headBone = body.FindDescendant(character.headBone);
  avatar.headLookAt = object.AddChild("LookTarget");
  avatar.maxHeadAngleDeg = character.maxHeadAngleDeg;
  avatar.maxHorizontalHeadAngleDeg = character.maxHorizontalHeadAngleDeg;
  avatar.popInDuration = popInSeconds;
  avatar.popInCurve = Curve::BackOut();
  // Has to be set, because the default is zero like that of the start scale, and the pop-in would
  // end with nothing to see.
  avatar.endScale = Vec3(1);
  return avatar;
}

CharacterAnimationPlayer& AddCast(GameObject& space, const LoadedRoom& room) {
  auto& player = space.AddComponent<CharacterAnimationPlayer>();
  // The loaded models lie in the same order as the characters in the file, so one index serves
  // both.
  for (size_t i = 0; i < room.file.characters.size(); ++i) {
    CharacterAvatar& avatar = AddAvatar(space, room.file.characters[i], room.characterModels[i]);
    avatar.roomName = room.file.name;
    // Shadows at one height would flicker where they overlap.
    avatar.shadowy += shadowSpacing * static_cast<float>(i);
    // Follows the order of the heights: the third character's shadow lies at 0.001 + 2 * 0.005 =
    // 0.011 and has order 3.
    avatar.shadowTransform->GetComponent<MeshRenderer>()->SetSortingOrder(static_cast<int>(i) + 1);
    player.avatars.emplace_back(avatar);
  }
  for (const RoomFile::Marker& marker : room.file.markers) {
    GameObject& object = space.AddChild(marker.name);
    object.SetPosition(marker.position);
    object.AddComponent<CharacterSceneMarker>();
    player.markers.emplace_back(object);
  }
  return player;
}

void AddSunlight(GameObject& space, const RoomFile::Sunlight& sunlight) {
  GameObject& object = space.AddChild("Light");
  object.SetRotation(LookRotation(sunlight.direction));
  auto& light = object.AddComponent<Light>();
  light.color = sunlight.color;
  light.intensity = sunlight.intensity;
}

RoomCharacterScene& AddMirror(GameObject& space, DecoratingScene& scene, const LoadedRoom& room) {
  auto& mirror = space.AddComponent<RoomCharacterScene>();
  mirror.layer = roomSorting::characterObjectLayer;
  mirror.geoSortingLayer = roomSorting::mirroredGeometry;
  mirror.geoMaterial = Material::Stencil(StencilMode::Write, 0);
  mirror.geoMaterial->state.writesDepth = true;
  // Sprites draw nothing of their own: where the stencil matches they erase what is in the
  // picture. Depth is not tested, so the stencil alone decides where.
  mirror.spriteMaterial = Material::Stencil(StencilMode::Equal, 0);
  mirror.spriteMaterial->state.blend = BlendMode::Erase;
  mirror.spriteMaterial->state.testsDepth = false;

  const DecoratingScene3DSetup& setup = BuildRoomSetup(space, room);
  mirror.Init(setup, scene, PictureSizedTexture(scene.config));
  // The set-up was needed for Init alone. Nothing may use `setup` after this.
  Destroy(setup.gameObject());
  return mirror;
}

void AddCharacters(DecoratingScene& scene, const LoadedRoom& room) {
  GameObject& space = scene.gameObject().AddChild("CharacterScene");
  scene.animationPlayer = AddCast(space, room);
  for (const RoomFile::Sunlight& sunlight : room.file.lights) AddSunlight(space, sunlight);
  scene.characterScene = AddMirror(space, scene, room);

  auto& overlay = scene.offsetTransform->AddChild("Characters").AddComponent<RoomSceneRenderObject>();
  overlay.SetSorting(roomSorting::characterOverlay);
  // The overlay shows the texture that the mirror's camera draws into, so the mirror must exist by
  // now.
  overlay.camera = scene.characterScene->worldCamera;
  overlay.textureMaterial = Material::Unlit(overlay.camera->targetTexture);
  for (const CharacterAvatar* avatar : scene.animationPlayer->avatars)
    overlay.characters.emplace_back(avatar->gameObject());
  scene.roomSceneRender = overlay;
}

}  // namespace

DecoratingScene& BuildRoom(GameObject& root, const LoadedRoom& room) {
  root.name = room.file.name;
  auto& scene = root.AddComponent<DecoratingScene>();
  scene.backgroundColor = room.file.backgroundColor;
  scene.groupDefinitions = room.file.groupDefinitions;
  scene.CreateSceneBehaviours(room.file.config);
  // AddCharacters needs the room's set-up. RoomFile::Parse refuses a file that has characters but
  // no set-up, so none is checked for here.
  if (!room.file.characters.empty()) AddCharacters(scene, room);
  for (VisualObjectBehaviour* view : scene.visualObjectBehaviours) view->Hide();
  return scene;
}

DecoratingScene3DSetup& BuildRoomSetup(GameObject& parent, const LoadedRoom& room) {
  GameObject& object = parent.AddChild("Setup");
  // Hidden before the model is built under it, so its geometry does not appear in the room.
  object.SetActive(false);
  room.setupModel->BuildUnder(object);
  auto& setup = object.AddComponent<DecoratingScene3DSetup>();

  // The set-up's model must contain a main camera.
  Camera& camera = *setup.FindMainCamera();
  camera.targetTexture = PictureSizedTexture(room.file.config);
  // Keeps the sensor's width and fits its height to the picture: at 4:3 a width of 36 gives a
  // height of 27. The texture is assigned first, so that the aspect is that of the picture.
  camera.sensorSize.y = camera.sensorSize.x / camera.aspect();
  camera.lensShift = room.file.setup->lensShift;
  // Comes last, as the camera must have its final texture, sensor and shift by then.
  setup.Init();
  return setup;
}

}  // namespace rivetta
