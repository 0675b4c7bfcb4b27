#pragma once
// The legacy clip player: clips by name on one object, played one at a time, with their events
// sent to the object's components as SendMessage(functionName, event).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/scene/GameObject.h"

namespace Engine {

enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

struct AnimationClipState {
  std::string name;
  std::shared_ptr<AnimationClip> clip;
  float time = 0;
  float speed = 1;
  float weight = 1;
  bool enabled = false;
  WrapMode wrapMode = WrapMode::Default;
  float length() const { return clip ? clip->length : 0; }
  float normalizedTime() const { return length() > 0 ? time / length() : 0; }
};

class Animation : public Behaviour {
 public:
  std::shared_ptr<AnimationClip> clip;  // the default clip
  bool playAutomatically = true;
  WrapMode wrapMode = WrapMode::Default;

  void AddClip(std::shared_ptr<AnimationClip> clip, std::string name);
  void RemoveClip(std::string_view name);
  int GetClipCount() const { return static_cast<int>(states_.size()); }
  // The state of a clip by name; nullptr when there is none.
  AnimationClipState* operator[](std::string_view name);

  bool Play();
  bool Play(std::string_view name);
  bool CrossFade(std::string_view name, float = 0.3f) { return Play(name); }
  void Stop();
  void Stop(std::string_view name);
  bool IsPlaying(std::string_view name) const;
  bool isPlaying() const;

  void Advance(float deltaTime);
  // Every playing one, for the frame loop; false when none plays.
  static bool UpdateAll(float deltaTime);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<AnimationClipState> states_;
};

}  // namespace Engine
