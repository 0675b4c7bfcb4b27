/*
 * Declares the keyboard component, which keeps the state of one word's spelling between presses.
 * Initialize replaces that state for a new word, while the keys and their listeners are reused
 * from word to word.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "activities/reading_writing/talk_writing/TalkWritingAlphabet.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

// The 13 letter keys and the answer panel above them.
class TalkWritingKeyboard : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::RectTransform> answerPanel;
  Engine::Ref<Engine::Animator> answerPanelAnimator;
  std::function<TalkWritingAlphabet*(Engine::Transform* parent)> slotTemplate;
  std::vector<Engine::Ref<Engine::Image>> keyboardImages;
  // One slot per letter of currentWord, repeats included, in the word's order.
  std::vector<Engine::Ref<TalkWritingAlphabet>> alphabets;
  int standradSpelCount = 13;
  // Entry i describes the key at keyboardImages[i], in shuffled order.
  std::vector<TalkWritingHelper::AnswerInfo> alphabetAnswer;
  std::string currentWord;
  // Indexed by the letter's place in the word; a shorter list leaves the remaining keys without a
  // sound.
  std::vector<std::string> alphabetAudio;
  std::string imagePath;
  std::string currentAnswer;
  int currentAnswerCount = 0;
  // Misses over the whole word, not per letter; only Initialize sets it back to zero.
  int wrongCount = 0;
  bool isInitailize = false;

  void Initialize(const std::string& word, std::vector<std::string> audio = {});
  void CreateTutorial(Engine::GameObject* owner);
  void InitializeDataCollection();
  int GetStarCount() const;
  void AnswerPanelAnimation();
  void KeyboardAffordance();
  Engine::Routine KeyboardTutorial();
  Engine::Vector3 GetAnswerKeyPosition() const;
  void PushKeyboard(int key);
  void ClickKeyPanel();
  std::vector<std::string> KeyLettersInOrder() const;

 private:
  void SetKeyboard();
  void SetAlphabets();
  void SetAnswerPanel();
  void SetQuestionState();
  Engine::Routine Press(std::string letter);
};
