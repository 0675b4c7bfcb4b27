#include "platform/anim/AnimatorController.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/runtime/Log.h"

namespace Engine {

AnimatorState& AnimatorControllerLayer::AddState(std::string stateName, std::shared_ptr<AnimationClip> clip) {
  if (defaultState.empty()) defaultState = stateName;
  states.push_back({});
  states.back().name = std::move(stateName);
  states.back().motion = std::move(clip);
  return states.back();
}

AnimatorStateTransition& AnimatorControllerLayer::AddAnyStateTransition(std::string destination) {
  anyStateTransitions.push_back({});
  anyStateTransitions.back().destinationState = std::move(destination);
  return anyStateTransitions.back();
}

AnimatorState* AnimatorControllerLayer::FindState(const std::string& stateName) {
  for (auto& state : states)
    if (state.name == stateName) return &state;
  return nullptr;
}

const AnimatorState* AnimatorControllerLayer::FindState(const std::string& stateName) const {
  return const_cast<AnimatorControllerLayer*>(this)->FindState(stateName);
}

int AnimatorControllerLayer::StateIndex(const std::string& stateName) const {
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].name == stateName) return static_cast<int>(i);
  return -1;
}

AnimatorControllerLayer& AnimatorController::AddLayer(std::string layerName, float defaultWeight) {
  layers.push_back({});
  layers.back().name = std::move(layerName);
  layers.back().defaultWeight = layers.size() == 1 ? 1 : defaultWeight;
  return layers.back();
}

void AnimatorController::AddParameter(std::string parameterName, AnimatorControllerParameterType type) {
  AnimatorControllerParameter parameter;
  parameter.name = std::move(parameterName);
  parameter.type = type;
  parameters.push_back(std::move(parameter));
}

const AnimatorControllerParameter* AnimatorController::FindParameter(const std::string& parameterName) const {
  for (const auto& parameter : parameters)
    if (parameter.name == parameterName) return &parameter;
  return nullptr;
}

std::vector<std::shared_ptr<AnimationClip>> AnimatorController::animationClips() const {
  std::vector<std::shared_ptr<AnimationClip>> clips;
  for (const auto& layer : layers)
    for (const auto& state : layer.states)
      if (state.motion && std::find(clips.begin(), clips.end(), state.motion) == clips.end())
        clips.push_back(state.motion);
  return clips;
}

int AnimatorCondition::ParameterHash() const {
  if (!hashed_ || hashedName_ != parameter) {
    hashedName_ = parameter;
    hash_ = Animator::StringToHash(parameter);
    hashed_ = true;
  }
  return hash_;
}

const std::vector<std::string>& AnimatorController::Build() {
  if (built_) return faults_;
  built_ = true;
  auto fault = [&](std::string text) {
    faults_.push_back("Animator controller '" + name + "': " + std::move(text));
  };

  struct Reach {
    bool used = false;
    bool reaches = false;
  };
  std::vector<Reach> triggers(parameters.size());

  for (const auto& layer : layers) {
    if (layer.states.empty()) {
      fault("layer '" + layer.name + "' has no state");
      continue;
    }
    if (!layer.FindState(layer.defaultState))
      fault("layer '" + layer.name + "' has the missing default state '" + layer.defaultState + "'");
    auto check = [&](const std::string& from, const AnimatorStateTransition& transition) {
      const AnimatorState* to = transition.isExit ? layer.FindState(layer.defaultState)
                                                  : layer.FindState(transition.destinationState);
      if (!to && !transition.isExit)
        fault("transition from '" + from + "' to the missing state '" + transition.destinationState + "'");
      for (const auto& condition : transition.conditions) {
        auto parameter = std::find_if(parameters.begin(), parameters.end(),
                                      [&](const auto& p) { return p.name == condition.parameter; });
        if (parameter == parameters.end()) {
          fault("transition from '" + from + "' tests the undeclared parameter '" + condition.parameter +
                "'");
          continue;
        }
        if (parameter->type != AnimatorControllerParameterType::Trigger) continue;
        Reach& reach = triggers[parameter - parameters.begin()];
        reach.used = true;
        if (to && to->length() > 0) reach.reaches = true;
      }
    };
    for (const auto& transition : layer.anyStateTransitions) check("Any State", transition);
    for (const auto& state : layer.states)
      for (const auto& transition : state.transitions) check(state.name, transition);
  }
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (parameters[i].type != AnimatorControllerParameterType::Trigger) continue;
    if (!triggers[i].used)
      fault("trigger '" + parameters[i].name + "' leads to no state");
    else if (!triggers[i].reaches)
      fault("trigger '" + parameters[i].name + "' leads to no state with a clip length");
  }
  for (const auto& text : faults_) Log::Write(LogType::Error, text, true);
  return faults_;
}

}  // namespace Engine
