#pragma once
// Animator state behaviours that act when their state is entered, updated or left: set an
// integer parameter, send a message after a delay, pick a random value; and the "isTouch" switch.
#include <functional>
#include <string>

#include "engine/routines/CoroutineCaller.h"
#include "platform/anim/Animator.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/PerWorld.h"

VESK_ENUM(TargetState, int, OnStateEnter = 0, OnStateUpdate = 1, OnStateExit = 2, OnStateMove = 3,
          OnStateIK = 4)

class TargetStateMachine : public Engine::StateMachineBehaviour {
 public:
  TargetState targetState = TargetState::OnStateEnter;
  // The delay runner found (or made) by the last WaitForSeconds.
  static Engine::PerWorld<Engine::Ref<CoroutineCaller>> coroutineCaller;

  void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& info, int layer) override;
  void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& info, int layer) override;
  void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& info, int layer) override;
  void OnStateMove(Engine::Animator& animator, const Engine::AnimatorStateInfo& info, int layer) override;
  void OnStateIK(Engine::Animator& animator, const Engine::AnimatorStateInfo& info, int layer) override;
  virtual void Apply(Engine::Animator& animator, Engine::AnimatorStateInfo info, int layerIndex);

  // Runs `callback` after `seconds` on the scene's CoroutineCaller, made when there is none.
  static void WaitForSeconds(float seconds, std::function<void()> callback);
};

class CallIntParameter : public TargetStateMachine {
 public:
  std::string parameterName;
  int value = 0;
  void Apply(Engine::Animator& animator, Engine::AnimatorStateInfo info, int layerIndex) override;
};

class CallSendMessage : public TargetStateMachine {
 public:
  std::string gameObjectName;
  std::string methodName;
  std::string valueName;
  float waitingTime = 0;
  void Apply(Engine::Animator& animator, Engine::AnimatorStateInfo info, int layerIndex) override;
};

class MoveRandomly : public TargetStateMachine {
 public:
  std::string parameterName;
  int maxValue = 0;
  float minWaitingTime = 0.1f;
  float maxWaitingTime = 1.0f;
  void Apply(Engine::Animator& animator, Engine::AnimatorStateInfo info, int layerIndex) override;
};

class RandomParameters : public TargetStateMachine {
 public:
  std::string parameterName;
  int maxValue = 0;
  void Apply(Engine::Animator& animator, Engine::AnimatorStateInfo info, int layerIndex) override;
};

class touchAniStateValue : public Engine::StateMachineBehaviour {
 public:
  void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& info, int layer) override;
  void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& info, int layer) override;
};
