#pragma once
// An animator controller as data: parameters, layers of states (each playing a clip) and the
// transitions between them. Scenes build controllers in code or load them as assets (files
// ".controller", through Resources and bundles); `Build` checks them once.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/assets/Asset.h"

namespace Engine {

class StateMachineBehaviour;

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
  std::string name;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
};

enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0;

  // The parameter's hash, made again only when the name changed (transitions are tested each frame).
  int ParameterHash() const;

 private:
  mutable std::string hashedName_;
  mutable int hash_ = 0;
  mutable bool hashed_ = false;
};

// Transitions switch at once (no cross-fade): the destination starts at time 0 in the same update.
struct AnimatorStateTransition {
  std::string destinationState;  // empty with isExit
  bool isExit = false;           // back to the layer's default state
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;               // normalized time of the source state
  bool canTransitionToSelf = true;  // any-state transitions only

  AnimatorStateTransition& AddCondition(AnimatorConditionMode mode, float threshold, std::string parameter) {
    AnimatorCondition& c = conditions.emplace_back();
    c.mode = mode;
    c.parameter = std::move(parameter);
    c.threshold = threshold;
    return *this;
  }
  AnimatorStateTransition& When(std::string trigger) {
    return AddCondition(AnimatorConditionMode::If, 0, std::move(trigger));
  }
  AnimatorStateTransition& AfterExitTime(float normalizedTime = 1) {
    hasExitTime = true;
    exitTime = normalizedTime;
    return *this;
  }
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<AnimationClip> motion;  // none: a state without length
  float speed = 1;
  std::string tag;
  std::vector<AnimatorStateTransition> transitions;
  std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;

  AnimatorStateTransition& AddTransition(std::string destination) {
    transitions.push_back({});
    transitions.back().destinationState = std::move(destination);
    return transitions.back();
  }
  AnimatorStateTransition& AddExitTransition() {
    transitions.push_back({});
    transitions.back().isExit = true;
    return transitions.back();
  }
  void AddBehaviour(std::shared_ptr<StateMachineBehaviour> behaviour) {
    behaviours.push_back(std::move(behaviour));
  }
  float length() const { return motion ? motion->length : 0; }
};

struct AnimatorControllerLayer {
  std::string name;
  float defaultWeight = 1;
  std::string defaultState;  // the first state added when left empty
  std::deque<AnimatorState> states;
  std::vector<AnimatorStateTransition> anyStateTransitions;

  AnimatorState& AddState(std::string stateName, std::shared_ptr<AnimationClip> clip = nullptr);
  AnimatorStateTransition& AddAnyStateTransition(std::string destination);
  AnimatorState* FindState(const std::string& stateName);
  const AnimatorState* FindState(const std::string& stateName) const;
  int StateIndex(const std::string& stateName) const;  // -1 when missing
};

class AnimatorController : public Asset {
 public:
  explicit AnimatorController(std::string name = {}) : Asset(std::move(name)) {}
  static std::shared_ptr<AnimatorController> Create(std::string name) {
    return std::make_shared<AnimatorController>(std::move(name));
  }
  AssetType Type() const override;

  // A controller file: JSON of our own, clips first (states name them), e.g.
  //   {"clips": [{"name": "idle", "length": 1.5, "loop": true}, {"name": "wave", "length": 1}],
  //    "parameters": [{"name": "Affordance", "type": "Trigger"},
  //                   {"name": "Speed", "type": "Float", "default": 1}],
  //    "layers": [{"name": "Base Layer", "weight": 1, "defaultState": "Idle",
  //      "states": [{"name": "Idle", "clip": "idle", "speed": 1, "tag": "",
  //                  "transitions": [{"to": "Wave", "exitTime": 0.9,
  //                    "conditions": [{"mode": "If", "parameter": "Affordance"}]}]},
  //                 {"name": "Wave", "clip": "wave", "transitions": [{"exit": true, "exitTime": 1}]}],
  //      "anyState": [{"to": "Idle", "canTransitionToSelf": false, "conditions": [...]}]}]}
  // Parameter types Float, Int, Bool, Trigger; condition modes If, IfNot, Greater, Less, Equals,
  // NotEqual (with "threshold"). Members not shown take the defaults of the records above.
  // InvalidDataException for a file that is not such a controller (broken JSON, wrong kinds of
  // values, unknown names of types or modes or clips, duplicate clips or states, negative or
  // non-finite numbers). Transitions to missing states are left to Build.
  static std::shared_ptr<AnimatorController> Read(std::string name, std::string_view text);

  std::vector<AnimatorControllerParameter> parameters;
  std::deque<AnimatorControllerLayer> layers;

  AnimatorControllerLayer& AddLayer(std::string layerName, float defaultWeight = 1);
  void AddParameter(std::string parameterName, AnimatorControllerParameterType type);
  const AnimatorControllerParameter* FindParameter(const std::string& parameterName) const;

  // Every distinct clip of every state, in layer and state order.
  std::vector<std::shared_ptr<AnimationClip>> animationClips() const;

  // Checks the controller and writes each fault to the engine log as an error: transitions to
  // missing states, conditions on undeclared parameters, and triggers that lead to no state with
  // a length (a flow that waits for the animation's end would never end). Returns the faults.
  // Runs once; animators call it when the controller is first given to them.
  const std::vector<std::string>& Build();
  bool built() const { return built_; }

 protected:
  void ReleaseContent() override;

 private:
  bool built_ = false;
  std::vector<std::string> faults_;
};

}  // namespace Engine
