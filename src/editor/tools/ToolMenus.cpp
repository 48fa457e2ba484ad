/*
 * Builds the two menus that edit a cell's tutorials and its generator's scripted chips. Entries
 * change the working level inside the CellEdit and then report to the screen through it. RunMenu
 * shows a menu, waits for its answer over as many frames as it takes, and builds it again from the
 * changed level until the answer is false.
 */
#include "editor/tools/ToolMenus.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "editor/InGameLevelEditorScreen.h"
#include "editor/dialogs/MenuDialog.h"
#include "editor/widgets/ChipPictures.h"

namespace rivetta::NXMatch3 {
namespace {

using Edit = std::shared_ptr<CellEdit>;
using Entries = std::vector<PanelMenuItem>;

// Where the menu stands when it is shown again after a change: with no path, or with the last one.
enum class Reopen { AtTheTop, WhereItWas };

// Entries hold references into the working level. That is safe because each change builds the menu anew.
Routine RunMenu(Edit edit, Entries (*buildEntries)(const Edit&), Reopen reopen) {
  MenuDialog& menu = *MenuDialog::instance();
  // The dialog is shared, so a path left by an earlier menu must not open this one.
  menu.selectedIndexesList.clear();
  // Starts as true to enter the loop. It is shared with onDone, which the dialog may hold longer
  // than this routine lives.
  const auto hasChosen = std::make_shared<std::optional<bool>>(true);
  // Takes the last answer and leaves none in its place, so the wait below cannot end on an old
  // one. The value is present here because that wait ends only once it is set.
  while (std::exchange(*hasChosen, std::nullopt).value()) {
    menu.Show({.items = buildEntries(edit),
               .onDone = [hasChosen](bool isButtonPressed) { *hasChosen = isButtonPressed; },
               .position = edit->worldPosition(),
               .selectedIndexesList =
                   reopen == Reopen::WhereItWas ? menu.selectedIndexesList : std::vector<int>{}});
    while (!hasChosen->has_value()) co_await nextFrame;
  }
}

PanelMenuItem CellEntry(const Edit& edit, std::string text, Action change, bool hasCheck = false) {
  // Holding the edit by value keeps the working level alive as long as the entry.
  return {.text = std::move(text), .hasCheck = hasCheck, .onClick = [edit, change](const PanelMenuItem&) {
            change();
            edit->Report();
          }};
}

PanelMenuItem LevelEntry(const Edit& edit, std::string text, Action change) {
  return {.text = std::move(text), .onClick = [edit, change](const PanelMenuItem&) {
            change();
            edit->ReportWithoutCell();
          }};
}

PanelMenuItem SwipeEndEntry(const Edit& edit, std::string text, IntVector2& end) {
  // `end` is a field of the match itself, so the click writes straight into the level. Picking the
  // cell that is already there reports no change.
  return {.text = std::move(text),
          .hasCheck = end == edit->position,
          .onClick = [edit, &end](const PanelMenuItem&) {
            edit->Report(std::exchange(end, edit->position) != edit->position);
          }};
}

Entries TutorialMatchEntries(const Edit& edit, std::vector<TutorialMatch>::iterator match) {
  std::vector<TutorialMatch>& matches = edit->level.tutorialMatches;
  const IntVector2 cell = edit->position;
  const auto listed = std::ranges::find(match->matchingSlots, cell);
  const bool isMatching = listed != match->matchingSlots.end();
  // Captures iterators by value; they hold for one click only, since erasing or adding a slot can
  // invalidate them.
  const auto toggleMatching = [=] {
    if (isMatching) {
      match->matchingSlots.erase(listed);
    } else {
      match->matchingSlots.push_back(cell);
    }
  };
  return {LevelEntry(edit, "Remove", [&matches, match] { matches.erase(match); }),
          LevelEntry(edit, "AddBefore", [&matches, match] { matches.emplace(match); }),
          CellEntry(edit, "MatchingSlot", toggleMatching, isMatching),
          SwipeEndEntry(edit, "Slot To Swipe", match->slotToSwipe),
          SwipeEndEntry(edit, "Exchange Slot", match->exchangeSlot),
          CellEntry(
              edit, "Enabled", [match] { match->isEnabled = !match->isEnabled; }, match->isEnabled)};
}

Entries TutorialEntries(const Edit& edit) {
  std::vector<TutorialMatch>& matches = edit->level.tutorialMatches;
  Entries entries;
  for (auto match = matches.begin(); match != matches.end(); ++match) {
    // The number is the count of entries so far, so the first is Tutorial0.
    entries.push_back(
        {.text = fmt::format("Tutorial{}", entries.size()), .subitems = TutorialMatchEntries(edit, match)});
  }
  entries.push_back(LevelEntry(edit, "Add new", [&matches] { matches.emplace_back(); }));
  return entries;
}

// Row 0 is the last chip, as in a stack above the board.
PanelMenuItem ScriptedChipEntry(const Edit& edit, GeneratorSetup& setup, int row) {
  // With three chips, row 0 is index 2 and row 2 is index 0. The row must be less than the number
  // of chips.
  const auto chip = setup.chips.end() - 1 - row;
  PanelMenuItem entry{.text = fmt::format("{} - {}", row, EnumName(chip->itemColor)),
                      .sprite = DisplaySprite(ChipType::Chip, chip->itemColor),
                      .subitems = {CellEntry(edit, "Remove", [&setup, chip] { setup.chips.erase(chip); })}};
  for (int index = 0; index < usualColorCount; ++index) {
    const auto color = static_cast<ItemColor>(index);
    entry.subitems.push_back(CellEntry(edit, EnumName(color), [chip, color] { chip->itemColor = color; }));
    entry.subitems.back().sprite = DisplaySprite(ChipType::Chip, color);
  }
  return entry;
}

Entries GeneratorSetupEntries(const Edit& edit) {
  std::vector<GeneratorSetup>& setups = edit->level.generatorSetups;
  const IntVector2 cell = edit->position;
  const auto setup = std::ranges::find(setups, cell, &GeneratorSetup::position);
  // A cell without a setup offers only to create one; the rebuilt menu then shows the full set of
  // entries.
  if (setup == setups.end()) {
    return {CellEntry(edit, "Add Generator Setup", [&setups, cell] { setups.push_back({cell}); })};
  }

  // Added at the end of the chips, so the new red one appears as row 0 and the others move down.
  Entries entries{CellEntry(edit, "Add", [setup] { setup->chips.push_back({ItemColor::Red}); })};
  for (int row = 0; row < std::ssize(setup->chips); ++row)
    entries.push_back(ScriptedChipEntry(edit, *setup, row));
  entries.push_back(CellEntry(edit, "Remove Generator Setup", [&setups, setup] { setups.erase(setup); }));
  return entries;
}

}  // namespace

Vec3 CellEdit::worldPosition() const { return screen->GetWorldPosition(level, position); }

void CellEdit::Report(bool changed) const { screen->OnToolChangedSlot(level, position, changed); }

// No position is passed, because the list of tutorials belongs to the level and not to one cell.
void CellEdit::ReportWithoutCell() const { screen->OnToolChangedSlot(level, std::nullopt, true); }

Routine LetUserChangeTutorial(Edit edit) {
  return RunMenu(std::move(edit), TutorialEntries, Reopen::WhereItWas);
}

Routine LetUserChangePredefinedElements(Edit edit) {
  return RunMenu(std::move(edit), GeneratorSetupEntries, Reopen::AtTheTop);
}

}  // namespace rivetta::NXMatch3
