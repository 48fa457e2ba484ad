/*
 * Checks generated image meshes by their outer bounds and by the summed area of their triangles
 * instead of point by point. The fixture makes a 100 by 50 image whose 40-pixel sprite has borders
 * of 10, which leaves a middle of 20 to repeat. Each test changes the corners, outline or bends,
 * fills the shared vertex buffer again and measures it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "rooms/images/BubbleImage.h"
#include "rooms/images/DistortedImage.h"
#include "support/HeadlessGame.h"

namespace rivetta {
namespace {

class MeshImages : public testing::Test {
 protected:
  template <class T>
  T& Add() {
    auto sprite = std::make_shared<Sprite>();
    sprite->pixelSize = {40, 40};
    sprite->border = {10, 10, 10, 10};
    GameObject& object = game.AddRoot("Image");
    object.rect().SetSize({100, 50});
    return object.AddComponent<T>(sprite);
  }

  Bounds Extent() const {
    std::vector<Vec3> points;
    // Rounded to whole units, so that bounds can be compared exactly despite small errors in
    // curves and mitres.
    for (const Vertex& vertex : mesh.vertices()) points.push_back(glm::round(vertex.position));
    return Bounds::Around(points);
  }

  // Gaps and overlaps both show in it, and so does any point that is not a number.
  float Area() const {
    float area = 0;
    const auto at = [this](size_t i) { return mesh.vertices()[mesh.triangles()[i]].position; };
    for (size_t i = 0; i < mesh.triangles().size(); i += 3) {
      // The length of the cross product is twice the triangle's area and has no sign, so
      // overlapping triangles add up instead of cancelling out.
      area += glm::length(glm::cross(at(i + 1) - at(i), at(i + 2) - at(i))) / 2;
    }
    return area;
  }

  // Corners go round from the bottom left by way of the top left.
  static void Place(DistortedImage& image, Vec3 bl, Vec3 tl, Vec3 tr, Vec3 br) {
    image.bl = bl;
    image.tl = tl;
    image.tr = tr;
    image.br = br;
  }

  HeadlessGame game;
  VertexBuffer mesh;
};

TEST_F(MeshImages, ADistortedImageRepeatsItsBorderRoundOrAlongItsEdges) {
  auto& image = Add<DistortedImage>();
  image.fixControlPointsToRectCorners = true;
  image.PopulateMesh(mesh);
  // The border lies outside the rectangle, 10 on each side: 100 by 50 becomes 120 by 70.
  EXPECT_EQ(Extent(), (Bounds{{-60, -35, 0}, {60, 35, 0}}));
  EXPECT_NEAR(Area(), 120 * 70, 0.1f);
  // Four vertices for each piece: 100 / 20 = 5 repeats above and below, 50 / 20 = 2.5 and so 3 on
  // either side, four corners and the middle, 21 pieces in all.
  EXPECT_EQ(mesh.vertexCount(), 4 * (2 * 5 + 2 * 3 + 4 + 1));
  EXPECT_EQ(mesh.vertices()[4 * 7 + 2].uv, Vec2(1, 0.5f)) << "the last repeat on the right is cut in half";

  image.outlineWidth = 8;
  for (const auto build : {&DistortedImage::CreateMesh2, &DistortedImage::PopulateMesh4}) {
    (image.*build)(mesh);
    // The outline is centred on the edge, so half of its 8 units reaches out on each side.
    EXPECT_EQ(Extent(), (Bounds{{-54, -29, 0}, {54, 29, 0}}));
    EXPECT_NEAR(Area(), 108 * 58, 0.1f);
    const Vec3 normal = build == &DistortedImage::CreateMesh2 ? Vec3(0, 0, -1) : Vec3(0);
    EXPECT_EQ(std::ranges::count(mesh.normals(), normal), mesh.vertexCount());
  }
  image.PopulateMesh5(mesh);
  // Here the outline lies over a full rectangle: 5000 plus a ring of 108 * 58 - 92 * 42 = 2400,
  // which is the perimeter of 300 times 8.
  EXPECT_NEAR(Area(), 100 * 50 + 300 * 8, 0.1f);
}

TEST_F(MeshImages, ADistortedImageMitresAnyCornerWithoutLosingAPoint) {
  auto& image = Add<DistortedImage>();
  for (float degrees = 0; degrees < 90; ++degrees) {
    const Quat turn = Euler(0, 0, degrees);
    Place(image, Vec3(0), turn * Vec3(0, 50, 0), turn * Vec3(100, 50, 0), turn * Vec3(100, 0, 0));
    image.PopulateMesh(mesh);
    EXPECT_NEAR(Area(), 120 * 70, 1) << degrees;
  }

  Place(image, {0, 0, 0}, {30, 40, 0}, {130, 40, 0}, {100, 0, 0});
  image.PopulateMesh(mesh);
  // The slanted side rises 40 over a length of 50, a sine of 0.8. Ten units more on each side make
  // the height 60 and lengthen the base by 20 / 0.8 = 25.
  EXPECT_NEAR(Area(), (100 + 20 / 0.8f) * 60, 1);

  // All four corners lie on one line and some coincide, so there are sides without length or
  // direction, where a division could yield NaN.
  for (const Vec3 lastCorner : {Vec3(0), Vec3(50, 0, 0)}) {
    Place(image, {0, 0, 0}, lastCorner, {100, 0, 0}, {100, 0, 0});
    image.PopulateMesh(mesh);
    EXPECT_TRUE(std::isfinite(Area()));
  }
}

TEST_F(MeshImages, ABubbleFillsItsRectangleUntilASideBendsOrACornerSwells) {
  auto& bubble = Add<BubbleImage>();
  bubble.PopulateMesh(mesh);
  EXPECT_EQ(Extent(), (Bounds{{-50, -25, 0}, {50, 25, 0}}));
  EXPECT_NEAR(Area(), 100 * 50, 0.5f);

  bubble.bottomLeft.controlPoint2.x = 0.2f;
  bubble.topRight.maxScale = 2;
  bubble.PopulateMesh(mesh);
  // Doubling the top right corner adds its 10 units to the right and the top; the bent side alone
  // lowers the bottom to -34.
  EXPECT_EQ(Extent(), (Bounds{{-50, -34, 0}, {60, 35, 0}}));

  bubble.sideSubdivisions = bubble.iterations = 0;
  bubble.PopulateMesh(mesh);
  // Without any steps along sides and corners just the middle is left: 100 - 20 by 50 - 20.
  EXPECT_NEAR(Area(), 80 * 30, 0.1f);
}

}  // namespace
}  // namespace rivetta
