// Drives the cloth of a chip. Pinned points follow the chip at once while the rest lags and springs
// back, which is the chip's wobble. A cloth whose target stands still may sleep, and then costs nothing.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "match3/view/cloth/Constraint.h"
#include "match3/view/cloth/SquareCloth.h"

namespace rivetta::NXMatch3 {

class SquareClothRenderer;

class ClothDemo final : public Component {
 public:
  enum class AttachPos { Bottom, Center, BottomCenter, Top, WholeCenter };

  // The target is the local position of `localPositionTarget`, or else the world position of
  // `centralTarget`. Without `centralTarget` nothing is pinned in either mode.
  bool useLocalPosition = false;
  Handle<GameObject> centralTarget;
  Handle<GameObject> localPositionTarget;
  AttachPos attachPos = AttachPos::Bottom;
  Handle<SquareClothRenderer> clothRenderer;

  Vec3 size{1, 1, 0};
  Vec3 gravity{0, -9.81f, 0};
  float damping = 0.5f;
  float stiffness = 0.5f;
  float stiffnessRandom = 0.05f;
  int constraintRelaxationSteps = 1;
  int rowCount = 4;
  int columnCount = 4;

  bool directlyFollow = false;  // rigidly, with no wobble
  bool useMaxDifferenceMagnitude = false;
  float maxDifferenceMagnitudeLocal = 0.25f;
  float boardScale = 1;

  bool sleepAfterTime = false;
  float maxTimeBeforeSleep = 4;
  float minMoveDistance = 0.001f;
  bool isSleeping = false;

  // For poking the cloth by hand. `row` and `column` are fractions of the grid.
  float row = 0;
  float column = 0;
  bool drawGrid = false;
  float scaleOutBy = 1;
  Vec3 moveBy{0};
  float impulseMult = 0.2f;
  bool debugOut = false;

  NXCloth::SquareCloth cloth;

  // Builds the cloth anew, at rest around its target.
  void Init();

  // How far the cloth may trail its target.
  float maxDifferenceMagnitude() const { return maxDifferenceMagnitudeLocal * boardScale; }
  static int GetPointIndex(int pointColumn, int pointRow, int columns) {
    return pointColumn + pointRow * (columns + 1);
  }
  const NXCloth::MultiPointAttachConstraint& pins() const { return positionConstraint; }

  // These leave the previous positions alone, so the cloth springs back.
  void ScaleOutBy(float scaleOut);
  void MoveBy(Vec3 offset);
  void MoveAllBy(Vec3 offset);

 private:
  void Start() override { Init(); }
  void LateUpdate() override;

  Vec3 targetPosition() const;
  void Pin();
  void PinBlock(int firstColumn, int lastColumn, int firstRow, int lastRow);
  void UpdateSleep(Vec3 targetMove);
  void Follow(Vec3 targetMove);

  float lastMoveTime = -100;
  NXCloth::MultiPointAttachConstraint positionConstraint;
};

}  // namespace rivetta::NXMatch3
