/*
 * Takes a room's folder from its design to a bundle. BakeSetup projects the 3-D set-up into a file
 * of screen points. Build reads them back if the design has a set-up, moves them into layout
 * space, fills the gaps in the design with them and writes the built room. Pack loads that room
 * once more to learn which files it uses. Each step writes its one file last, after everything
 * that can reject the input.
 */
#include "rooms/authoring/RoomAuthoring.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Text.h"
#include "engine/data/Records.h"
#include "engine/platform/FileSystem.h"
#include "engine/scene/World.h"
#include "rooms/authoring/DecoratingScene3DSetup.h"
#include "rooms/format/RoomBuilder.h"
#include "services/bundles/files/AssetBundle.h"

namespace rivetta::RoomAuthoring {
namespace {

using Bake = DecoratingScene3DSetup;
using Layout = GraphicsSceneConfig;

constexpr std::string_view bakeName = "setup.json";
// Of a triangle seen edge on, in square pixels.
constexpr float leastArea = 1;

RoomFile ReadDesign(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / RoomFile::designName;
  return RoomFile::Parse(FileSystem{}.Read(file), file.string());
}

void WriteJson(const std::filesystem::path& file, const Json& json) {
  FileSystem{}.Replace(file, json.Dump(Json::Format::Indented) + "\n");
}

// Runs `use` on the root of a scene that is gone again by the end of the frame.
Json InScratchScene(const std::function<Json(GameObject&)>& use) {
  Scene& scene = World::current().LoadScene("Authoring", LoadMode::Additive, [](Scene&) {});
  // Asked for before `use` runs, so the scene goes away even if `use` throws. The result must
  // therefore hold nothing that belongs to the scene.
  World::current().UnloadScene(scene);
  return use(scene.AddRoot("Room"));
}

// Carries one object's baked screen points over into layout space.
class BakeTransfer {
 public:
  // Baked y counts up from the picture's bottom edge, while layout y is 0 at the top edge and
  // negative below it. In a picture 1000 high, the baked point (300, 900) becomes (300, -100).
  // Depth is unchanged.
  BakeTransfer(const Bake::VisualObject& baked, int pictureHeight)
      : baked(baked), origin(0, pictureHeight, 0) {}

  void ApplyTo(Layout::VisualObject& object) const {
    // A hit shape of any of the three kinds in the design keeps all the baked triangles out, those
    // of the variations included.
    if (object.hitboxTriangles.empty() && object.hitboxesList.empty() && object.hitboxes.empty())
      AddHitTriangles(object);
    if (object.dashLines.empty()) {
      for (const ShapeGraphShape& shape : baked.dashboxConfig.shapes)
        object.dashLines.push_back(DashLine(shape));
    }
    for (Layout::Variation& variation : object.variations) PlacePivots(variation);
    if (object.iconHandlePosition == Vec3(0))
      object.iconHandlePosition = PivotNamed("handle").value_or(Middle(object));
  }

 private:
  void AddHitTriangles(Layout::VisualObject& object) const {
    object.hitboxTriangles = HitTriangles(baked.collisionConfig);
    for (Layout::Variation& variation : object.variations) {
      for (const auto& [name, collision] : baked.namedCollisionConfigs) {
        // A child "Sofa_Blue" serves the variation "blue". If several children match, the first
        // that yields any triangles wins.
        if (variation.hitboxTriangles.empty() && ToLower(name).ends_with(ToLower(variation.name))) {
          variation.hitboxTriangles = HitTriangles(collision);
        }
      }
    }
  }

  std::vector<Layout::Triangle> HitTriangles(const Bake::CollisionConfig& collision) const {
    std::vector<Layout::Triangle> triangles;
    for (const Bake::Triangle& each : collision.triangles) {
      const Vec3 a = each.p1 - origin, b = each.p2 - origin, c = each.p3 - origin;
      const Vec3 normal = glm::cross(b - a, c - a);
      // The normal's z is twice the triangle's signed area on the screen, hence the factor 2. The
      // test also keeps the division below away from zero.
      if (std::abs(normal.z) < 2 * leastArea) continue;
      // Scaled so that its z is 1, the normal gives the depth at any point as setup[0] - setup[1]
      // * x - setup[2] * y. For the corners (0,0,5), (10,0,5), (0,10,15) the setup is {5, 0, -1},
      // and at (0,10) that gives 15 again.
      const Vec3 slope = normal / normal.z;
      triangles.push_back({.planeZSetup = {glm::dot(slope, a), slope.x, slope.y}, .p1 = a, .p2 = b, .p3 = c});
    }
    return triangles;
  }

