#include "engine/components/AnimationCallBack.h"

#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "platform/assets/AudioClip.h"
#include "platform/scene/Transform.h"

namespace {

std::shared_ptr<Engine::AnimationClip> FindClip(Engine::Animator* animator, const std::string& name) {
  if (!animator || !animator->runtimeAnimatorController()) return nullptr;
  for (auto& clip : animator->runtimeAnimatorController()->animationClips())
    if (clip && clip->name == name) return clip;
  return nullptr;
}

void SendWithValue(Engine::GameObject* target, const std::string& method, const std::string& value) {
  if (value.empty())
    target->SendMessage(method, {}, Engine::SendMessageOptions::DontRequireReceiver);
  else
    target->SendMessage(method, std::any(value), Engine::SendMessageOptions::DontRequireReceiver);
}

}  // namespace

void AnimationCallBack::Awake() {
  OnMessage("CallBackEvent", [this] { CallBackEvent(); });
}

void AnimationCallBack::Start() {
  animator = GetComponentInChildren<Engine::Animator>();
  Debug::Log("############ playTime.Length : " + std::to_string(playTime.size()));
  auto clip = FindClip(animator.Get(), aniClipName);
  if (!clip) return;
  std::vector<Engine::AnimationEvent> events;
  for (float at : playTime) events.emplace_back(at, "CallBackEvent");
  clip->SetEvents(std::move(events));
}

void AnimationCallBack::CallBackEvent() {
  if (targetGameObject)
    targetGameObject->SendMessage(targetFunction, std::any(aniClipName),
                                  Engine::SendMessageOptions::RequireReceiver);
}

void ActiveAnimationClipEvent::Execute(Engine::Transform* transform) {
  for (const auto& name : objectNames)
    if (auto* found = EngineExtension::FindTrasnform(transform, name))
      found->gameObject()->SetActive(isEnable);
}

void SoundPlayAnimationClipEvent::Execute(Engine::Transform*) {
  if (path.empty()) return;
  auto clip = Resources::Load<Engine::AudioClip>(path);
  if (!clip) {
    Debug::LogErrorFormat("not found AudioClip : {0}", path);
    return;
  }
  EngineExtension::PlaySound(clip, loop, index);
}

namespace Common::Animation {

void AnimationClipEventController::Awake() {
  animator = GetComponent<Engine::Animator>();
  OnMessage("CallBackAnimationClipEvent", [this](const std::any& arg) {
    if (auto* e = std::any_cast<Engine::AnimationEvent>(&arg)) CallBackAnimationClipEvent(*e);
  });
  AddAnimationEvent();
}

void AnimationClipEventController::AddAnimationEvent() {
  auto clip = FindClip(animator.Get(), clipName);
  if (!clip) return;
  clip->ClearEvents();
  for (const auto& data : animationEventDatas) {
    Engine::AnimationEvent e(static_cast<float>(data.frame) / clip->frameRate, gameObjectName);
    e.objectReferenceParameter = data.evnetObject;
    clip->AddEvent(std::move(e));
  }
}

void AnimationClipEventController::CallBackAnimationClipEvent(const Engine::AnimationEvent& e) {
  const auto* ref = std::any_cast<Engine::Ref<CommonAnimationClipEvent>>(&e.objectReferenceParameter);
  if (!e.objectReferenceParameter.has_value() || (ref && !*ref)) {
    Debug::LogError("objectReferenceParameter is null");
    return;
  }
  if (!ref) {
    Debug::LogError("CommonAnimationClipEvent is null");
    return;
  }
  (*ref)->Execute(transform());
}

}  // namespace Common::Animation

void AnimationEventController::Awake() {
  OnMessage("CallSendMessage", [this] { CallSendMessage(); });
}

void AnimationEventController::CallSendMessage() {
  auto* target = Engine::GameObject::Find(gameObjectName);
  if (!target) return;
  SendWithValue(target, methodName, valueName);
}

void resetAnimator::ChangeClip() {
  auto* animator = GetComponent<Engine::Animator>();
  if (!animator) return;
  std::vector<Engine::AnimatorStateInfo> states;
  for (int layer = 0; layer < animator->layerCount(); ++layer)
    states.push_back(animator->GetCurrentAnimatorStateInfo(layer));
  animator->Update(0);
  for (int layer = 0; layer < static_cast<int>(states.size()); ++layer)
    animator->Play(states[layer].fullPathHash, layer, states[layer].normalizedTime);
}
