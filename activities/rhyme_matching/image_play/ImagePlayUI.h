#pragma once
// The picture-slot play's overlay: the demonstration finger, the effect on a filled slot and the
// finish button.
#include "platform/anim/Tween.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace ImagePlay {

class ImagePlayUI : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::GameObject> finger;
  float FingerDuration = 1.5f;
  Engine::Vector3 FingerPosShift{50, -50, 0};
  Engine::Ref<Engine::GameObject> fx;
  Engine::Ref<Engine::Button> finishButton;

  void Init();
  void ShowTutorial(Engine::Vector3 from, Engine::Vector3 to);
  void HideTutorial();
  void ClearFX(Engine::Vector3 position);
  void ShowFinishButton();
  void HideFinishButton();
};

}  // namespace ImagePlay
