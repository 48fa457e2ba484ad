/*
 * Fills one card from a task, switches its selected look, and plays its entrance and its press.
 * Init comes first: it stores the task, which picks the icon, and the callback that
 * ButtonCallback_OnPress later hands this card to. DoConfirmPress is a routine that moves the
 * scale a little each frame.
 */
#include "car/tasks/CompletionDialogTask.h"

#include <utility>

#include "app/helpers/NXUtil.h"
#include "car/model/CarModelPart.h"
#include "car/model/WorldButtonHandle.h"
#include "engine/core/Frame.h"
#include "meta/currency/CurrencyItemAnimation.h"

namespace rivetta {

namespace {

// The one on its button over the car.
SpritePtr IconOf(const CarModelPart* part) {
  return part && !part->worldButtonHandles.empty() ? part->worldButtonHandles.front()->sprite : nullptr;
}

}  // namespace

void CompletionDialogTask::Init(Task newTask, OnPress onPress) {
  task_ = std::move(newTask);
  onComplete = std::move(onPress);
  NXUtil::ChangeText(headerLabel, task_.name);
  NXUtil::ChangeText(priceLabel, task_.price.cost);
  const SpritePtr icon = IconOf(task_.part);
  NXUtil::SetSprite(iconImage, icon ? icon : defaultIcon);
  // A press leaves the card at its last scale, so a card that is filled again has to be reset.
  gameObject().SetLocalScale(Vec3(1));
  SetSelectedActive(false);
}

void CompletionDialogTask::SetSelectedActive(bool active) {
  NXUtil::SetActive(selectedList, active);
  NXUtil::SetActive(hideWhenSelected, !active);
}

void CompletionDialogTask::AnimateIn(float delay) {
  if (!animation) return;
  animation->Init();
  animation->Play(delay);
}

Routine CompletionDialogTask::DoConfirmPress(float duration, float scaleFrom, float scaleTo,
                                             EasingEquation easing) {
  // The time grows before it is used, so the pass that crosses the end is still drawn: a duration
  // of 0.25 with frames of 0.1 draws 0.1, 0.2 and 0.3.
  for (float time = 0; time <= duration;) {
    time += frame::UnscaledSeconds();
    const float shrunk = EasingManager::GetEaseProgress(easing, InverseLerp(0, duration, time));
    gameObject().SetLocalScale(Vec3(LerpUnclamped(scaleFrom, scaleTo, shrunk)));
    co_await nextFrame;
  }
}

void CompletionDialogTask::ButtonCallback_OnPress() { Call(onComplete, *this); }

}  // namespace rivetta
