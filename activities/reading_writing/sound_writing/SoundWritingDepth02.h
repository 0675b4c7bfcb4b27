#pragma once
#include <functional>
#include <string>
#include <vector>

#include "activities/reading_writing/sound_writing/SoundWritingAlphabet.h"
#include "activities/reading_writing/sound_writing/SoundWritingJudge.h"
#include "activities/reading_writing/sound_writing/SoundWritingKeyboardElement.h"
#include "engine/widgets/Cursor.h"
#include "platform/runtime/JsonUtility.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace SoundWriting {

// The answer record of the keyboard panel.
struct Data {
  int lineUp = 0;
  std::vector<std::string> randomInfo;
  std::string question;
  std::string answer;
  bool isCorrect = false;
  VESK_RECORD(Data, lineUp, randomInfo, question, answer, isCorrect)
};

// The keyboard panel: the word sign with its slots, and the keys.
class SoundWritingDepth02 : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Image> keywordImg;
  Engine::Ref<Engine::Button> keywordButton;
  std::vector<Engine::Ref<SoundWritingAlphabet>> alphabets;
  std::vector<Engine::Ref<SoundWritingKeyboardElement>> keyboardElements;
  Engine::Ref<Common::Cursor> tutorialHand;
  std::string keyword, keywordImgPath, keywordAudioPath;
  std::vector<std::string> phonics, phonicsImgArr, phonicsAudioPath;
  bool isInput = false;
  int randIndex = -1;
  int currentLand = 0;
  int currentQuestionIdx = 0;
  float affordanceTime = 0;
  std::string currentPhonics;
  bool isTutorial = true;
  bool isTouchFirst = false;
  std::string typingAudio, typingWrongAudio, wrongAudio, narrTyping, narrTypingAffordance;
  std::function<void(int)> OnNextPhaseAction;
  // Where the answer records go: the activity's answers.
  std::function<void(const Data&)> OnRecord;

  void Open(bool tutorial, int land, int index, const std::string& word, const std::string& picture,
            const std::string& sound, const std::string& units, const std::string& keyPictures,
            const std::string& unitSounds, const std::string& typing, const std::string& typingWrong,
            const std::string& wrong, const std::string& narration, const std::string& idleNarration);
  void DepthUpdate();
  void Close();
  const SoundWritingDepth02Sign& sign() const { return sign_; }
  // The units of the key slots, in slot order.
  std::vector<std::string> GetKeyboardStringList() const;
  // The place of a key in use, picked at random (the panel's own place when none is shown).
  Engine::Vector3 GetRandomKeyboardPos() const;
  // The word sign's pulse: the keyword picture and the slots in use grow a little and settle back.
  void CorrectScaleAni();

 private:
  void SetKeysInteractable(bool on);
  void SetSignInteractable(bool on);
  void ShowSlots();
  void OnCorrectCheck(const std::string& unit);
  void OnClickKeywordSound();
  void SendRecord(bool correct);
  Engine::Routine Opening();
  Engine::Routine Judge(std::string unit);
  Engine::Routine CorrectFinish();
  Engine::Routine HearKeyword();
  Engine::Routine TutorialHint();

  SoundWritingDepth02Sign sign_;
  bool signInput_ = true;
};

}  // namespace SoundWriting
