/*
 * Holds the locks and bolts that a preview keeps, and computes the trembling and leaning that it
 * writes into cell offsets. A derived class advances the shake angle once a frame and then asks
 * for the offset of each cell, so that its cells move on one clock. Clear takes back whatever
 * bolts are still kept here.
 */
#include "match3/game/previews/ChipAffectorBase.h"

#include <cmath>
#include <utility>

#include "engine/core/Frame.h"
#include "match3/game/previews/AffectorSettings.h"
#include "match3/model/board/Slot.h"
#include "match3/view/effects/LightingBolt.h"

namespace rivetta::NXMatch3 {

void ChipAffectorBase::Clear() {
  lockContainer.UnlockAll();
  DiscoBallAffector::RemoveFromGame(bolts);
  bolts.clear();
}

Lock& ChipAffectorBase::globalLock() {
  if (!globalLock_) {
    globalLock_ = lockContainer.NewLock();
    globalLock_->isSlotGravitySuspended = true;
    globalLock_->isChipGeneratorSuspended = true;
  }
  return *globalLock_;
}

LightingBolt* ChipAffectorBase::AddBolt(LightingBolt* bolt, Slot* from, Slot* to) {
  if (!bolt) return nullptr;
  bolt->Init(from, to);
  bolts.emplace_back(bolt);
  return bolt;
}

void ChipAffectorBase::ExportBolts(InputAffectorExport& affectorExport, Slot* origin) {
  // The exchange leaves the list empty, so a later Clear does not remove bolts that now belong to
  // the move. Without an origin they stay here.
  if (origin) affectorExport.affectorExports.push_back({origin, std::exchange(bolts, {})});
}

void ChipAffectorBase::AdvanceShake(const ShakeSettings& settings) {
  angle += settings.angleSpeed * frame::Seconds();
}

Vec3 ChipAffectorBase::ShakeOffset(const Slot& slot, const Slot& origin,
                                   const ShakeSettings& settings) const {
  Vec3 outwards = slot.localPositionOfCenter() - origin.localPositionOfCenter();
  outwards.z = 0;
  // The origin itself has no direction, and normalising a zero vector would give NaN, so it
  // trembles along x.
  if (outwards == Vec3{}) outwards = {1, 0, 0};
  const float phase = glm::degrees(angle + settings.phaseOffsetMult * glm::dot(outwards, outwards));
  return glm::normalize(outwards) * std::sin(phase) * settings.amplitude;
}

void ChipAffectorBase::Lean(Slot& leaning, Slot& swelling, float time, const LeanSettings& settings) {
  const float progress = Progress(time, settings.durationToGetClose);
  const Vec3 from = leaning.localPositionOfCenter();
  // With a close position of 0.4, half the progress gives a share of 0.2, a fifth of the way to
  // the partner's centre.
  const float share = Lerp(0.f, settings.normalizedClosePosition, progress);
  leaning.offsetPosition = Lerp(from, swelling.localPositionOfCenter(), share) - from;
  swelling.offsetScale = Vec3(Lerp(1.f, settings.maxScale, progress));
}

void ChipAffectorBase::Reset(Slot& slot) {
  slot.offsetPosition = {};
  slot.offsetScale = Vec3(1);
}

}  // namespace rivetta::NXMatch3
