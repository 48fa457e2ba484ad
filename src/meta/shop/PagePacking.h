// Lines elements up along one axis, kind after kind: the shop's cards, and the lines inside a big card.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace rivetta {

struct PageSpace {
  struct SpacingInfo {
    Vec2 size{0};         // of the area; may be infinite
    Vec2 offset{0};       // after each element
    Vec2 groupOffset{0};  // after the last of a kind
    Vec2 direction{0};

    // The length of `extent` along the direction.
    float Along(Vec2 extent) const;
    float totalSize() const { return Along(size); }
  };

  struct FittingResult {
    bool succeeded = false;
    Vec2 position{0};  // of the element's centre, from the start of the area
  };

  float occupiedSpace = 0;
  SpacingInfo spaceInfo;

  float freeSpace() const { return spaceInfo.totalSize() - occupiedSpace; }
  void Clear() { occupiedSpace = 0; }
  void Init(const SpacingInfo& info) { spaceInfo = info; }
  FittingResult TryToFit(Vec2 space);
};

// One kind of element. Lower ranks are packed first.
struct PageItemInfo {
  Vec2 space{0};
  int count = 0;
  int rank = 0;
  PageSpace::SpacingInfo spacingInfo{};
  std::vector<PageSpace::FittingResult> results{};
};

// Packs as many as are wanted and fit.
struct PageConfig {
  PageSpace pageSpace;

  void Pack(std::vector<PageItemInfo*> infos);
};

// Packs two kinds, big cards and then columns of small ones, each up to a limit.
struct LimitTypePageConfig {
  int maxBigElements = 0;
  int maxSmallElements = 0;
  PageSpace pageSpace{};

  void Pack(std::vector<PageItemInfo*> infos);
};

}  // namespace rivetta
