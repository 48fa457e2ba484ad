/*
 * Runs clips as named states on top of `ClipPlayer`: entering a state sets `clip` and restarts the
 * play. Each frame takes at most one transition, the first due in the order added, before the base
 * class advances time and poses. Triggers are used up or cleared on disabling, while flags
 * persist.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <utility>

namespace rivetta {

Animator& Animator::AddState(AnimationClip stateClip) {
  return AddState(std::make_shared<const AnimationClip>(std::move(stateClip)));
}

Animator& Animator::AddState(ClipPtr stateClip) {
  states.push_back(std::move(stateClip));
  // If the animator is not live yet, this does nothing and `OnEnable` enters the state later.
  if (states.size() == 1) Play(states.front()->name);
  return *this;
}

Animator& Animator::AddTransition(Transition transition) {
  // Makes the flag known as false, but keeps a value that `SetBool` gave it earlier.
  if (!transition.flag.empty()) flags_.try_emplace(transition.flag, false);
  transitions.push_back(std::move(transition));
  return *this;
}

void Animator::Play(std::string_view state, float fadeSeconds) {
  const auto found = std::ranges::find(states, state, &AnimationClip::name);
  if (!isLive() || found == states.end()) return;
  clip = *found;
  ClipPlayer::Play(fadeSeconds);
}

bool Animator::HasState(std::string_view state) const {
  return std::ranges::find(states, state, &AnimationClip::name) != states.end();
}

bool Animator::HasFinished(std::string_view state) const {
  return currentState() == state && !isInTransition() && normalizedTime() >= 1;
}

bool Animator::GetBool(std::string_view flag) const {
  const auto found = flags_.find(flag);
  return found != flags_.end() && found->second;
}

void Animator::OnEnable() {
  if (!states.empty()) Play(states.front()->name);
}

void Animator::OnDisable() {
  Stop();
  triggers.clear();
}

void Animator::Animate() {
  const auto due = std::ranges::find_if(transitions, [this](const Transition& each) { return IsDue(each); });
  if (due != transitions.end()) {
    triggers.erase(due->trigger);
    Play(due->to, due->fadeSeconds);
  }
  ClipPlayer::Animate();
}

bool Animator::IsDue(const Transition& transition) const {
  if (!transition.from.empty() && transition.from != currentState()) return false;
  // A trigger decides alone, whatever the flag says, and may restart the current state.
  if (!transition.trigger.empty()) return triggers.contains(transition.trigger);
  // Without this, a flag that keeps its value would restart its own state every frame.
  if (transition.to == currentState()) return false;
  // With neither trigger nor flag, a looping clip counts as ended after its first pass.
  return transition.flag.empty() ? normalizedTime() >= 1 : GetBool(transition.flag) == transition.flagValue;
}

}  // namespace rivetta
