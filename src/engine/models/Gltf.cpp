/*
 * Turns a glTF file held in memory into a Model. `ReadGltf` parses the bytes into a GltfData, and
 * a GltfReader that is used once walks the result. The order of its steps matters: nodes look up
 * materials and meshes by index, so those are read first, and clips come last because they name
 * what they move by the paths that `ReadNode` records. Positions, normals, rotations and clip
 * values are mirrored in z on the way. Failed checks end in `GltfData::Fail`, which throws, so a
 * caller gets a whole model or none.
 */
#include "engine/models/Gltf.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

#include "engine/models/GltfData.h"

namespace rivetta {
namespace {

// Roots have depth 0. The limit bounds the recursion of `ReadNode`, and so that of whatever later
// walks the tree.
constexpr int deepestNode = 64;
constexpr Vec4 mirrorVector{1, 1, -1, 1};
// Mirroring z reverses turns about x and y but keeps those about z, so a quaternion's x and y
// change sign.
constexpr Vec4 mirrorRotation{-1, -1, 1, 1};

// As many of the numbers as there are, over `vector`.
Vec4 Overlay(Vec4 vector, const std::vector<double>& numbers) {
  // An empty or short list leaves the rest of the defaults: a translation of three numbers keeps w
  // as it was.
  for (int i = 0; i < std::min<int>(4, std::ssize(numbers)); ++i) vector[i] = static_cast<float>(numbers[i]);
  return vector;
}

// Applies the sRGB curve, linear near black and a power above: 0.5 becomes about 0.735. Alpha is
// not a colour and stays linear.
Color Displayed(Vec4 linear) {
  const auto encode = [](float c) {
    return c <= 0.0031308f ? 12.92f * c : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f;
  };
  return {encode(linear.r), encode(linear.g), encode(linear.b), linear.a};
}

Json ToJson(const tinygltf::Value& value) {
  if (value.IsBool()) return value.Get<bool>();
  if (value.IsInt()) return value.Get<int>();
  if (value.IsReal()) return value.Get<double>();
  if (value.IsString()) return value.Get<std::string>();
  if (value.IsArray()) {
    Json::Array elements;
    for (const auto& element : value.Get<tinygltf::Value::Array>()) elements.push_back(ToJson(element));
    return elements;
  }
  // Null and binary values end up as a default Json.
  if (!value.IsObject()) return {};
  Json::Object members;  // the keys come sorted and once each
  for (const auto& [key, member] : value.Get<tinygltf::Value::Object>())
    members.emplace_back(key, ToJson(member));
  return members;
}

// Sets the node's transform from separate parts or from a matrix, which replaces all three parts
// when the file gives one. Mirroring comes last, so it treats both forms alike.
void Place(Model::Node& node, const tinygltf::Node& source) {
  Vec4 position = Overlay(Vec4(0), source.translation);
  Vec4 rotation = Overlay({0, 0, 0, 1}, source.rotation);
  node.scale = Overlay(Vec4(1), source.scale);
  if (source.matrix.size() == 16) {
    const Mat4 matrix(glm::make_mat4(source.matrix.data()));
    position = matrix[3];
    // Lengths lose the sign of a mirroring matrix, so the determinant's sign goes to x. It has to
    // be x, because the rotation below is built from the z and y axes alone and takes x from them.
    node.scale = {glm::length(matrix[0]) * Sign(glm::determinant(matrix)), glm::length(matrix[1]),
                  glm::length(matrix[2])};
    const Quat turn = LookRotation(matrix[2], matrix[1]);
    rotation = {turn.x, turn.y, turn.z, turn.w};
  }
  node.position = position * mirrorVector;
  rotation *= mirrorRotation;
  node.rotation = glm::normalize(Quat(rotation.w, Vec3(rotation)));
}

// One component of a sampler's values. A spline has three values a key: in-slope, value and out-slope.
Curve ToCurve(const std::vector<Vec4>& times, const std::vector<Vec4>& values, int component,
              std::string_view interpolation) {
  std::vector<Curve::Key> keys;
  for (size_t i = 0; i < times.size(); ++i) {
    const float time = times[i].x;
    if (interpolation == "CUBICSPLINE") {
      // Key i has its three values from 3 * i on: for key 2 they are 6, 7 and 8, with the value
      // itself in the middle.
      keys.push_back(
          {time, values[3 * i + 1][component], values[3 * i][component], values[3 * i + 2][component]});
      continue;
    }
    Curve::Key key{time, values[i][component]};
    if (i > 0 && interpolation == "STEP") {
      // Holds the old value until just before the new key: with 5 at 1 s and 7 at 2 s, an extra
      // key puts 5 at 1.999 s.
      keys.push_back({Lerp(keys.back().time, time, 0.999f), keys.back().value});
    } else if (i > 0 && time > keys.back().time) {
      // Both ends of a segment get the slope of the straight line between them: from 2 at 1 s to 5
      // at 2.5 s it is 2. The test on time avoids a division by zero when two keys share a time.
      key.inSlope = keys.back().outSlope = (key.value - keys.back().value) / (time - keys.back().time);
    }
    keys.push_back(key);
  }
  return Curve(std::move(keys));
}

// A rotation is the same as its negative; blending must be between the nearer of the two.
void TakeShortestTurns(std::vector<Vec4>& rotations) {
  // Runs forwards, since each rotation is compared with a predecessor whose sign is already
  // settled.
  for (size_t i = 1; i < rotations.size(); ++i)
    rotations[i] *= Sign(glm::dot(rotations[i - 1], rotations[i]));
}

// Keeps references to the GltfData and its file, which must outlive it.
class GltfReader {
 public:
  explicit GltfReader(const GltfData& data) : data(data), file(data.file) {}

