/*
 * Picks an effect pool for a kind of position, then creates, starts and tints one effect from it.
 * The CreateParticles overloads differ in where they take the position from and how closely
 * GetPool must match, and they all end in Create. GetPool searches the candidates from
 * GetPoolsForPositionType, where entries for the player's experiment variant come before the
 * Normal fallbacks. Callers must expect null: no entry may match, effects may be disabled, or
 * there may be no slot or chip view to take a position from.
 */
#include "match3/view/effects/Match3Particles.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "match3/model/board/Slot.h"
#include "match3/model/chips/Chip.h"
#include "match3/view/TransformBehaviour.h"
#include "match3/view/effects/Match3ParticleSystem.h"
#include "services/experiments/NXTest.h"

namespace rivetta::NXMatch3 {

namespace {

constexpr std::string_view colorMarker = "_itemcolor_";

std::string LowerCase(std::string text) {
  // tolower is undefined for negative values other than EOF, and a plain char can be negative,
  // hence the cast to unsigned char.
  for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return text;
}

template <class T>
bool Contains(const std::vector<T>& list, T value) {
  return std::ranges::find(list, value) != list.end();
}

}  // namespace

void Match3Particles::ItemColorModifier::Apply(GameObject* effect) const {
  auto* root = modifyColor && effect ? effect->GetComponent<Match3ParticleSystem>() : nullptr;
  if (!root) return;
  // For Uncolored the marker is "_itemcolor_uncolored". A child named "Glow_ItemColor_Uncolored"
  // matches it, because its name is lowered too.
  const std::string ownMarker = std::string(colorMarker) + LowerCase(EnumName(itemColor));
  for (ParticleSystem* system : root->GetAllParticleSystems()) {
    if (!system) continue;
    const std::string name = LowerCase(system->gameObject().name);
    // A marked child is shown for its own colour and hidden for the others, while an unmarked one
    // keeps its state.
    if (name.find(colorMarker) != std::string::npos) {
      system->gameObject().SetActive(name.find(ownMarker) != std::string::npos);
    }
    // The suffix spares only the start colours: a marked child has already been shown or hidden
    // above.
    if (name.ends_with("ignore")) continue;
    system->startColorMin = colorMin;
    system->startColorMax = colorMax;
  }
}

bool Match3Particles::PieceCreatorPool::IsAcceptableForVariant(AbTestVariant variant) const {
  return variant == abTestVariant || Contains(abTestVariantsList, variant);
}

// Null when the entry has no modifier for the colour, and the effect then keeps the colours it was
// made with. The pointer leads into itemColorModifiers, so it is good only while that list is
// unchanged.
const Match3Particles::ItemColorModifier* Match3Particles::PieceCreatorPool::GetModifier(
    ItemColor itemColor) const {
  const auto modifier = std::ranges::find(itemColorModifiers, itemColor, &ItemColorModifier::itemColor);
  return modifier == itemColorModifiers.end() ? nullptr : &*modifier;
}

GameObject* Match3Particles::CreateParticles(Vec3 localPosition, PositionType positionType) {
  return Create(GetPool(positionType), localPosition);
}

GameObject* Match3Particles::CreateParticles(Vec3 localPosition, PositionType positionType, Quat rotation) {
  GameObject* effect = CreateParticles(localPosition, positionType);
  if (effect) effect->SetRotation(rotation);
  return effect;
}

GameObject* Match3Particles::CreateParticles(const Slot* slot, PositionType positionType) {
  return slot ? CreateParticles(slot->localPositionOfCenter(), positionType) : nullptr;
}

GameObject* Match3Particles::CreateParticles(Vec3 localPosition, PositionType positionType, ChipType chipType,
                                             ItemColor itemColor) {
  return CreateTinted(GetPool(positionType, chipType), localPosition, itemColor);
}

GameObject* Match3Particles::CreateParticles(const Chip* chip, PositionType positionType, ChipType chipType,
                                             ItemColor itemColor) {
  const auto* view = chip ? chip->GetComponentBehaviour<TransformBehaviour>() : nullptr;
  return view ? CreateParticles(view->localPosition(), positionType, chipType, itemColor) : nullptr;
}

GameObject* Match3Particles::CreateParticlesWorld(Vec3 worldPosition, PositionType positionType,
                                                  ChipType chipType, ItemColor itemColor) {
  PieceCreatorPool* entry = GetPool(positionType, chipType);
  if (!entry) return nullptr;
  const GameObject* parent = entry->pool.parent;
  // Create sets a local position, so the point is converted to the space of the pool's parent.
  // Depth is dropped, which puts the effect at z = 0 there. Without a parent the world position is
  // used as it is.
  const Vec2 position = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
  return CreateTinted(entry, Vec3(position, 0), itemColor);
}

GameObject* Match3Particles::CreateParticles(Vec3 localPosition, PositionType positionType, ChipType chipType,
                                             int level) {
  PieceCreatorPool* entry = GetPool(positionType, chipType, level);
  // An entry that lists the level is preferred. The fallback matches on position and chip type
  // alone.
  return Create(entry ? entry : GetPool(positionType, chipType), localPosition);
}

GameObject* Match3Particles::CreateTinted(PieceCreatorPool* entry, Vec3 localPosition, ItemColor itemColor) {
  return entry ? Create(entry, localPosition, entry->GetModifier(itemColor)) : nullptr;
}

GameObject* Match3Particles::Create(PieceCreatorPool* entry, Vec3 localPosition,
                                    const ItemColorModifier* tint) {
  // The effect is made inactive and activated only at the end, so that it is not seen untinted or
  // out of place.
  GameObject* effect = entry && !disableParticles ? entry->pool.Instantiate(false) : nullptr;
  if (!effect) return nullptr;
  effect->SetLocalPosition(localPosition);
  // Starting gathers the list of systems that the tint then goes through. Unless includeHidden is
  // set, a colour-marked child that is inactive at this point is not in the list, so the tint
  // cannot turn it on.
  if (auto* root = effect->GetComponent<Match3ParticleSystem>()) root->StartParticleSystems();
  if (tint) tint->Apply(effect);
  effect->SetActive(true);
  return effect;
}

const std::vector<Match3Particles::PieceCreatorPool*>& Match3Particles::GetPoolsForPositionType(
    PositionType positionType) {
  // A level without effects, as in a batch run, has no need of the player's experiments.
  const int variant = pieceCreatorPools.empty() ? 0 : NXTest::match3ParticlesVariant();
  return GetPoolsForPositionType(positionType, static_cast<AbTestVariant>(variant));
}

const std::vector<Match3Particles::PieceCreatorPool*>& Match3Particles::GetPoolsForPositionType(
    PositionType positionType, AbTestVariant variant) {
  // One list is reused by every call, so the returned reference holds its result only until the
  // next call. Its pointers lead into pieceCreatorPools, which must not grow while they are in
  // use.
  auto& candidates = positionTypeFilteredPools_;
  candidates.clear();
  for (PieceCreatorPool& entry : pieceCreatorPools) {
    if (entry.type != positionType) continue;
    if (entry.IsAcceptableForVariant(variant)) {
      // Inserting at the front reverses the order. With entries A (Normal), then B and C (both
      // only for the player's variant), the list becomes C, B, A. Of several accepted entries, the
      // last one listed is therefore tried first.
      candidates.insert(candidates.begin(), &entry);
    } else if (entry.abTestVariant == AbTestVariant::Normal) {
      // Normal entries that do not name the variant stay behind the accepted ones, in their listed
      // order. Entries meant only for other variants are left out.
      candidates.push_back(&entry);
    }
  }
  return candidates;
}

Match3Particles::PieceCreatorPool* Match3Particles::GetPool(PositionType positionType) {
  const auto& candidates = GetPoolsForPositionType(positionType);
  return candidates.empty() ? nullptr : candidates.front();
}

Match3Particles::PieceCreatorPool* Match3Particles::GetPool(PositionType positionType, ChipType chipType) {
  for (PieceCreatorPool* entry : GetPoolsForPositionType(positionType)) {
    // The first match wins, so a Normal entry can still serve a chip type that the variant's
    // entries do not list. An entry with an empty chipTypeList is never found here, only by
    // position type alone.
    if (Contains(entry->chipTypeList, chipType)) return entry;
  }
  return nullptr;
}

Match3Particles::PieceCreatorPool* Match3Particles::GetPool(PositionType positionType, ChipType chipType,
                                                            int level) {
  for (PieceCreatorPool* entry : GetPoolsForPositionType(positionType)) {
    // An entry with an empty levelList does not count as fitting every level: it never matches
    // here, and is reached through the overload without a level.
    if (Contains(entry->chipTypeList, chipType) && Contains(entry->levelList, level)) return entry;
  }
  return nullptr;
}

}  // namespace rivetta::NXMatch3
