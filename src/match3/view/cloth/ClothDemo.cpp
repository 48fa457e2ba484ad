/*
 * Drives a simulated cloth and its mesh from a target. Init builds the grid, pins points if there
 * is a central target, and hands the cloth to the renderer. LateUpdate then measures how far the
 * target is from the constraint's centre, decides whether to sleep, drags the points along, steps
 * the simulation and updates the mesh. Init has to come first, since the other methods work on the
 * points of that grid.
 */
#include "match3/view/cloth/ClothDemo.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Frame.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "match3/view/cloth/SquareClothRenderer.h"

namespace rivetta::NXMatch3 {

void ClothDemo::Init() {
  cloth.isWorldPosition = !useLocalPosition;
  if (useLocalPosition) cloth.localPositionTransform = localPositionTarget;
  cloth.stiffnessRandom = stiffnessRandom;
  cloth.Init(columnCount, rowCount, size, damping, stiffness, targetPosition());
  cloth.pointWorld.SetGravity(gravity);
  if (centralTarget) Pin();
  if (!clothRenderer) return;
  clothRenderer->SetCloth(&cloth);
  clothRenderer->DoUpdateMesh();
}

Vec3 ClothDemo::targetPosition() const {
  if (useLocalPosition) return localPositionTarget ? localPositionTarget->localPosition() : Vec3{0};
  return centralTarget ? centralTarget->position() : Vec3{0};
}

void ClothDemo::Pin() {
  positionConstraint.Init(targetPosition());
  // An odd count has two middle lines, an even one has one.
  const int middleLeft = columnCount / 2, middleRight = middleLeft + columnCount % 2;
  const int middleLow = rowCount / 2, middleHigh = middleLow + rowCount % 2;
  switch (attachPos) {
    case AttachPos::Bottom: PinBlock(0, columnCount, 0, 0); break;
    case AttachPos::Center: PinBlock(middleLeft, middleRight, middleLow, middleHigh); break;
    case AttachPos::BottomCenter: PinBlock(middleLeft, middleRight, 0, 0); break;
    case AttachPos::WholeCenter: PinBlock(0, columnCount, middleLow, middleHigh); break;
    // Pins only the two corners, so the edge between them can sag, whereas Bottom pins its whole
    // row.
    case AttachPos::Top:
      positionConstraint.FixPoint(cloth.PointAt(0, rowCount));
      positionConstraint.FixPoint(cloth.PointAt(columnCount, rowCount));
      break;
  }
  cloth.pointWorld.Prepend(positionConstraint);
}

void ClothDemo::PinBlock(int firstColumn, int lastColumn, int firstRow, int lastRow) {
  for (int y = firstRow; y <= lastRow; ++y) {
    for (int x = firstColumn; x <= lastColumn; ++x) positionConstraint.FixPoint(cloth.PointAt(x, y));
  }
}

void ClothDemo::LateUpdate() {
  const Vec3 target = targetPosition();
  // Depth is dropped, so the points are dragged along in x and y only.
  const Vec3 targetMove{Vec2(target - positionConstraint.centralPosition), 0};
  if (sleepAfterTime) {
    UpdateSleep(targetMove);
    if (isSleeping) return;
  }

  Follow(targetMove);
  // Moved only after targetMove has been measured from the old centre and used.
  if (centralTarget) positionConstraint.centralPosition = target;
  cloth.pointWorld.SetGravity(gravity);
  cloth.pointWorld.constraintRelaxationSteps = std::max(1, constraintRelaxationSteps);
  cloth.pointWorld.Step(frame::Seconds());

  if (!clothRenderer) return;
  if (Platform::current().isDeveloperMode()) clothRenderer->UpdateMaterialSettings();
  clothRenderer->DoUpdateMesh();
}

// While the cloth sleeps its centre stays put, so small moves add up until they wake it.
void ClothDemo::UpdateSleep(Vec3 targetMove) {
  if (std::abs(targetMove.x) > minMoveDistance || std::abs(targetMove.y) > minMoveDistance) {
    lastMoveTime = frame::Time();
  }
  isSleeping = frame::Time() - lastMoveTime > maxTimeBeforeSleep;
}

void ClothDemo::Follow(Vec3 targetMove) {
  if (directlyFollow) {
    for (auto& point : cloth.pointWorld.Points()) point.SetRestingPostion(point.currentPosition + targetMove);
    return;
  }
  // Only the part beyond the limit is made up: a move of 5 with a limit of 3 shifts the points by
  // 2.
  const float excess = glm::length(targetMove) - maxDifferenceMagnitude();
  if (!useMaxDifferenceMagnitude || excess <= 0) return;
  const Vec3 catchUp = Normalized(targetMove) * excess;
  for (auto& point : cloth.pointWorld.Points()) {
    // Both positions shift alike, so their difference, and any speed derived from it, stays the
    // same.
    point.currentPosition += catchUp;
    point.previosPosition += catchUp;
  }
}

void ClothDemo::ScaleOutBy(float scaleOut) {
  for (auto& point : cloth.pointWorld.Points()) point.currentPosition *= scaleOut;
}

void ClothDemo::MoveBy(Vec3 offset) {
  const int x = FloorToInt(static_cast<float>(columnCount) * Clamp01(column));
  const int y = FloorToInt(static_cast<float>(rowCount) * Clamp01(row));
  cloth.PointAt(x, y).currentPosition += offset;
}

// Leaves previosPosition where it was, unlike the catch-up in Follow, so the offset changes the
// gap between the two.
void ClothDemo::MoveAllBy(Vec3 offset) {
  for (auto& point : cloth.pointWorld.Points()) point.currentPosition += offset;
}

}  // namespace rivetta::NXMatch3
