// Shows how far the car is restored, and a card for each part that can be bought next. It only reports the
// choice: the screen pops it, and pays.
#pragma once

#include <functional>
#include <vector>

#include "app/helpers/ComponentPool.h"
#include "app/navigation/UILayer.h"
#include "car/model/CarModel.h"
#include "car/tasks/CompletionDialogTask.h"
#include "engine/core/Signal.h"

namespace rivetta {

class StarParticlesAnim;

class CompletionDialog : public UILayer {
 public:
  struct InitArguments {
    using Task = CompletionDialogTask::Task;

    bool showModal = false;
    std::vector<Task> tasks{};
    std::function<void(const Task&)> onComplete{};  // also for one that the player cannot afford
    Action onCancel{};
    CarModel::ProgressState progressState{};
    Handle<CarModelPart> selectedPart{};
  };

  ComponentPool tasksPool;
  Handle<Image> progressImage;
  Handle<Label> progressText;
  float animationDelay = 0.1f;  // from one card to the next
  float padding = 20;
  Handle<StarParticlesAnim> starParticles;

  void Show(InitArguments arguments);

  // All are ignored while a card is being confirmed.
  void CompleteDialogTask_OnPressed(CompletionDialogTask& card);
  // Null cancels.
  void ReportDone(const CompletionDialogTask* card);
  void ButtonCallback_OnBack() { ReportDone(nullptr); }
  void OnGoBack(NavigationManager&) override { ReportDone(nullptr); }

 private:
  void OnEnable() override { Init(); }
  void Update() override { exitAnimation.StepOrClear(); }
  void Init();
  void ShowCards();
  Routine DoShowStarAndExit(CompletionDialogTask& card);
  void ReportTask(InitArguments::Task task);

  InitArguments initArguments;
  Routine exitAnimation;
};

}  // namespace rivetta
