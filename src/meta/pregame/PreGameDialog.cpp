/*
 * Fills the dialog that comes before a stage and starts the game from it. `Show` stores the
 * parameters and pushes the layer, and `Init` draws the title, difficulty, goals and boosters from
 * them, or nothing without a stage. The play button gathers the boosters that are both switched on
 * and owned, closes the dialog, and hands the game parameters to the callback and then to the
 * screen. Hiding closes it and calls back without starting anything.
 */
#include "meta/pregame/PreGameDialog.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/helpers/NXUtil.h"
#include "app/navigation/NavigationManager.h"
#include "app/sound/NXSoundSystem.h"
#include "engine/scene/GameObject.h"
#include "match3/game/Match3GameParams.h"
#include "match3/model/level/LevelDefinition.h"
#include "meta/gifts/GiftsDefinitionDB.h"
#include "meta/inventory/PlayerInventory.h"
#include "meta/pregame/PreGameDialogBoosterItem.h"
#include "meta/pregame/PreGameDialogGoalsItem.h"
#include "meta/pregame/RankedBoostersContainer.h"
#include "meta/shop/CurrencyPurchaseDialog.h"

namespace rivetta {

namespace {

std::vector<NXMatch3::GoalConfig> GoalsOfStage(const PreGameDialog::Stage& stage) {
  PreGameDialog::StageGoalsConfig merged;
  for (const auto& reference : stage.allLevelReferences()) {
    const NXMatch3::LevelDefinition* level = reference.level();
    // A level that cannot be found is left out, and the others still count.
    if (!level) continue;
    // Only a stage of several levels has its goals merged: 10 of a piece in one level and 15 of
    // the same in the next show as one goal of 25.
    if (stage.multiLevelReference.empty()) return level->goals.goals;
    for (const auto& goal : level->goals.goals) merged.AddGoal(goal);
  }
  return merged.goals;
}

bool OwnsBooster(const NXMatch3::BoosterConfig& booster) {
  return PlayerInventory::instance().OwnedCount(booster.boosterType) > 0;
}

}  // namespace

void PreGameDialog::StageGoalsConfig::AddGoal(const NXMatch3::GoalConfig& newGoal) {
  const auto same = std::ranges::find_if(goals, [&](const auto& goal) { return goal.IsCompatible(newGoal); });
  if (same == goals.end()) return goals.push_back(newGoal);
  // The sum goes into the merged list's own copy, so the level's definition keeps its count.
  same->collectCount += newGoal.collectCount;
}

void PreGameDialog::Show(ShowParams params) {
  shopParams = std::move(params);
  NavigationManager::instance()->Push(this, true);
}

void PreGameDialog::Show(Stage* shownStage, Handle<IGameStarter> screen, Action onHide, OnStart onStart) {
  Show({shownStage, std::move(screen), std::move(onHide), std::move(onStart)});
}

void PreGameDialog::Init() {
  if (!shopParams.stage) return;
  const GiftsDefinitionDB* gifts = GiftsDefinitionDB::instance();
  // Without the gifts database the booster shows level 0.
  if (rankedBooster) rankedBooster->Init(gifts ? gifts->buildupBooster.currentBoosterLevel() : 0);
  // Hidden first, so that the styles applied by the steps below decide what shows.
  NXUtil::Hide(widgetsToHide);
  ShowTitleAndMessage();
  ShowDifficulty();
  ShowGoals();
  ShowBoosters();
  collectableGoalStyle.Apply();
}

void PreGameDialog::ShowTitleAndMessage() {
  const bool hasMessage = NXUtil::HasText(shopParams.textToDisplay);
  NXUtil::ChangeText(cashNeededText, shopParams.textToDisplay);
  // Indexes start at zero, so stage 0 is titled "Level 1".
  const std::string levelTitle = fmt::format("Level {}", stage().index + 1);
  if (stage().shouldUseStarDialog()) {
    // A stage that pays a star, and no cash, keeps its number: a title promising cash would belie the
    // star beneath it.
    NXUtil::ChangeText(stageNameLabel, shopParams.paysCash || hasMessage ? "Get Cash" : levelTitle);
    const VisualStyleSet& prizeStyle = shopParams.paysCash ? cashStyle : starStyle;
    (hasMessage ? cashNeededStyle : prizeStyle).Apply();
    // The star dialog ends here, without either of the booster styles.
    return;
  }
  NXUtil::ChangeText(stageNameLabel, levelTitle);
  boostersStyle.Apply();
  // Comes on top of the boosters style, not in place of it.
  if (hasMessage) boostersCashNeededStyle.Apply();
}

void PreGameDialog::ShowDifficulty() {
  NXUtil::Hide(levelDifficultyWidgets);
  switch (stage().difficulty) {
    case Stage::Difficulty::Normal: return normalDifficultySlyle.Apply();
    case Stage::Difficulty::Hard: return hardDifficultySlyle.Apply();
    case Stage::Difficulty::Nightmare: return nightmareDifficultySlyle.Apply();
  }
}

void PreGameDialog::ShowGoals() {
  // Items are reused between showings, so they are all released and hidden before one is taken for
  // each goal. Otherwise those of a longer list would stay visible.
  goalsPool.Clear();
  goalsPool.HideNotUsed();
  for (const auto& goal : GoalsOfStage(stage()))
    goalsPool.Next<PreGameDialogGoalsItem>(true)->Init(goal, stage());
}

void PreGameDialog::ShowBoosters() {
  boostersPool.Clear();
  boostersPool.HideNotUsed();
  // The play button reads this list, so toggles from an earlier showing must not remain in it.
  usedBoosters.clear();
  for (const auto& booster : NXMatch3::Match3StagesDB::instance()->defaultBoosters) {
    if (std::ranges::count(stage().forbittenBoosters, booster.boosterType)) continue;
    usedBoosters.emplace_back(boostersPool.Next<PreGameDialogBoosterItem>(true))->Init(booster, *this, true);
  }
}

void PreGameDialog::OnBoosterClicked(const NXMatch3::BoosterConfig& booster, bool& isActive) {
  NXSoundSystem::Play(SFXType::ButtonPress);
  // Without any in stock the click leads to the shop, and the toggle stays as it was.
  if (!OwnsBooster(booster)) return CurrencyPurchaseDialog::Open();
  isActive = !isActive;
}

void PreGameDialog::ButtonCallback_OnPlayButtonClicked() {
  // Whoever is uncovered or called may show the dialog anew.
  const ShowParams shown = shopParams;
  // Parameters given by the caller are added to in place, so the caller's own object receives the
  // boosters too.
  const auto params = shown.gameParams ? shown.gameParams : std::make_shared<NXMatch3::Match3GameParams>();
  for (const auto& toggle : usedBoosters) {
    // Ownership is asked again, since the count may have changed after the toggle was set.
    if (!toggle->IsActive() || !OwnsBooster(toggle->GetBooster())) continue;
    params->activeBoosters.push_back(toggle->GetBooster());
    params->boughtBoosters.push_back(toggle->GetBooster());
  }
  Close();
  NXSoundSystem::Play(SFXType::ButtonPress);
  // Called before the screen starts the game, so what the callback changes in the parameters still
  // reaches it.
  Call(shown.onStart, params);
  if (shown.screen) shown.screen->StartGame(params);
}

void PreGameDialog::ButtonCallback_Hide() {
  NXSoundSystem::Play(SFXType::CancelPress);
  // Copied before closing, because a new showing during `Close` would replace `shopParams` and the
  // wrong callback would run.
  const Action onHide = shopParams.onHide;
  Close();
  Call(onHide);
}

void PreGameDialog::Close() {
  NXUtil::Hide(this);
  NavigationManager::instance()->Pop();
}

}  // namespace rivetta
