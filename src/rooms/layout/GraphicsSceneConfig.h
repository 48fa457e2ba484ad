// A room's layout: its objects, their variations, the layers that draw them and the shapes that take taps.
//
// Layout space has one unit for each pixel of the room's picture, its origin at the top-left corner and y up,
// so the picture spans y from -height to 0. Only a layer's rectangle is given in positive rows instead.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "rooms/layout/SceneObjectsDB.h"
#include "rooms/layout/ShapeGraphShape.h"
#include "rooms/state/RoomsBackend.h"

namespace rivetta {

class DecoratingScene;

struct GraphicsSceneConfig {
  struct VisualSprite {
    std::string spriteName;
    std::string spritePath;  // among the room's files
    bool isShadow = false;
    int totalWidth = 0, totalHeight = 0;
    int left = 0, right = 0, top = 0, bottom = 0;  // `top` is the larger row
    Vec3 pivotPosition{0};                         // what it grows from as it appears
    int depth = 0;                                 // greater is in front
    int initialDepth = 0;
    RIVETTA_FIELDS(spriteName, spritePath, isShadow, totalWidth, totalHeight, left, right, top, bottom,
                   pivotPosition, depth, initialDepth)

    SpritePtr sprite;

    int width() const { return right - left; }
    int height() const { return top - bottom; }
    Vec3 spritePosition() const;
  };

  struct Triangle {
    // The distance from the camera, as a plane over the picture.
    struct PlaneZSetup {
      float dc = 0, ac = 0, bc = 0;
      RIVETTA_FIELDS(dc, ac, bc)

      float GetZ(Vec2 point) const { return dc - ac * point.x - bc * point.y; }
    };

    int depth = 0;
    PlaneZSetup planeZSetup;
    Vec2 p1{0}, p2{0}, p3{0};
    RIVETTA_FIELDS(depth, planeZSetup, p1, p2, p3)

    float GetZ(Vec2 point) const { return planeZSetup.GetZ(point); }
    // Edges and corners count as inside, in either winding.
    bool IsInside(Vec2 point) const;
  };

  struct DrawnShape {
    int depth = 0;
    ShapeGraphShape shape;
    RIVETTA_FIELDS(depth, shape)
  };

  struct Variation {
    std::string name;
    std::vector<VisualSprite> sprites;
    std::string thumbnailName;              // among the room's files
    std::vector<Triangle> hitboxTriangles;  // if any, in place of the object's
    RIVETTA_FIELDS(name, sprites, thumbnailName, hitboxTriangles)

    SpritePtr thumbnailSprite;
  };

  class VisualObject {
   public:
    struct HitResult {
      bool isHit = false;
      int hitDepth = 0;  // greater is nearer; that of a triangle is negative

      bool operator==(const HitResult&) const = default;
    };

    std::string name;
    std::vector<Variation> variations;
    std::vector<Variation> allVariations_;
    int index = 0;
    SceneObjectsDB::SceneObjectInfo sceneObjectInfo;
    // Taps are tested against the first of these three that is not empty.
    std::vector<Triangle> hitboxTriangles;
    std::vector<DrawnShape> hitboxesList;
    std::vector<ShapeGraphShape> hitboxes;
    std::vector<ShapeGraphShape> dashLines;  // four points each
    Vec3 iconHandlePosition{0};
    bool hasDefaultVariation = false;
    Variation defaultVariation;  // its look before it is bought
    RIVETTA_FIELDS(name, variations, allVariations_, index, sceneObjectInfo, hitboxTriangles, hitboxesList,
                   hitboxes, dashLines, iconHandlePosition, hasDefaultVariation, defaultVariation)

    std::string displayName() const;
    const std::string& animationSettingsName() const;
    int maxDepth() const;
    int startingDepth() const;
    int depthForMarkerLines() const;
    bool IsHit(Vec2 psdPosition) const;

    // The rest reads the saved state, which it follows through reloads, and needs `Init` first.
    void Init(std::shared_ptr<RoomsBackend::RoomAccessor> room);

    bool isOwned() const { return visualObjectModel().visualObject().isOwned; }
    void SetIsOwned(bool isOwned);
    int ownedVariationIndex() const { return visualObjectModel().visualObject().selectedVariationIndex; }
    void SetOwnedVariationIndex(int variationIndex);
    // Null when the saved index names none.
    const Variation* ownedVariation() const;

    // By its dependencies alone, and also by its group.
    bool isUnlocked() const;
    bool IsUnlocked(const DecoratingScene& scene) const;
    // Never while the rooms' record cannot be read, since a purchase could not be recorded.
    bool IsForSale(const DecoratingScene& scene) const {
      return IsUnlocked(scene) && !isOwned() && RoomsBackend::canRecord();
    }

    HitResult GetHitResult(Vec2 psdPosition) const;

   private:
    RoomsBackend::RoomAccessor& roomAccessor() const;
    RoomsBackend::VisualObjectAccessor& visualObjectModel() const;

    mutable std::shared_ptr<RoomsBackend::RoomAccessor> roomAccessor_;
    mutable std::shared_ptr<RoomsBackend::VisualObjectAccessor> visualObjectModel_;
  };

  struct ValidName {
    std::vector<std::string> validNames;
    RIVETTA_FIELDS(validNames)
  };

  int width = 0;
  int height = 0;
  std::vector<VisualObject> objects;
  std::vector<ValidName> validVisualObjectNames;
  RIVETTA_FIELDS(width, height, objects, validVisualObjectNames)

  // Of every object, default looks included.
  std::vector<Variation*> AllVariations();
};

}  // namespace rivetta