  // Callable on an rvalue only, since it moves the finished model out and leaves the reader spent.
  Model Read() && {
    CheckPictureSizes();
    for (const tinygltf::Material& material : file.materials)
      model.materials.push_back(ReadMaterial(material));
    for (const tinygltf::Mesh& mesh : file.meshes) meshes.push_back(ReadMesh(mesh));
    // The default scene is negative when the file names none; the first is taken then. A file
    // without scenes fails here.
    for (const int root : data.At(file.scenes, std::max(file.defaultScene, 0), "scene").nodes) {
      model.roots.push_back(ReadNode(root, "", 0));
    }
    for (const tinygltf::Animation& animation : file.animations) model.clips.push_back(ReadClip(animation));
    return std::move(model);
  }

 private:
  // Each texture decodes a picture of its own, and keeps it.
  void CheckPictureSizes() const {
    // Counts by texture, not by image, so two textures of one image count twice. The sum is
    // 64-bit, as is each product, so large sizes do not overflow an int. A picture whose size
    // cannot be told adds nothing here.
    int64_t pixels = 0;
    for (const tinygltf::Texture& texture : file.textures) {
      const std::vector<unsigned char>& bytes = data.ImageBytes(texture.source);
      if (const std::optional<PixelRect> size = Bitmap::SizeOf(bytes))
        pixels += int64_t{size->width} * size->height;
    }
    if (pixels > Bitmap::largestTotalPixels) {
      // Four bytes a pixel: 2048 by 2048 pixels come to 16 MB.
      data.Fail(fmt::format("its pictures would take {} MB once decoded, more than {} MB",
                            pixels * 4 / 1'000'000, Bitmap::largestTotalMegabytes));
    }
  }

  TexturePtr ReadTexture(int index) {
    if (index < 0) return nullptr;
    // Materials that name the same texture share one object. The reference stays valid until the
    // assignment below, since a map does not move its elements.
    TexturePtr& texture = textures[index];
    if (texture) return texture;
    const tinygltf::Texture& source = data.At(file.textures, index, "texture");
    std::optional<Bitmap> bitmap = Bitmap::Decode(data.ImageBytes(source.source));
    if (!bitmap) data.Fail("image " + std::to_string(source.source) + " cannot be read");
    // A texture without a sampler repeats; otherwise the horizontal wrap mode alone decides.
    const bool repeats = source.sampler < 0 || data.At(file.samplers, source.sampler, "sampler").wrapS !=
                                                   TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE;
    return texture = Texture::FromBitmap(*std::move(bitmap), {.repeats = repeats});
  }

  MaterialPtr ReadMaterial(const tinygltf::Material& source) {
    const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
    const bool isUnlit = source.extensions.contains("KHR_materials_unlit");
    const MaterialPtr material = Material::Solid(Displayed(Overlay(Vec4(1), surface.baseColorFactor)),
                                                 isUnlit ? Material::spriteShader : "Lit");
    material->name = source.name;
    material->SetMainTexture(ReadTexture(surface.baseColorTexture.index));
    material->SetTexture("_AO", ReadTexture(source.occlusionTexture.index));
    material->SetFloat("_Metallic", static_cast<float>(surface.metallicFactor));
    // Smoothness is the opposite of roughness: 0.25 rough is 0.75 smooth.
    material->SetFloat("_Smoothness", 1 - static_cast<float>(surface.roughnessFactor));
    material->SetColor("_EmissionColor", Displayed(Overlay(Vec4(0), source.emissiveFactor)));
    if (source.doubleSided) material->state.cull = CullMode::Off;
    // Masked materials become transparent too, not just blended ones.
    if (source.alphaMode != "OPAQUE") material->MakeTransparent();
    return material;
  }

