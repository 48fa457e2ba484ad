// The real game in developer mode, with one of the designer's screens open.
#pragma once

#include <fmt/core.h>

#include "app/navigation/NavigationManager.h"
#include "editor/InGameLevelEditorScreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "support/Journey.h"

namespace rivetta::NXMatch3 {

class EditorJourney : public Journey {
 public:
  EditorJourney() : EditorJourney(GameSetup{}) {}
  explicit EditorJourney(GameSetup setup) : Journey(InDeveloperMode(std::move(setup))) { EnterMainScene(); }

  template <class Screen>
  Screen& Open() {
    Screen& screen = *NavigationManager::Find<Screen>();
    NavigationManager::instance()->Push(&screen);
    Step(2);
    return screen;
  }

  InGameLevelEditorScreen& editor() { return *NavigationManager::Find<InGameLevelEditorScreen>(); }
  LevelDefinition& level() { return editor().level(); }
  Vec2 Cell(IntVector2 position) { return ScreenPointOf(editor().GetWorldPosition(level(), position)); }

  // Opens the editor on a plain board with a row of generators.
  void EditPlainBoard(int width, int height) {
    LevelDefinition plain{.name = "plain", .size = {width, height}, .goals = {20, {{.collectCount = 10}}}};
    plain.EnsureSizeAndInit();
    for (SlotDefinition& slot : plain.slots) {
      slot.slotType = SlotType::PlayingSpace;
      slot.generatorSettings.isGeneratorOn = slot.position.y == height - 1;
    }
    Open<InGameLevelEditorScreen>().state = {plain};
    editor().ShowLevel();
  }

  void Use(std::string_view tool, IntVector2 position) {
    Tap(fmt::format("Tools/{}", tool));
    Tap(Cell(position));
  }

  // Opens a file of the levels folder through the open dialog.
  void OpenFile(std::string_view name) {
    Tap("Bar/Open");
    Choose("OpenMultipleListDialog", "Directory");
    Choose("OpenMultipleListDialog", name);
    Tap("OpenMultipleListDialog/Ok");
  }

  // Taps the row of a list or a menu that reads `text`.
  void Choose(std::string_view dialog, std::string_view text) {
    Step(2);
    for (Label* label : WaitFor(dialog).GetComponentsInChildren<Label>(Search::ActiveOnly)) {
      if (label->text() == text) return Tap(*label->gameObject().GetComponentInParent<Button>());
    }
    throw std::runtime_error(fmt::format("{} has no row {}", dialog, text));
  }

 private:
  static GameSetup InDeveloperMode(GameSetup setup) {
    setup.isDeveloperMode = true;
    return setup;
  }
};

}  // namespace rivetta::NXMatch3
