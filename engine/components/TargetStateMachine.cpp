#include "engine/components/TargetStateMachine.h"

#include "engine/extensions/EngineExtension.h"
#include "platform/runtime/Random.h"

Engine::PerWorld<Engine::Ref<CoroutineCaller>> TargetStateMachine::coroutineCaller;

void TargetStateMachine::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& info,
                                      int layer) {
  if (targetState == TargetState::OnStateEnter) Apply(animator, info, layer);
}
void TargetStateMachine::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& info,
                                       int layer) {
  if (targetState == TargetState::OnStateUpdate) Apply(animator, info, layer);
}
void TargetStateMachine::OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& info,
                                     int layer) {
  if (targetState == TargetState::OnStateExit) Apply(animator, info, layer);
}
void TargetStateMachine::OnStateMove(Engine::Animator& animator, const Engine::AnimatorStateInfo& info,
                                     int layer) {
  if (targetState == TargetState::OnStateMove) Apply(animator, info, layer);
}
void TargetStateMachine::OnStateIK(Engine::Animator& animator, const Engine::AnimatorStateInfo& info,
                                   int layer) {
  if (targetState == TargetState::OnStateIK) Apply(animator, info, layer);
}

void TargetStateMachine::Apply(Engine::Animator&, Engine::AnimatorStateInfo, int) {}

void TargetStateMachine::WaitForSeconds(float seconds, std::function<void()> callback) {
  *coroutineCaller = Engine::FindObjectOfType<CoroutineCaller>();
  if (!*coroutineCaller)
    *coroutineCaller = Engine::GameObject::Create("CoroutineCaller")->AddComponent<CoroutineCaller>();
  EngineExtension::WaitForSeconds(coroutineCaller->Get(), seconds, std::move(callback));
}

void CallIntParameter::Apply(Engine::Animator& animator, Engine::AnimatorStateInfo, int) {
  animator.SetInteger(parameterName, value);
}

void CallSendMessage::Apply(Engine::Animator&, Engine::AnimatorStateInfo, int) {
  Engine::Ref<Engine::GameObject> target = Engine::GameObject::Find(gameObjectName);
  if (!target) return;
  WaitForSeconds(waitingTime, [target, method = methodName, value = valueName] {
    if (!target) return;
    if (value.empty())
      target->SendMessage(method, {}, Engine::SendMessageOptions::DontRequireReceiver);
    else
      target->SendMessage(method, std::any(value), Engine::SendMessageOptions::DontRequireReceiver);
  });
}

void MoveRandomly::Apply(Engine::Animator& animator, Engine::AnimatorStateInfo, int) {
  Engine::Ref<Engine::Animator> alive = &animator;
  float wait = Engine::Random::Range(minWaitingTime, maxWaitingTime);
  WaitForSeconds(wait, [alive, name = parameterName, max = maxValue] {
    if (alive) alive->SetInteger(name, Engine::Random::Range(0, max + 1));
  });
}

void RandomParameters::Apply(Engine::Animator& animator, Engine::AnimatorStateInfo, int) {
  animator.SetInteger(parameterName, Engine::Random::Range(0, maxValue));
}

void touchAniStateValue::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
  animator.SetBool("isTouch", true);
}

void touchAniStateValue::OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
  animator.SetBool("isTouch", false);
  animator.SetBool("Play", true);
}
