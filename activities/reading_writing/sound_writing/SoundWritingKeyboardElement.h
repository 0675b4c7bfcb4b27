#pragma once
#include <functional>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace SoundWriting {

// One key of the phonics keyboard.
class SoundWritingKeyboardElement : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Image> keyboardImage;
  Engine::Ref<Engine::Button> keyboardButton;
  Engine::Ref<Engine::Text> label;
  Engine::Ref<Engine::Animator> shadowAnim, blockAnim;
  std::string phonics;
  std::string typingAudio;
  std::function<void(const std::string&)> OnClickEvent;
  // The shadow's side for units of one, two and three letters (none for others).
  float onePhonicsShadow = 207, twoPhonicsShadow = 269.5f, threePhonicsShadow = 309.5f;

  const std::string& Phonics() const { return phonics; }
  void Initialize(const std::string& unit, const std::string& picture, const std::string& typing,
                  std::function<void(const std::string&)> onClick);
  void SetInteractable(bool on);
  void Affordance();

 private:
  void OnButtonClick();
};

}  // namespace SoundWriting
