#pragma once
// Plays an animator controller: per layer one current state whose clip time advances with the
// frame clock, transitions on parameters, clip events sent to `eventReceiver`, and state
// behaviours told when states are entered, updated and left.
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/scene/GameObject.h"

namespace Engine {

class Animator;

struct AnimatorStateInfo {
  int fullPathHash = 0;   // hash of "<layer>.<state>"
  int shortNameHash = 0;  // hash of "<state>"
  int tagHash = 0;
  float normalizedTime = 0;  // whole part: loops completed
  float length = 0;          // seconds of the state's clip; 0 without one
  float speed = 1;
  bool loop = false;
  std::string name;

  bool IsName(std::string_view stateName) const;
  bool IsTag(std::string_view tag) const;
};

struct AnimatorClipInfo {
  std::shared_ptr<AnimationClip> clip;
  float weight = 1;
};

// Attached to a state of a controller; the animator calls it as that state runs.
class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;
  virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
  virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
  virtual void OnStateExit(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
  virtual void OnStateMove(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
  virtual void OnStateIK(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
};

// The frame loop advances every enabled animator after the routines and before LateUpdate.
// Clip events go to `eventReceiver` when set, else as SendMessage(functionName, event) to the
// components of the animator's object (the handler gets the AnimationEvent in its std::any).
class Animator : public Behaviour {
 public:
  Animator();
  Animator(const Animator& other);
  ~Animator() override;

  static int StringToHash(std::string_view name);

  // Building the controller is checked once (`AnimatorController::Build`); the state machine
  // starts over in the default states.
  const std::shared_ptr<AnimatorController>& runtimeAnimatorController() const { return controller_; }
  void set_runtimeAnimatorController(std::shared_ptr<AnimatorController> controller);

  // A trigger stays set until a transition consumes it or it is reset. Unknown names warn.
  void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
  void SetTrigger(int id);
  void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
  void ResetTrigger(int id);
  void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
  void SetBool(int id, bool value);
  bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
  bool GetBool(int id) const;
  void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
  void SetInteger(int id, int value);
  int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
  int GetInteger(int id) const;
  void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
  void SetFloat(int id, float value);
  float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
  float GetFloat(int id) const;

  // Switches at once. `layer` -1: the first layer that has the state. A normalized time of -inf
  // keeps the time when the state is already playing and starts at 0 otherwise.
  static constexpr float KeepTime = -std::numeric_limits<float>::infinity();
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = KeepTime);
  void Play(int stateNameHash, int layer = -1, float normalizedTime = KeepTime);
  bool HasState(int layer, int stateHash) const;

  // Advances every layer by deltaTime × speed (0 evaluates transitions only).
  void Update(float deltaTime);
  // Re-enabled animators start over in the default states unless this is set.
  bool keepAnimatorStateOnDisable = false;
  // Kept as data: clips move nothing here, so there is no root motion to apply.
  bool applyRootMotion = true;
  // Every enabled animator, for the frame loop; false when there was none to advance.
  static bool UpdateAll(float deltaTime);
  // Back to the default states, parameters at their defaults.
  void Rebind();

  float speed = 1;
  // Receives the clip events; without one they are dropped.
  std::function<void(const AnimationEvent&)> eventReceiver;

  int layerCount() const { return static_cast<int>(layers_.size()); }
  std::string GetLayerName(int layer) const;
  int GetLayerIndex(std::string_view layerName) const;
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);

  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;
  bool IsInTransition(int) const { return false; }
  // Length in seconds of the current clip of `layer` (0 without one).
  float CurrentClipLength(int layer = 0) const;
  std::string CurrentStateName(int layer = 0) const;

 protected:
  // The frame hook stays as the component declares it beside Update(deltaTime).
  using Behaviour::Update;

 private:
  struct Parameter {
    int hash;
    AnimatorControllerParameterType type;
    float value;
  };
  struct Layer {
    const AnimatorControllerLayer* data = nullptr;
    int state = -1;
    float time = 0;  // seconds into the state, unwrapped
    float weight = 1;
    std::vector<int> stateHashes;
    std::vector<int> fullHashes;
    // The state in which no transition could be taken at parameter version `quietVersion`, none of
    // its transitions waiting for an exit time: it stays so until a parameter or the state changes.
    int quietState = -1;
    uint64_t quietVersion = 0;
    const AnimatorState* quietData = nullptr;  // the quiet state's (states keep their place)
  };

  Parameter* FindParameter(int id, const char* operation);
  const Parameter* FindParameter(int id) const;
  bool ConditionsHold(const AnimatorStateTransition& transition) const;
  void ConsumeTriggers(const AnimatorStateTransition& transition);
  void RebindKeepingParameters();
  // Enters each layer's state: the component's start, or the first update's when that came first.
  void Start() override;
  // Update's whole way for layers [first, count).
  void UpdateLayers(int first, float deltaTime);
  void Enter(int layerIndex, int state, float time);
  void FireEvents(int layerIndex, float from, float to, bool includeFrom);
  bool TryTransition(int layerIndex);
  AnimatorStateInfo StateInfo(int layerIndex) const;

  void OnEnable() override;
  void OnDisable() override;
  void ResetParameters();
  void Dispatch(const AnimationEvent& e);

  std::shared_ptr<AnimatorController> controller_;
  bool rebindPending_ = false;
  std::vector<Parameter> parameters_;
  uint64_t parameterVersion_ = 0;  // counts every write of a parameter's value
  std::vector<Layer> layers_;
  bool started_ = false;
};

}  // namespace Engine
