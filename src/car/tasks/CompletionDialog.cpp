/*
 * Fills the dialog from its arguments and reports the pressed card or a cancel through their
 * callbacks. An affordable card first plays its stars and press animation as a routine stepped by
 * Update; while that routine exists, other presses and going back are ignored. One that costs too
 * much is reported at once.
 */
#include "car/tasks/CompletionDialog.h"

#include <utility>

#include "app/components/StarParticlesAnim.h"
#include "app/helpers/NXUtil.h"
#include "app/math/NXFormat.h"
#include "app/navigation/NavigationManager.h"
#include "app/sound/NXSoundSystem.h"
#include "services/storage/NXPlayerSettings.h"

namespace rivetta {

void CompletionDialog::Show(InitArguments arguments) {
  // Stored before Push, because Init reads them as soon as the layer is enabled.
  initArguments = std::move(arguments);
  exitAnimation = {};
  NavigationManager::instance()->Push(this, initArguments.showModal);
}

void CompletionDialog::Init() {
  NXUtil::Hide(starParticles);
  const float progress = initArguments.progressState.progress();
  NXUtil::SetFill(progressImage, progress);
  NXUtil::ChangeText(progressText, NXFormat::FormatPercent(progress) + "%");
  ShowCards();
}

void CompletionDialog::ShowCards() {
  const float pitch = tasksPool.templateWidth() + padding;
  const float middle = (static_cast<float>(initArguments.tasks.size()) - 1) / 2;

  tasksPool.Clear();
  for (int position = 0; InitArguments::Task & task : initArguments.tasks) {
    // A task without a part must not match when nothing is selected, hence the first test.
    const bool isSelected = task.part && task.part.get() == initArguments.selectedPart.get();
    // Index 0 gives the selected card no delay in AnimateIn, wherever it stands in the row.
    task.SetIndex(isSelected ? 0 : position);

    CompletionDialogTask& card = *tasksPool.Next<CompletionDialogTask>(true);
    // Centres the row: with three cards and a pitch of 220, middle is 1 and the cards stand at
    // -220, 0 and 220.
    card.gameObject().SetLocalPosition(axis::right * pitch * (static_cast<float>(position++) - middle));
    card.Init(task, [this](CompletionDialogTask& pressed) { CompleteDialogTask_OnPressed(pressed); });
    if (isSelected) card.ShowSelected();
    card.AnimateIn(animationDelay * static_cast<float>(task.index));
  }
  tasksPool.HideNotUsed();
}

void CompletionDialog::CompleteDialogTask_OnPressed(CompletionDialogTask& card) {
  if (exitAnimation) return;
  exitAnimation = DoShowStarAndExit(card);
  exitAnimation.StepOrClear();
}

Routine CompletionDialog::DoShowStarAndExit(CompletionDialogTask& card) {
  if (!NXPlayerSettings::instance().walletManager.TooExpensive(card.task().price)) {
    starParticles->target->SetPosition(card.gameObject().position());
    starParticles->Show(card.task().price.cost);
    for (GameObject* other : tasksPool.usedObjects) other->SetActive(other == &card.gameObject());
    Routine press = card.DoConfirmPress(0.7f, 1.1f, 0, EasingEquation::BackEaseIn);
    co_await press;
  }
  ReportTask(card.task());
}

void CompletionDialog::ReportDone(const CompletionDialogTask* card) {
  if (exitAnimation) return;
  if (card) return ReportTask(card->task());
  NXSoundSystem::Play(backSound);
  Call(initArguments.onCancel);
}

// Taken by value, so the task stays intact even if the callback changes the cards or the
// arguments.
void CompletionDialog::ReportTask(InitArguments::Task task) {
  Call(initArguments.onComplete, task);
  NXSoundSystem::Play(SFXType::ButtonPress);
}

}  // namespace rivetta
