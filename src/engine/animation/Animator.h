// A state machine whose states are clips. It enters its first state whenever it becomes live.
//
//   Animator& animator = monster.AddComponent<Animator>();
//   animator.AddState(idle).AddState(eat);
//   animator.AddTransition({.to = "Eat", .trigger = "eat"}).AddTransition({.from = "Eat", .to = "Idle"});
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/ClipPlayer.h"

namespace rivetta {

class Animator : public ClipPlayer {
 public:
  // Taken when its trigger is set, or its flag has the value; with neither, when the state's clip has ended.
  struct Transition {
    std::string from;  // empty for any state
    std::string to;
    std::string trigger;
    std::string flag;
    bool flagValue = true;
    float fadeSeconds = 0;
    RIVETTA_FIELDS(from, to, trigger, flag, flagValue, fadeSeconds)
  };

  // The state takes the clip's name.
  Animator& AddState(AnimationClip stateClip);
  Animator& AddState(ClipPtr stateClip);
  Animator& AddTransition(Transition transition);

  // Starts a state from its beginning. Does nothing while the animator is not live, or for an unknown name.
  void Play(std::string_view state, float fadeSeconds = 0);

  bool HasState(std::string_view state) const;
  bool hasStates() const { return !states.empty(); }

  // Empty before the first state.
  std::string_view currentState() const { return clip ? std::string_view(clip->name) : ""; }
  bool isInTransition() const { return isFading(); }
  // Whether `state` is the current one, has faded in and has played to its end.
  bool HasFinished(std::string_view state) const;

  // A trigger stays set until a transition takes it, or the animator stops being live.
  void SetTrigger(std::string_view trigger) { triggers.emplace(trigger); }
  void SetBool(std::string_view flag, bool value) { flags_[std::string(flag)] = value; }
  bool GetBool(std::string_view flag) const;
  // Every flag that was set, or that a transition names.
  const std::map<std::string, bool, std::less<>>& flags() const { return flags_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Animate() override;

 private:
  bool IsDue(const Transition& transition) const;

  std::vector<ClipPtr> states;
  std::vector<Transition> transitions;
  std::set<std::string, std::less<>> triggers;
  std::map<std::string, bool, std::less<>> flags_;
};

}  // namespace rivetta
