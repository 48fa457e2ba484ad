// The editor's open and save buttons, and its autosave.
#include <fmt/core.h>

#include <any>
#include <variant>

#include "app/Application.h"
#include "app/dialogs/Dialog.h"
#include "app/helpers/NXUtil.h"
#include "app/sound/NXSoundSystem.h"
#include "editor/InGameLevelEditorScreen.h"
#include "editor/SavedLevel.h"
#include "editor/lists/OpenMultipleListDialog.h"
#include "editor/lists/SaveListDialog.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Label.h"
#include "match3/model/level/LevelDB.h"
#include "match3/model/level/Match3StagesDB.h"

namespace rivetta::NXMatch3 {
namespace {

// What an entry opens: a level of a database, which may be missing, or an editor file.
using LevelPayload = std::variant<const LevelDefinition*, SavedLevel::Path>;

std::vector<ListItem> CreateSublistFromLevelDB(const ListItem& listItem) {
  std::vector<ListItem> items;
  // any_cast wants the exact type: the payload has to hold a LevelDB*, and any other type throws
  // std::bad_any_cast. A null pointer gives an empty list.
  if (const auto* database = std::any_cast<LevelDB*>(listItem.payload)) {
    for (const LevelDefinition& level : database->levels) {
      // The entry points into the database, so the levels must stay where they are until one is
      // opened. The wrapping in LevelPayload matters, since Open looks for that type alone.
      items.push_back({.text = level.name, .payload = LevelPayload(&level)});
    }
  }
  return items;
}

std::vector<ListItem> CreateSublistFromStages(const ListItem& listItem) {
  std::vector<ListItem> items;
  const auto* database = std::any_cast<Match3StagesDB*>(listItem.payload);
  for (std::size_t stage = 0; database && stage < database->stages.size(); ++stage) {
    for (int board = 0; const auto& reference : database->stages[stage].allLevelReferences()) {
      // Stages count from 1 and boards from 0, so the first entry is L1-0. A reference whose level
      // is missing is listed too, and opening it leaves the edited level in place.
      items.push_back({.text = fmt::format("L{}-{} {}-{}", stage + 1, board++, reference.levelName,
                                           reference.levelDBName),
                       .payload = LevelPayload(reference.level())});
    }
  }
  return items;
}

// When listing fails, the error is logged and the entries gathered by then are returned.
std::vector<ListItem> CreateSublistFromPath(const ListItem& listItem) {
  std::vector<ListItem> items;
  try {
    for (const auto& path : SavedLevel::ListFiles(std::any_cast<SavedLevel::Path>(listItem.payload))) {
      items.push_back({.text = SavedLevel::NameFromFullPath(path), .payload = LevelPayload(path)});
    }
  } catch (const FileError& error) {
    log::Error("{}", error.what());
  }
  return items;
}

// Creates the folder before it is listed. If that fails, the entry is returned all the same.
ListItem PrepareDirectory() {
  const SavedLevel::Path folder = SavedLevel::DirectoryPath();
  log::Info("Path {}", folder.string());
  try {
    Platform::current().fileSystem().CreateFolders(folder);
  } catch (const FileError& error) {
    log::Error("{}", error.what());
  }
  return {.text = "Directory", .payload = folder, .sublistDelegate = CreateSublistFromPath};
}

}  // namespace

void InGameLevelEditorScreen::ButtonCallback_OpenFile() {
  const std::string otherDatabase = "NXMatch3.LevelDB.Tarvik";
  std::vector<ListItem> roots = {
      {.text = "LevelDB", .payload = LevelDB::instance(), .sublistDelegate = CreateSublistFromLevelDB},
      {.text = otherDatabase,
       .payload = LevelDB::NamedInstance(otherDatabase),
       .sublistDelegate = CreateSublistFromLevelDB},
      {.text = "Stages", .payload = Match3StagesDB::instance(), .sublistDelegate = CreateSublistFromStages},
      PrepareDirectory()};
  const auto onComplete = [this](OpenMultipleListDialog& dialog, bool success) {
    NavigationManager::instance()->Pop();
    // Copied, because the question below may be answered after this callback has returned.
    ListItem chosen = dialog.lastListSelectedItem();
    // The roots hold a database pointer or a folder's path, not a LevelPayload, so choosing one of
    // them gives null here and opens nothing.
    if (!success || !std::any_cast<LevelPayload>(&chosen.payload)) return;
    AskBeforeDropping("The changes are not saved. Drop them?",
                      [this, chosen = std::move(chosen)] { Open(chosen); });
  };
  OpenMultipleListDialog::instance()->Show({std::move(roots), onComplete});
}

void InGameLevelEditorScreen::Open(const ListItem& item) {
  const auto* payload = std::any_cast<LevelPayload>(&item.payload);
  if (!payload) return;
  try {
    if (const auto* path = std::get_if<SavedLevel::Path>(payload)) {
      // The state is assigned only once Load has given a level, so a file that is missing, empty
      // or unreadable leaves the former level and its history in place.
      if (auto file = SavedLevel::Load(*path, maxUndo)) {
        state = {std::move(*file->level), *path, std::move(file->undoList), std::move(file->redoList)};
      } else {
        const bool isThere = Platform::current().fileSystem().Exists(*path);
        ReportProblem("Cannot open", fmt::format("{} {}", SavedLevel::NameFromFullPath(*path),
                                                 isThere ? "is empty" : "is not there any more"));
      }
    } else if (const auto* shipped = std::get<const LevelDefinition*>(*payload)) {
      // A database level comes without a path, so Autosave writes nothing until SaveAs sets one.
      state = {*shipped};
    }
  } catch (const std::runtime_error& error) {
    ReportProblem("Cannot open", error.what());
  }
  ShowLevel();
  KeepUnnamedWork();
}

// Work counts as saved when it has a path and the last write to it got through. One change to an
// unnamed level makes this true, saving under a name makes it false, and a later failed write
// makes it true again. isTakenBack counts a draft taken back even if its history is empty.
bool InGameLevelEditorScreen::hasUnsavedWork() const {
  const bool hasHistory = !state.undo.empty() || !state.redo.empty() || state.isTakenBack;
  return hasHistory && !(state.savedLevelPath && state.isWritten);
}

// Brings the draft in line with the state: written while there is unsaved work, removed otherwise.
// ButtonCallback_Back and HoldsClose go by isUnnamedWorkKept when they let the user go without a
// question.
void InGameLevelEditorScreen::KeepUnnamedWork() {
  // Writing or removing at this point would destroy the very draft that is being offered.
  if (isOfferingUnnamedWork) return;
  try {
    if (hasUnsavedWork()) {
      // Lowered before the write and raised after it, so a FileError on the way leaves it false.
      isUnnamedWorkKept = false;
      Platform::current().fileSystem().CreateFolders(SavedLevel::DirectoryPath());
      SavedLevel{state.level, state.undo, state.redo}.Save(SavedLevel::UnnamedWorkPath());
    } else {
      SavedLevel::RemoveUnnamedWork();
    }
    isUnnamedWorkKept = true;
  } catch (const FileError& error) {
    log::Error("The changes that no file holds cannot be kept as a draft: {}", error.what());
  }
}

void InGameLevelEditorScreen::OfferUnnamedWork() {
  std::optional<SavedLevel> kept;
  try {
    kept = SavedLevel::Load(SavedLevel::UnnamedWorkPath(), maxUndo);
  } catch (const std::runtime_error& error) {
    log::Error("The changes kept from an earlier visit cannot be read: {}", error.what());
  }
  // With no draft, or one that cannot be read, there is nothing to protect, and later changes may
  // take its place.
  if (!kept) {
    isOfferingUnnamedWork = false;
    return;
  }
  Dialog::instance()->Show(
      "The level editor kept changes that no file holds when the game ended. Take them back?", "Yes", "No",
      [this, kept = std::move(*kept)](bool isTaken) {
        NavigationManager::instance()->Pop();
        // Has to be cleared before KeepUnnamedWork runs below, which returns at once while it is
        // set.
        isOfferingUnnamedWork = false;
        if (isTaken) {
          state = {*kept.level, std::nullopt, kept.undoList, kept.redoList};
          // Set after the assignment, which replaces the whole state.
          state.isTakenBack = true;
          ShowLevel();
        }
        // Taken back, they stay kept; left, they go.
        KeepUnnamedWork();
      });
}

void InGameLevelEditorScreen::AskBeforeDropping(std::string_view question, std::function<void()> then) {
  if (!hasUnsavedWork()) return then();
  Dialog::instance()->Show(question, "Yes", "No", [then = std::move(then)](bool isDropped) {
    // The question is closed first, because what follows may pop a screen itself, as leaving the
    // editor does, and would otherwise pop the question instead.
    NavigationManager::instance()->Pop();
    if (isDropped) then();
  });
}

void InGameLevelEditorScreen::ButtonCallback_Back() {
  NXSoundSystem::Play(SFXType::CancelPress);
  const auto leave = [] { NavigationManager::instance()->Pop(); };
  // Whatever ends the game, the draft holds what leaving keeps.
  if (isUnnamedWorkKept) return leave();
  AskBeforeDropping("The changes are in no file or draft, and are lost when the game closes. Leave them?",
                    leave);
}

// A close that comes while the question is still arriving, as the second of a double click on the window's
// button does, is the close that it asks about. Closing the window again after that, while this question or
// another is open, means it: the question says what is lost.
bool InGameLevelEditorScreen::HoldsClose() {
  constexpr float settleSeconds = 0.5f;
  // True holds the game open. A second close 0.2 seconds after the first is held as well, while
  // one after 0.6 seconds goes through.
  if (isAskingToClose) return frame::UnscaledTime() - closeAskedAt < settleSeconds;
  Dialog* dialog = Dialog::instance();
  // The editor's other questions use this same Dialog, so while one of them is open the close goes
  // ahead rather than replacing it.
  if (!hasUnsavedWork() || isUnnamedWorkKept || !dialog || dialog->gameObject().activeInHierarchy())
    return false;
  isAskingToClose = true;
  closeAskedAt = frame::UnscaledTime();
  dialog->Show("The level editor's changes are in no file or draft. Close the game and drop them?", "Yes",
               "No", [this](bool isDropped) {
                 // Cleared on either answer, so that after a No the next close can ask again.
                 isAskingToClose = false;
                 NavigationManager::instance()->Pop();
                 if (isDropped) Application::current().Quit();
               });
  return true;
}

void InGameLevelEditorScreen::ButtonCallback_SaveFile() {
  const auto onDone = [this](SaveListDialog::DialogResult result) {
    NavigationManager::instance()->Pop();
    if (result.success && !result.dialog.text().empty()) SaveAs(result.dialog.text());
  };
  SaveListDialog::instance()->Show({.items = CreateSublistFromPath(PrepareDirectory()), .onDone = onDone});
}

void InGameLevelEditorScreen::SaveAs(const std::string& name) {
  const std::optional<SavedLevel::Path> path = SavedLevel::FullPath(name);
  if (!path) return ReportProblem("Cannot save", fmt::format("\"{}\" is not the name of a file", name));
  log::Info("Full Path {}", path->string());

  // Writes nothing itself: once the path is set, OnChange reaches Autosave, which writes the file
  // now and after later changes. The path is captured by value, since the overwrite question may
  // be answered after SaveAs has returned.
  const auto save = [this, path] {
    state.savedLevelPath = path;
    OnChange();
  };
  // The editor neither lists nor opens what is no regular file, so it does not put a level in its place.
  if (const std::optional<std::string> what = Platform::current().fileSystem().WhatElseIsAt(*path)) {
    return ReportProblem("Cannot save", fmt::format("{} is {}, and no level file",
                                                    SavedLevel::NameFromFullPath(*path), *what));
  }
  if (!Platform::current().fileSystem().Exists(*path)) return save();
  Dialog::instance()->Show("File " + name + " exists overwrite?", "Yes", "No", [save](bool overwrite) {
    NavigationManager::instance()->Pop();
    if (overwrite) save();
  });
}

void InGameLevelEditorScreen::Autosave() {
  if (!state.savedLevelPath) return;
  try {
    // Lowered first, so that after a failed write hasUnsavedWork does not count the file as
    // holding the changes, and KeepUnnamedWork, which OnChange calls next, puts them in the draft.
    state.isWritten = false;
    SavedLevel{state.level, state.undo, state.redo}.Save(*state.savedLevelPath);
    state.isWritten = true;
    log::Info("SAVE ON {}", state.savedLevelPath->string());
  } catch (const FileError& error) {
    log::Error("{}", error.what());
    // Replaces the file name that ShowLevel wrote earlier in OnChange; the next ShowLevel writes
    // it anew.
    NXUtil::ChangeText(autosaveText, "Could not save " + SavedLevel::NameFromFullPath(*state.savedLevelPath));
  }
}

}  // namespace rivetta::NXMatch3