  // Exporters reorder vertices, so they are put back in their order round the middle.
  ShapeGraphShape DashLine(ShapeGraphShape shape) const {
    if (shape.points.size() != 4) throw DataError(baked.name + ": a dashbox needs four vertices");
    Vec2 middle{0};
    // Moves each point into layout space in place, and adds a quarter of the moved point to the
    // middle.
    for (Vec2& point : shape.points) middle += (point -= Vec2(origin)) / 4.0f;
    // Sorts by angle, from -180 to 180 degrees. The corners (0,0), (10,10), (10,0), (0,10) come
    // out as (0,0), (10,0), (10,10), (0,10), so the outline does not cross itself.
    std::ranges::sort(shape.points, {},
                      [middle](Vec2 point) { return std::atan2(point.y - middle.y, point.x - middle.x); });
    return shape;
  }

  void PlacePivots(Layout::Variation& variation) const {
    for (Layout::VisualSprite& layer : variation.sprites) {
      const Vec3 bottomEdge(static_cast<float>(layer.left + layer.right) / 2, -layer.top, 0);
      if (layer.pivotPosition == Vec3(0)) layer.pivotPosition = PivotNamed("foot").value_or(bottomEdge);
    }
  }

  // The word must be in lower case, as only the pivot's name is lowered. The first match wins.
  std::optional<Vec3> PivotNamed(std::string_view word) const {
    for (const auto& [name, position] : baked.pivotConfig.pivots) {
      if (ToLower(name).find(word) != std::string::npos) return Vec3(Vec2(position - origin), 0);
    }
    return std::nullopt;
  }

  static Vec3 Middle(const Layout::VisualObject& object) {
    if (object.variations.empty() || object.variations.front().sprites.empty()) return Vec3(0);
    const Layout::VisualSprite& layer = object.variations.front().sprites.front();
    // The y of a layer's edges is negated: left 100, right 300, top 50 and bottom 150 give (200,
    // -100).
    return Vec3(layer.left + layer.right, -layer.top - layer.bottom, 0) / 2.0f;
  }

  const Bake::VisualObject& baked;
  Vec3 origin;
};

}  // namespace

void BakeSetup(const std::filesystem::path& folder) {
  RoomFile design = ReadDesign(folder);
  if (!design.setup) throw DataError(design.name + " has no set-up to bake");
  // The set-up can be baked before any picture exists.
  design.config.objects.clear();
  design.characters.clear();
  const LoadedRoom room = RoomLoader(design, FilesInFolder(folder)).Finish();
  WriteJson(folder / bakeName,
            InScratchScene([&](GameObject& root) { return WriteRecord(BuildRoomSetup(root, room)); }));
}

void Build(const std::filesystem::path& folder) {
  RoomFile design = ReadDesign(folder);
  Bake bake;
  if (design.setup) {
    const std::string file = (folder / bakeName).string();
    ReadRecord(ParseJsonFile(FileSystem{}.Read(file), file), bake, file);
  }
  // An object that the bake lacks still goes through the transfer, which then falls back on the
  // positions of its layers. It must outlive the transfers, which hold it by reference.
  const Bake::VisualObject nothingBaked;
  for (Layout::VisualObject& object : design.config.objects) {
    const Bake::VisualObject* baked = bake.GetForName(object.name);
    BakeTransfer(baked ? *baked : nothingBaked, design.config.height).ApplyTo(object);
  }

  const LoadedRoom room = RoomLoader(design, FilesInFolder(folder)).Finish();
  WriteJson(folder / RoomFile::builtName, InScratchScene([&](GameObject& root) {
              design.config = BuildRoom(root, room).CreateConfig();
              return WriteRecord(design, {.omitDefaults = true});
            }));
}

void Pack(const std::filesystem::path& folder, const std::filesystem::path& bundleFile) {
  AssetBundle::Files used;
  // Records each file as the loader asks for it, the room's own description included, so the
  // bundle follows what loading really reads.
  const RoomFiles files = [&](const std::string& name) { return used[name] = FilesInFolder(folder)(name); };
  const std::string fileName(RoomFile::builtName);
  const LoadedRoom room = RoomLoader(RoomFile::Parse(files(fileName), fileName), files).Finish();
  FileSystem{}.Replace(bundleFile, AssetBundle::Pack(room.file.name, used));
}

}  // namespace rivetta::RoomAuthoring
