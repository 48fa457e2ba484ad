/*
 * Turns counts of elements into centre positions along an axis. A Pack call starts with an empty
 * page, takes the kinds by rising rank and writes the positions into the caller's infos. The
 * occupied space carries over between kinds, so the second begins where the first ended.
 */
#include "meta/shop/PagePacking.h"

#include <algorithm>
#include <cmath>

namespace rivetta {

namespace {

void StartPage(PageSpace& space, std::vector<PageItemInfo*>& infos) {
  space.Clear();
  std::ranges::stable_sort(infos, {}, &PageItemInfo::rank);
}

void PackKind(PageSpace& space, PageItemInfo& info, int limit) {
  space.Init(info.spacingInfo);
  for (int i = 0; i < std::min(info.count, limit); ++i) {
    const PageSpace::FittingResult result = space.TryToFit(info.space);
    if (!result.succeeded) break;
    // Results are added to, not replaced, so each packing needs fresh infos.
    info.results.push_back(result);
  }
  space.occupiedSpace += info.spacingInfo.Along(info.spacingInfo.groupOffset);
}

}  // namespace

float PageSpace::SpacingInfo::Along(Vec2 extent) const {
  // An endless side that lies across the direction counts for nothing.
  return std::hypot(direction.x == 0 ? 0 : extent.x * direction.x,
                    direction.y == 0 ? 0 : extent.y * direction.y);
}

PageSpace::FittingResult PageSpace::TryToFit(Vec2 space) {
  const float extent = spaceInfo.Along(space) + spaceInfo.Along(spaceInfo.offset);
  if (extent > freeSpace()) return {};
  // Half the offset falls on either side of an element: with a length of 100 and an offset of 10,
  // the centres are at 55 and then 165.
  const Vec2 position = spaceInfo.direction * (occupiedSpace + extent / 2);
  occupiedSpace += extent;
  return {true, position};
}

void PageConfig::Pack(std::vector<PageItemInfo*> infos) {
  StartPage(pageSpace, infos);
  for (PageItemInfo* info : infos) PackKind(pageSpace, *info, info->count);
}

void LimitTypePageConfig::Pack(std::vector<PageItemInfo*> infos) {
  StartPage(pageSpace, infos);
  // After the sort the lowest rank is at 0, whatever order the caller gave.
  PackKind(pageSpace, *infos.at(0), maxBigElements);
  PackKind(pageSpace, *infos.at(1), maxSmallElements);
}

}  // namespace rivetta
