// The menus of the tutorial tool and of the scripted-chips tool. Each reopens after every choice, until it is
// left without one, and every choice is one step of the editor's history.
#pragma once

#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "match3/model/level/LevelDefinition.h"

namespace rivetta::NXMatch3 {

class InGameLevelEditorScreen;

// A tool's working copy of the level, and the cell that it was used on.
struct CellEdit {
  LevelDefinition level;
  IntVector2 position;
  Handle<InGameLevelEditorScreen> screen;

  Vec3 worldPosition() const;
  void Report(bool changed = true) const;
  void ReportWithoutCell() const;
};

Routine LetUserChangeTutorial(std::shared_ptr<CellEdit> edit);
Routine LetUserChangePredefinedElements(std::shared_ptr<CellEdit> edit);

}  // namespace rivetta::NXMatch3
