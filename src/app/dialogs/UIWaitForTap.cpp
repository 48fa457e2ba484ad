/*
 * Keeps one wait at a time in `tapState`. A tap marks it as done and `Hide` drops it, and either
 * one ends a routine that is polling `isPending`.
 */
#include "app/dialogs/UIWaitForTap.h"

#include <utility>

#include "app/helpers/NXUtil.h"

namespace rivetta {

Routine UIWaitForTap::DoWaitForTap() {
  // Somebody else steps this routine, and may outlive the catcher.
  const Handle self{this};
  OnTap({});
  while (self && isPending()) co_await nextFrame;
}

void UIWaitForTap::OnTap(Action onTap) {
  tapState = {.isWaitingForTap = true, .onTap = std::move(onTap)};
  NXUtil::Show(tapContainer);
}

void UIWaitForTap::Hide() {
  tapState = {};
  NXUtil::Hide(tapContainer);
}

void UIWaitForTap::ButtonCallback_OnTap() {
  if (!isPending()) return;
  NXUtil::Hide(this);
  // Marked before the callback runs, so that the callback already finds the wait over.
  tapState.isTapped = true;
  tapState.CallOnTap();
}

}  // namespace rivetta