  // Adds a primitive's attribute to `list`, at the place of its first vertex.
  template <class T>
  void Append(std::vector<T>& list, size_t firstVertex, const tinygltf::Primitive& primitive,
              const char* attribute, auto convert) {
    const auto found = primitive.attributes.find(attribute);
    if (found == primitive.attributes.end()) return;
    // Fills the places of earlier primitives that lacked this attribute, so that the lists stay in
    // step. If the first has 4 vertices without uv and the second 3 with it, the uv list gets 4
    // zeros and then 3 values.
    list.resize(firstVertex, T{});
    for (const Vec4 element : data.Elements(found->second)) list.push_back(convert(element));
  }

  // Answers corners that index the whole mesh's vertices, whereas the file counts them from the
  // primitive's own first: index 2 becomes 6 when `firstVertex` is 4. Without an index list, the
  // vertices are taken in order.
  std::vector<int> ReadTriangles(const tinygltf::Primitive& primitive, int firstVertex, int vertexCount) {
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES) data.Fail("a mesh is not made of triangles");
    std::vector<int> corners;
    if (primitive.indices < 0) {
      corners.resize(vertexCount);
      std::iota(corners.begin(), corners.end(), firstVertex);
    } else {
      for (const Vec4 element : data.Elements(primitive.indices)) {
        const int index = TruncateToInt(element.x);
        if (index < 0 || index >= vertexCount) data.Fail("a triangle names a missing vertex");
        corners.push_back(firstVertex + index);
      }
    }
    // Mirroring z turns each triangle's winding round, so two corners are swapped to restore it:
    // 0, 1, 2 becomes 0, 2, 1.
    for (size_t i = 0; i + 3 <= corners.size(); i += 3) std::swap(corners[i + 1], corners[i + 2]);
    return corners;
  }

  // Joins the primitives into one vertex list, with a sub-mesh for each. Positions must be
  // appended before the triangles are read, because the vertex count that checks the indices comes
  // from them.
  MeshPtr ReadMesh(const tinygltf::Mesh& source) {
    const auto mirrored = [](Vec4 vector) { return Vec3(vector * mirrorVector); };
    const auto fromBottom = [](Vec4 uv) { return Vec2(uv.x, 1 - uv.y); };
    std::vector<Vec3> vertices, normals;
    std::vector<Vec2> uv, uv1;
    std::vector<Color> colors;
    auto mesh = std::make_shared<Mesh>();
    mesh->name = source.name;
    for (const tinygltf::Primitive& primitive : source.primitives) {
      const int first = static_cast<int>(vertices.size());
      Append(vertices, first, primitive, "POSITION", mirrored);
      Append(normals, first, primitive, "NORMAL", mirrored);
      Append(uv, first, primitive, "TEXCOORD_0", fromBottom);
      Append(uv1, first, primitive, "TEXCOORD_1", fromBottom);
      // Colours given without alpha come out opaque, since `Elements` fills in a fourth component
      // of 1.
      Append(colors, first, primitive, "COLOR_0", Displayed);
      mesh->SetTriangles(ReadTriangles(primitive, first, static_cast<int>(vertices.size()) - first),
                         mesh->subMeshCount());
    }
    mesh->SetVertices(vertices);
    mesh->SetNormals(normals);
    mesh->SetUv(uv);
    mesh->SetUv1(uv1);
    mesh->SetColors(colors);
    if (normals.size() < vertices.size()) mesh->RecalculateNormals();
    return mesh;
  }

  std::optional<Model::Lens> ReadLens(int index) const {
    const tinygltf::Camera& camera = data.At(file.cameras, index, "camera");
    // An orthographic camera yields no lens, so its node is built without a camera.
    if (camera.type != "perspective") return std::nullopt;
    Model::Lens lens{.fieldOfView = static_cast<float>(camera.perspective.yfov) * radiansToDegrees};
    // The aspect ratio is optional in the file; without it the Lens default stays.
    if (camera.perspective.aspectRatio > 0) lens.aspect = static_cast<float>(camera.perspective.aspectRatio);
    return lens;
  }

