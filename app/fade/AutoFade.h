#pragma once
// The full-screen cover that darkens the screen before a scene change and clears it after the
// new scene has loaded. Only the cover image's alpha changes. A start while a fade runs is
// ignored. The cover stays shown after a fade-out and after a fade-in without callback; a
// fade-in with a callback hides it at the end.
#include <functional>

#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Image.h"

class AutoFade : public Engine::MonoBehaviour {
 public:
  static Engine::PerWorld<Engine::Ref<AutoFade>> _instance;

  Engine::Ref<Engine::Image> fadeImage;
  float animTime = 0.5f;
  float start = 0, end = 0;
  float time = 0;
  bool isPlaying = false;
  std::function<void()> fadeOutEnd = [] {};
  std::function<void()> fadeInEnd = [] {};

  void StartFadeOutAnim(float t) { StartFadeOutAnim(t, nullptr); }
  void StartFadeOutAnim(float t, std::function<void()> onComplete);
  void StartFadeInAnim(float t) { StartFadeInAnim(t, nullptr); }
  void StartFadeInAnim(float t, std::function<void()> onComplete);
  float Alpha() const;

 protected:
  void Awake() override;

 private:
  Engine::Routine PlayFade(bool fadeIn, std::function<void()> onComplete);
};
