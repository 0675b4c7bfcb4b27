#pragma once
// Components that add animation events to a clip at run time and route them: to a method of a
// target object, or to event objects that act on the controller's object.
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"

// Replaces the events of the clip `aniClipName` by one "CallBackEvent" per `playTime`, and sends
// `targetFunction` (with the clip name) to `targetGameObject` when one fires.
class AnimationCallBack : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Animator> animator;
  std::string aniClipName;
  std::vector<float> playTime;
  Engine::Ref<Engine::GameObject> targetGameObject;
  std::string targetFunction;

  void CallBackEvent();
  // Replaces the clip's events; safe to run again.
  void Start() override;

 protected:
  void Awake() override;
};

// What a clip event runs on the controller's object.
class CommonAnimationClipEvent : public Engine::MonoBehaviour {
 public:
  virtual void Execute(Engine::Transform* transform) = 0;
};

// Sets the named descendants active or inactive.
class ActiveAnimationClipEvent : public CommonAnimationClipEvent {
 public:
  std::vector<std::string> objectNames;
  bool isEnable = false;
  void Execute(Engine::Transform* transform) override;
};

// Plays the clip at `path` on sound channel `index`.
class SoundPlayAnimationClipEvent : public CommonAnimationClipEvent {
 public:
  const std::string& Path() const { return path; }
  void SetPath(std::string value) { path = std::move(value); }
  bool loop = false;
  int index = 0;
  void Execute(Engine::Transform* transform) override;

 private:
  std::string path;
};

namespace Common::Animation {

struct AnimationEventData {
  int frame = 0;
  Engine::Ref<CommonAnimationClipEvent> evnetObject;
};

// Replaces the events of the clip `clipName` by one per entry, at its frame, each handing its
// event object to CallBackAnimationClipEvent.
class AnimationClipEventController : public Engine::MonoBehaviour {
 public:
  std::string clipName;
  std::vector<AnimationEventData> animationEventDatas;
  std::string gameObjectName = "CallBackAnimationClipEvent";
  Engine::Ref<Engine::Animator> animator;

  void AddAnimationEvent();
  void CallBackAnimationClipEvent(const Engine::AnimationEvent& e);

 protected:
  void Awake() override;
};

}  // namespace Common::Animation

// Sends `methodName` (with `valueName` unless empty) to the scene object named `gameObjectName`.
class AnimationEventController : public Engine::MonoBehaviour {
 public:
  const std::string& GameObjectName() const { return gameObjectName; }
  void SetGameObjectName(std::string v) { gameObjectName = std::move(v); }
  const std::string& MethodName() const { return methodName; }
  void SetMethodName(std::string v) { methodName = std::move(v); }
  const std::string& ValueName() const { return valueName; }
  void SetValueName(std::string v) { valueName = std::move(v); }

  void CallSendMessage();

  std::string gameObjectName;
  std::string methodName;
  std::string valueName;

 protected:
  void Awake() override;
};

// Puts every layer of the animator on its object back to its state and time when re-enabled.
class resetAnimator : public Engine::MonoBehaviour {
 public:
  void ChangeClip();

 protected:
  void OnEnable() override { ChangeClip(); }
};
