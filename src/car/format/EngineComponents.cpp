// The engine's components as a scene file gives them.
#include <algorithm>
#include <cstdint>
#include <optional>

#include "car/format/ComponentKind.h"
#include "car/format/SceneLinks.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/lighting/Light.h"

namespace rivetta {
namespace {

// Leaves out fields that still hold their default, so what is missing in the written JSON has to
// read back as that same default. WriteBoxCollider doesn't use it, because the defaults there
// depend on the object.
constexpr WriteOptions withoutDefaults{.omitDefaults = true};

// Meshes

struct RendererFields {
  // Kept as raw JSON, since a mesh is looked up by name with MeshNamed, and null has to stay
  // distinct from a name.
  Json mesh;
  // Empty when the entry has no materials, in which case the renderer keeps those it already has.
  std::optional<std::vector<MaterialPtr>> materials;
  RIVETTA_FIELDS(mesh, materials)
};

// The object may have a renderer from the model already, so the entry only changes what it names:
// without a mesh or materials, the present ones stay. An object that ends up without a mesh is
// refused.
void AddMeshRenderer(GameObject& object, const Json& json, const ReadContext& at) {
  RendererFields fields;
  ReadValue(json, fields, at);
  auto& renderer = object.GetOrAddComponent<MeshRenderer>();
  if (!fields.mesh.isNull()) renderer.mesh = SceneLinks::current().MeshNamed(fields.mesh, at.Member("mesh"));
  if (!renderer.mesh) at.Fail("it needs a mesh");

  std::vector<MaterialPtr> materials = fields.materials.value_or(renderer.sharedMaterials());
  // An empty list becomes one null slot, and each null slot then gets plain white. So [null,
  // "paint"] turns into white and paint, and [] into a single white. Null slots of one renderer
  // share the same white material.
  if (materials.empty()) materials.emplace_back();
  std::ranges::replace(materials, MaterialPtr(), Material::Solid(colors::white));
  renderer.SetSharedMaterials(std::move(materials));
}

// Gives only what differs from the object's node in the model. A renderer just as modelled leaves
// the result null, and WriteEntry then writes no key for it. An object without a node has nothing
// to compare with, so its mesh and materials are both written.
Json WriteMeshRenderer(const GameObject& object) {
  const auto* renderer = object.GetComponent<MeshRenderer>();
  if (!renderer) return {};
  const Model::Node* node = SceneLinks::current().NodeOf(object);
  Json fields;
  if (!node || node->mesh != renderer->mesh)
    fields.Set("mesh", SceneLinks::current().NameOf(*renderer->mesh));
  if (!node || node->materials != renderer->sharedMaterials()) {
    fields.Set("materials", WriteValue(renderer->sharedMaterials(), withoutDefaults));
  }
  return fields;
}

MeshPtr MeshOn(const GameObject& object) {
  const auto* renderer = object.GetComponent<MeshRenderer>();
  return renderer ? renderer->mesh : nullptr;
}

// Colliders

struct MeshColliderFields {
  Json mesh;
  bool enabled = true;
  RIVETTA_FIELDS(mesh, enabled)
};

void AddMeshCollider(GameObject& object, const Json& json, const ReadContext& at) {
  MeshColliderFields fields;
  ReadValue(json, fields, at);
  // Without a mesh of its own, the collider takes the one its object's renderer shows at this
  // moment. The renderer therefore has to be complete before this runs.
  const MeshPtr mesh =
      fields.mesh.isNull() ? MeshOn(object) : SceneLinks::current().MeshNamed(fields.mesh, at.Member("mesh"));
  if (!mesh) at.Fail("it needs a mesh");
  object.AddComponent<MeshCollider>(mesh).SetEnabled(fields.enabled);
}

Json WriteMeshCollider(const GameObject& object) {
  const auto* collider = object.GetComponent<MeshCollider>();
  if (!collider) return {};
  const bool isOwnMesh = collider->mesh() == MeshOn(object);
  // Null stands for the renderer's mesh, which AddMeshCollider falls back on when it reads the
  // record again.
  const Json mesh = isOwnMesh ? Json() : SceneLinks::current().NameOf(*collider->mesh());
  return WriteRecord(MeshColliderFields{mesh, collider->isEnabled()}, withoutDefaults);
}

struct BoxColliderFields {
  Vec3 center{0};
  Vec3 size{1};
  bool enabled = true;
  RIVETTA_FIELDS(center, size, enabled)
};

void AddBoxCollider(GameObject& object, const Json& json, const ReadContext& at) {
  BoxColliderFields fields;
  // The mesh's bounds are put in before reading, so they serve as defaults for each field
  // separately: an entry that gives only a size keeps the center of the mesh. Without a mesh, the
  // defaults give a unit box, from -0.5 to 0.5 on each axis.
  if (const MeshPtr mesh = MeshOn(object)) fields = {mesh->bounds().center(), mesh->bounds().size()};
  ReadValue(json, fields, at);
  const Bounds box{fields.center - fields.size / 2.0f, fields.center + fields.size / 2.0f};
  object.AddComponent<BoxCollider>(box).SetEnabled(fields.enabled);
}

Json WriteBoxCollider(const GameObject& object) {
  const auto* collider = object.GetComponent<BoxCollider>();
  if (!collider) return {};
  // Every field is written, even one equal to the struct's default. Were a size of 1 left out, an
  // object with a mesh would read back the size of that mesh instead.
  return WriteRecord(BoxColliderFields{collider->box.center(), collider->box.size(), collider->isEnabled()});
}

// The rest, which the bake leaves alone. Their records refer straight to the component's fields.

struct CameraFields {
  // A plain value, unlike its neighbours, because the camera changes it through SetEnabled.
  // AddSceneCamera fills it before reading and hands it back afterwards.
  bool enabled;
  float &fieldOfView, &nearClipPlane, &farClipPlane, &depth;
  std::uint32_t& cullingMask;
  Color& backgroundColor;
  bool& smoothsEdges;
  Vec2& lensShift;
  RIVETTA_FIELDS(enabled, fieldOfView, nearClipPlane, farClipPlane, depth, cullingMask, backgroundColor,
                 smoothsEdges, lensShift)
};

// Sets the defaults of a scene's camera on the component first, then binds the record to the same
// fields, so that the entry writes over them. Setting them after ReadValue would undo what the
// file says.
void AddSceneCamera(GameObject& object, const Json& json, const ReadContext& at) {
  constexpr int carLayer = 8;
  constexpr float beneathInterface = -10;
  auto& camera = object.GetOrAddComponent<Camera>();
  camera.orthographic = false;
  camera.depth = beneathInterface;
  // A mask has one bit for each layer: 1u << 8 is 256, so the camera draws layer 8 alone unless
  // the entry gives another mask.
  camera.cullingMask = 1u << carLayer;
  camera.smoothsEdges = true;
  CameraFields fields{camera.isEnabled(),     camera.fieldOfView,  camera.nearClipPlane,
                      camera.farClipPlane,    camera.depth,        camera.cullingMask,
                      camera.backgroundColor, camera.smoothsEdges, camera.lensShift};
  ReadValue(json, fields, at);
  camera.SetEnabled(fields.enabled);
}

struct LightFields {
  LightType& type;
  Color& color;
  float &intensity, &range;
  RIVETTA_FIELDS(type, color, intensity, range)
};

void AddLight(GameObject& object, const Json& json, const ReadContext& at) {
  auto& light = object.AddComponent<Light>();
  // The record holds references, so ReadValue writes straight into the new light, and fields that
  // the entry omits keep the component's own defaults.
  LightFields fields{light.type, light.color, light.intensity, light.range};
  ReadValue(json, fields, at);
}

struct RigidBodyFields {
  bool& useGravity;
  float &mass, &maxAngularSpeed, &restingHeight, &bounciness;
  RIVETTA_FIELDS(useGravity, mass, maxAngularSpeed, restingHeight, bounciness)
};

void AddRigidBody(GameObject& object, const Json& json, const ReadContext& at) {
  auto& body = object.AddComponent<RigidBody>();
  RigidBodyFields fields{body.useGravity, body.mass, body.maxAngularSpeed, body.restingHeight,
                         body.bounciness};
  ReadValue(json, fields, at);
}

struct ParticleFields {
  std::string effect;
  RIVETTA_FIELDS(effect)
};

void AddParticleSystem(GameObject& object, const Json& json, const ReadContext& at) {
  ParticleFields fields;
  ReadValue(json, fields, at);
  // An effect is named relative to the place where effects are kept. A leading slash, or two dots
  // in a row anywhere in the name, is refused before the name reaches AddParticles.
  if (fields.effect.starts_with('/') || fields.effect.find("..") != std::string::npos) {
    at.Member("effect").Fail("no such effect");
  }
  AddParticles(object, fields.effect);
}

struct ClipFields {
  std::string clip;  // all of them when empty
  bool loops = false;
  RIVETTA_FIELDS(clip, loops)
};

// Takes the tracks that move the object or something below it.
void AddClipPlayer(GameObject& object, const Json& json, const ReadContext& at) {
  ClipFields fields;
  ReadValue(json, fields, at);
  const SceneLinks& links = SceneLinks::current();
  // Tracks have paths without the leading slash, so "/body/door" becomes "body/door" here. The
  // root's "/" becomes empty, and its empty prefix then fits every track.
  const std::string path = links.index.FullName(object).substr(1);
  const std::string prefix = path.empty() ? path : path + '/';

  AnimationClip own{.name = fields.clip, .length = 0, .loops = fields.loops};
  for (const AnimationClip& clip : links.file.model.clips) {
    if (!fields.clip.empty() && clip.name != fields.clip) continue;
    for (AnimationClip::Track track : clip.tracks) {
      // The slash at the end of the prefix keeps "body/doorstep" from passing as something below
      // "body/door".
      if (track.path != path && !track.path.starts_with(prefix)) continue;
      // Makes the path relative to this object: "body/door/handle" becomes "handle". The object's
      // own path is one character shorter than the prefix, and erase stops at its end, which
      // leaves it empty. The track is a copy, so the model's clip stays as it was.
      track.path.erase(0, prefix.size());
      own.tracks.push_back(std::move(track));
      // With no clip name given, the tracks of several clips end up in one, which lasts as long as
      // the longest clip that gave a track.
      own.length = std::max(own.length, clip.length);
    }
  }
  if (own.tracks.empty()) at.Fail("the model has no such animation for this object");
  object.AddComponent<ClipPlayer>(std::move(own));
}

// A kind without a writer can't be read back from its component, so WriteEntry copies its record
// from the entry the object was built from. The colliders look at the renderer's mesh when they
// are added, hence the renderer's row stands before theirs.
constexpr ComponentKind engineComponents[] = {
    {.name = "MeshRenderer", .add = AddMeshRenderer, .write = WriteMeshRenderer},
    {.name = "MeshCollider", .add = AddMeshCollider, .write = WriteMeshCollider},
    {.name = "BoxCollider", .add = AddBoxCollider, .write = WriteBoxCollider},
    {.name = "Camera", .add = AddSceneCamera},
    {.name = "Light", .add = AddLight},
    {.name = "RigidBody", .add = AddRigidBody},
    {.name = "ParticleSystem", .add = AddParticleSystem},
    {.name = "ClipPlayer", .add = AddClipPlayer},
};

}  // namespace

std::span<const ComponentKind> EngineComponents() { return engineComponents; }

}  // namespace rivetta
