// The coins on the win screen, and their stream into the counter, which counts up as each one lands.
#pragma once

#include <cstdint>

#include "app/helpers/ComponentPool.h"
#include "app/helpers/EnumeratorsList.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace rivetta {

class CurrencyDisplay;
class Label;
class WinScreen;

class WinScreenCoins : public Component {
 public:
  ComponentPool coinsPool;
  Handle<GameObject> coinImage;
  Handle<Label> coinsLabel;

  void Init(int64_t wonCoins, WinScreen& screen);
  Routine DoMoveCoins(int count, Handle<GameObject> destination, int64_t startCoins, int64_t endCoins);

 private:
  CurrencyDisplay& counter() const;
  Routine DoMoveCoin(Handle<GameObject> coin, Vec3 destinationLocalPosition, float delay, int64_t coinCount);

  Handle<WinScreen> winScreen;
  EnumeratorsList enumList;
};

}  // namespace rivetta
