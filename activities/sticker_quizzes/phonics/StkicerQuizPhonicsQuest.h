#pragma once
// One keyword quest of the phonics sticker quiz ("<prefix>_<number>"): the keyword picture, the
// picture blank, the word with its letter blank. Steps through its states one right drop at a
// time: AllHide, Image (picture step), AnswerImage, Letter (letter step), Finish.
#include <functional>
#include <optional>
#include <string>

#include "activities/common/PartHost.h"
#include "activities/sticker_quizzes/phonics/StickerQuizPhonicsManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"

namespace StickerQuiz {

class StickerQuizPhonicsManager;
// The quiz, handed by the quiz to its stage, quests and letter text as it wakes.
using PhonicsQuizGame = Activities::PartHost<StickerQuizPhonicsManager>;

class StkicerQuizPhonicsQuest : public Engine::MonoBehaviour {
 public:
  PhonicsQuizGame game;
  enum class QuestState { None = 0, AllHide = 1, Image = 2, AnswerImage = 3, Letter = 4, Finish = 5 };
  // Declared beside the quest; nothing uses it.
  struct QuestInfo {
    int questLetterIndex = 0;
    std::string answerKeyword;
    std::string keywordImage;
  };

  std::function<void()> OnStateChange;
  std::optional<StickerQuizPhonics> questInfo;
  QuestState questState = QuestState::AllHide;
  Engine::Ref<Engine::Image> questImage;
  Engine::Ref<Engine::Image> blank_Image;
  Engine::Ref<Engine::Image> blank_letter;
  Engine::Ref<Engine::Text> wordText_front;
  Engine::Ref<Engine::Text> wordText;
  // The quest's row: the states change its spacing (2 for the picture step, 15 when finished).
  Engine::Ref<Engine::HorizontalLayoutGroup> layoutGroup;
  int SpecificIndex = 0;

  // With none: logged, the quest stays as the scene made it.
  void Initialize(const StickerQuizPhonics* info);
  // None: the next state (from Finish, Finish again).
  void SetNextState(QuestState state);
  void SetKeywordText(bool whole);
  Engine::Routine ShowOutlineEffect(std::function<void()> onDone, bool firstQuest);
  Engine::Vector3 GetTextCenterPosition() const;
  // The number after the first "_" of a name (up to a further "_"); 0 without one.
  static int NumberInName(const std::string& name);

 protected:
  void Start() override;

 private:
  void Draw(Engine::Graphic* graphic, bool on);
};

}  // namespace StickerQuiz