  // Reads a node and, through recursion, all beneath it. Its path joins the names from the root
  // down with slashes, as in "body/arm".
  Model::Node ReadNode(int index, const std::string& parentPath, int depth) {
    const tinygltf::Node& source = data.At(file.nodes, index, "node");
    Model::Node node{.name = source.name.empty() ? "node" + std::to_string(index) : source.name};
    const std::string path = parentPath + node.name;
    // An index that is already there means a cycle or a second parent. Recording it before the
    // children are read is what stops a cycle.
    if (!paths.emplace(index, path).second || depth > deepestNode)
      data.Fail(node.name + " is not part of a tree");

    Place(node, source);
    node.extras = ToJson(source.extras);
    if (source.camera >= 0) node.lens = ReadLens(source.camera);
    if (source.mesh >= 0) {
      node.mesh = data.At(meshes, source.mesh, "mesh");
      // The index was checked just above: `meshes` has one entry for each of the file's meshes.
      for (const tinygltf::Primitive& primitive : file.meshes[source.mesh].primitives) {
        // A primitive without a material still takes a place in the list, so materials and
        // sub-meshes stay paired.
        node.materials.push_back(
            primitive.material < 0 ? plain : data.At(model.materials, primitive.material, "material"));
      }
    }
    for (const int child : source.children) node.children.push_back(ReadNode(child, path + "/", depth + 1));
    return node;
  }

  AnimationClip ReadClip(const tinygltf::Animation& source) const {
    AnimationClip clip{.name = source.name, .length = 0};
    for (const tinygltf::AnimationChannel& channel : source.channels) {
      const auto path = paths.find(channel.target_node);
      // The channel targets no node, or one outside the scene that was read.
      if (path == paths.end()) continue;
      AddTracks(clip, path->second, channel.target_path,
                data.At(source.samplers, channel.sampler, "animation sampler"));
    }
    return clip;
  }

  void AddTracks(AnimationClip& clip, const std::string& path, std::string_view moved,
                 const tinygltf::AnimationSampler& sampler) const {
    struct Motion {
      std::vector<Channel> channels;
      Vec4 mirror;
    };
    using enum Channel;
    const std::map<std::string_view, Motion> motions{
        {"translation", {{PositionX, PositionY, PositionZ}, mirrorVector}},
        {"rotation", {{RotationX, RotationY, RotationZ, RotationW}, mirrorRotation}},
        {"scale", {{ScaleX, ScaleY, ScaleZ}, Vec4(1)}}};
    // Other targets, such as morph weights, are skipped.
    if (!motions.contains(moved)) return;
    const Motion& motion = motions.at(moved);

    const std::vector<Vec4> times = data.Elements(sampler.input);
    std::vector<Vec4> values = data.Elements(sampler.output);
    const bool isSpline = sampler.interpolation == "CUBICSPLINE";
    // A spline needs three values a key, so 4 times go with 12 values. `ToCurve` indexes by this
    // without checking.
    if (times.empty() || values.size() != times.size() * (isSpline ? 3 : 1)) {
      data.Fail("the times and values of clip " + clip.name + " do not match");
    }
    // The slopes of a spline are mirrored along with its values, as they must be to fit them.
    for (Vec4& value : values) value *= motion.mirror;
    // In a spline, neighbours in the list are slopes and values by turns, so comparing their signs
    // would mean nothing.
    if (moved == "rotation" && !isSpline) TakeShortestTurns(values);
    for (int i = 0; i < std::ssize(motion.channels); ++i) {
      clip.tracks.push_back({path, motion.channels[i], ToCurve(times, values, i, sampler.interpolation)});
    }
    // The clip lasts as long as its longest track, taking the last key's time as the track's end.
    clip.length = std::max(clip.length, times.back().x);
  }

  const GltfData& data;
  const tinygltf::Model& file;
  const MaterialPtr plain = Material::Solid(colors::white);
  Model model;
  std::map<int, TexturePtr> textures;
  std::vector<MeshPtr> meshes;
  std::map<int, std::string> paths;  // of the nodes read so far
};

}  // namespace

Model ReadGltf(std::string_view bytes, std::string_view fileName) {
  const GltfData data(bytes, fileName);
  return GltfReader(data).Read();
}

}  // namespace rivetta
