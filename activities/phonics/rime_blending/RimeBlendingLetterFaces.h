#pragma once
// The three faces of a rime-blending slot: the blank waiting for a block, the right part (which
// also speaks it, and replays it when tapped) and the wrong block's letter.
#include <functional>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class RimeBlendingLetterBlank : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::GameObject> dimm;
  void OnDimm(bool isDimm);
  void OnSwitch(bool on) { gameObject()->SetActive(on); }
};

class RimeBlendingLetterCorrect : public Engine::MonoBehaviour {
 public:
  // Set in the scene.
  Engine::Ref<Engine::GameObject> letterBlockDimm;
  Engine::Ref<Engine::Text> letterText;
  Engine::Ref<Engine::Text> letterCorrectText;
  Engine::Ref<Engine::Text> letterDimmText;
  Engine::Ref<Engine::Button> letterTextBtn;
  Engine::Ref<Engine::Button> letterBoxBtn;

  Engine::Ref<Engine::Animator> letterAnim;
  std::string letter;
  std::string letterSound;
  std::string audiobundle;
  bool isDimmed = false;
  std::function<void(bool)> onDimmed;
  std::function<void()> onPlayLetterSoundComplete;

  void Init(const std::string& letter, const std::string& letterAudio, const std::string& audiobundle,
            std::function<void(bool)> onDimmed);
  // Says the letter (reported), dimming the rest meanwhile; `onComplete` 0.2 s after its end.
  void PlayCorrectLetterSound(std::function<void()> onComplete);
  void OnDimm(bool isDimm);
  void OnSwitch(bool on) { gameObject()->SetActive(on); }
  void OnClickLetter();

 protected:
  void Awake() override;

 private:
  void SetButtons(bool on);
};

class RimeBlendingLetterWrong : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Text> letterText;
  std::string letter;
  std::string letterSound;
  std::string audiobundle;
  std::function<void(bool)> onComplete;
  std::function<void()> onPlayLetterSoundCompelte;

  void Init(const std::string& letter, const std::string& letterSound, const std::string& soundBundle,
            std::function<void(bool)> onComplete);
  void PlayCorrectLetterSound(std::function<void()> onComplete);
  void OnSwitch(bool on) { gameObject()->SetActive(on); }
};
