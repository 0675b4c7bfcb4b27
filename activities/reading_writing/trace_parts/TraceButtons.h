#pragma once
// The done button of the card step and the back button of the tracing scenes.
#include <functional>

#include "platform/scene/GameObject.h"

class TraceDoneButton : public Engine::MonoBehaviour {
 public:
  void SetAct(std::function<void()> act) { act_ = std::move(act); }
  bool Value() const { return value_; }
  // Scale to 1 over 1 s (elastic out) / to 0 over 0.75 s (elastic in).
  void StartAnimation();
  void EndAnimation();
  // The first press only.
  void OnClickButton();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::function<void()> act_;
  bool value_ = true;
};

// Stops the sounds, reports the unit closed with the back button and leaves; once.
class TraceBackButton : public Engine::MonoBehaviour {
 public:
  void BackButtonClicked();

 protected:
  void Awake() override;
};

namespace Rhyme {
// The picture-tracing scene's own back button, with the same behaviour.
class TraceBackButton : public ::TraceBackButton {};
}  // namespace Rhyme
