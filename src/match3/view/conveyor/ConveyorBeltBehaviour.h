// The view of one belt: the pipes at the ends of an open one, and whatever surface its template
// gives it. The plates that travel with the pieces have views of their own.
#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "match3/model/IntVector2.h"

namespace rivetta::NXMatch3 {

class ConveyorBeltSegment;
class Match3Game;
class PipeBehaviour;
struct ConveyorBelt;

class ConveyorBeltBehaviour final : public Component {
 public:
  // `index` is the belt's place in the level, and picks the colour of its pipes.
  void Init(Match3Game* game, const ConveyorBelt& conveyorBelt, int index);

  void SetTile(float tile);
  // White without segments.
  Color GetColor() const;
  void SetColor(Color color);

  // Null for a loop.
  Handle<PipeBehaviour> entrancePipe;
  Handle<PipeBehaviour> exitPipe;
  std::vector<Handle<ConveyorBeltSegment>> segments;
};

}  // namespace rivetta::NXMatch3
