// One piece of a part. It knows its home, where it sits when fitted, and every way of moving to and from
// there. It steps its own pulse and its opening; the assembly steps the other routines.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "car/model/CarSubPartInfo.h"
#include "car/variants/VariantModification.h"
#include "engine/core/Curve.h"
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"

namespace rivetta {

class Workbench;
class CarModel;
class CarNut;
class CarModelCustomization;
class CarModelPart;
class SubpartVariant;
class VariantGroup;
class WeldingLine;

class CarModelSubpart : public Component {
 public:
  // The curves must end at 1, since no final value is forced.
  struct Settings {
    float inDuration = 1;
    float fromScale = 0;
    float toScale = 1;
    Curve scaleCurve;
    float moveDuration = 0;
    Curve moveCurve;
    float openDuration = 1;
    RIVETTA_FIELDS(inDuration, fromScale, toScale, scaleCurve, moveDuration, moveCurve, openDuration)
  };

  struct BlinkSettings {
    float inDuration = 1;
    float fromScale = 0;
    float toScale = 1;
    Curve scaleCurve;
    float moveDuration = 0;
    float fromScaleChange = 0.99f;
    float changeOffset = 0.1f;
    Curve moveCurve;
    RIVETTA_FIELDS(inDuration, fromScale, toScale, scaleCurve, moveDuration, fromScaleChange, changeOffset,
                   moveCurve)
  };

  // One nut point of the piece being worked, with the pooled nut that stands in for it.
  struct NutState {
    Vec3 start{};
    Vec3 end{};
    Vec3 currentPosition{};
    float currentPercent = 0;
    Vec3 offset{};  // how far the piece has lifted the nut before its turn comes
    Handle<GameObject> nutTransform{};
    Handle<CarNut> carNut{};

    Vec3 PercentPosition(Vec3 travel) const { return start + currentPercent * travel; }
  };

  Vec3 scaleAtStart{};
  Vec3 localPositionAtStart{};  // home
  Handle<CarModelPart> part;
  Handle<GameObject> handleTransform_;
  std::vector<Handle<SubpartVariant>> variants;
  std::vector<VariantModification> variantModifications;
  std::vector<Handle<GameObject>> nutTransforms;
  std::vector<Handle<WeldingLine>> weldingLines;
  std::string defaultVariantGroupName;
  Handle<GameObject> variantHandle;
  std::string variantGroupName;
  CarSubPartInfo subpartInfo;
  RIVETTA_FIELDS(scaleAtStart, localPositionAtStart, part, handleTransform_, variants, variantModifications,
                 nutTransforms, weldingLines, defaultVariantGroupName, variantHandle, variantGroupName,
                 subpartInfo)

  bool isOpen = false;

  static const Settings& settings();
  static const BlinkSettings& blinkSettings();

  CarModel& model() const;
  const std::string& displayName() const;
  GameObject& handleTransform() const { return handleTransform_ ? *handleTransform_ : gameObject(); }
  Vec3 buttonHandlePosition() const;
  bool HasNutAnimations() const { return !nutTransforms.empty(); }
  bool HasWeldingAnimations() const { return !weldingLines.empty(); }

  // Moves under its drive part or hinge, and takes its home along.
  void ReparentToHingeIfNeeded();

  // Visibility and variants

  // An old piece shows only by force.
  void Show(bool force);
  void Hide();
  void ShowActiveVariant();
  bool HasVariantForGroup(const VariantGroup& group) const;
  bool IsPartOfCustomization(const CarModelCustomization& customization) const;
  VariantGroup* firstVariantGroup() const;
  void ResetVariations();
  void ApplyVariantModification(int selectedVariationIndex, bool useSharedMaterial);

  // Movements

  // Along the drag path: 0 is at rest and 1 is out.
  void SetOffsetPosition(float progress = 1);
  void SetExplodeOffset(float nTime, float distance);

  Routine InAnimation(float delay);
  Routine InAnimationScaleBounce();
  Routine InAnimationScaleOffset();
  // Slides home from where a drag has left it.
  Routine InAnimationOffset(float percent);

  // A nudge that draws the eye to a change.
  void ShowChange(float scale);
  static void ShowChange(std::span<CarModelSubpart* const> subparts, float scale);
  Routine DoShowChange(float scaleMult);

  // Opens or closes a piece that turns.
  void ChangeRotation();

  // Work by hand, which goes on only while a finger is down.

  Routine ShowNutAnimations(Workbench& screen);
  Routine ShowRemoveNutAnimations(Workbench& screen);
  Routine ShowWelding(Workbench& screen);
  // One nut of a cascade, which starts to turn after `delay` and takes `duration`.
  static Routine RotateInSingleNut(Handle<CarNut> nut, NutState state, float duration, float delay);
  // The same outwards, from where the piece has lifted it; then the nut falls or goes.
  Routine RotateOutSingleNut(Handle<CarNut> nut, NutState state, float duration, float delay);

  // Authoring

  // Learns its home, and its nuts, seams, variants and handles from its children.
  void Init(CarModelPart& owner);
  void SetButtonHandlePosition(Vec3 position);
  void Editor_SetFirstNutPosition(Vec3 position);
  void RemoveAllModificationsOfVariant(int variant);

 private:
  void Update() override;

  void RecordHome();
  void AdoptChild(GameObject& child);
  Vec3 RestPosition(float nutGap) const;
  Routine DoSlide(Vec3 start, Vec3 end);
  Routine DoChangeRotation();

  Routine activeAnimation;
  Routine openAnimation;
};

}  // namespace rivetta
