/*
 * Declares the word box component, which its owner numbers through randIdx, listens to through
 * OnClickAction and drives through the public methods.
 */
#pragma once
#include <functional>
#include <string>

#include "engine/components/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace SoundWriting {

class SoundWritingWordLand : public Engine::MonoBehaviour {
 public:
  Engine::Ref<TweenAnimation::ScaleTween> scaleTween;
  // Passed to OnClickAction on a click; stays -1 until a number is assigned from outside.
  int randIdx = -1;
  Engine::Ref<Engine::Image> boxKeywordImg;
  Engine::Ref<Engine::Text> solve_keyword;
  Engine::Ref<Engine::Button> clickButton;
  Engine::Ref<Engine::GameObject> openBox, closeBox, unsolve_problem;
  std::function<void(int)> OnClickAction;
  // Stays set after it has run; the next PlayLandAffordance that finds a tween replaces it.
  std::function<void()> OnAffordanceComplete;

  int RandIndex() const { return randIdx; }
  void SetLandKeyword(const std::string& keyword, const std::string& picturePath);
  void PlayLandAffordance(std::function<void()> onComplete);
  void StopLandAffordance();
  void OpenBox(bool open);
  void InteractableButton(bool on);

 protected:
  void Awake() override;

 private:
  void OnClickLand();
};

}  // namespace SoundWriting
