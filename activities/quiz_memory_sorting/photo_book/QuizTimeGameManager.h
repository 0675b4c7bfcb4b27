#pragma once
// The photo-book quiz: twelve questions in an open book, two slots on each page. For each question
// three cards hang from a rope (photos for an image slot, word cards for a text slot); the right
// card dragged onto the slot's answer spot flies onto the page. After every fourth question the
// right-hand page turns over; after the twelfth the outro follows.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "activities/quiz_memory_sorting/photo_book/PhotoBookManager.h"
#include "activities/quiz_memory_sorting/photo_book/QuizTimeBook.h"
#include "masterdata/talk/TalkContentTables.h"
#include "platform/anim/Animator.h"
#include "platform/assets/AudioClip.h"
#include "platform/runtime/Reflection.h"
#include "records/detail/LineDataCollection.h"

namespace QuizTime {

inline constexpr const char* kSceneName = "Talk1_QuizTime";

// One release of a card.
struct QuizTimeData {
  std::vector<std::string> randomInfo;
  int lineUp = 0;
  std::string question;
  std::string questionType;
  std::string answer;
  std::vector<LineDataCollection::PosData> line;
  bool isCorrect = false;
  VESK_RECORD(QuizTimeData, randomInfo, lineUp, question, questionType, answer, line, isCorrect)
};

using GameState = PhotoBook::GameState;

// The question order: the keywords in row order, then passes over fresh pools of all n keywords
// until twelve entries, each drawn entry new within its group of four. Needs n of 4 or more.
std::vector<int> QuestionOrder(int keywordCount, int questions = 12);
// Backslash-n as a line break, or removed, or as a space.
std::string WithLineBreaks(const std::string& text);
std::string WithoutLineBreaks(const std::string& text);
std::string LineBreaksAsSpaces(const std::string& text);

class QuizTimeGameManager : public PhotoBook::PhotoBookManager<QuizTimeGameManager, QuizTimePage> {
 public:
  using Row = Orvane::MasterInfoTalkQuizTime;
  static constexpr const char* soundFolderName = "Sounds_talk_quiz_time";
  static constexpr float idleSeconds = 7;

  QuizTimeGameManager() : PhotoBookManager(soundFolderName, "QuizTime") {}

  // Set in the scene.
  int idd = 10001;
  std::vector<Engine::Color> background;
  Engine::Ref<Engine::Image> backgroundImage;
  std::vector<Engine::Color> bookTexture;
  Engine::Ref<Engine::Image> bookShader;
  std::array<Engine::Ref<Engine::Transform>, 3> wordsParent;
  Engine::Ref<Engine::Transform> quizPanel;
  Engine::Ref<Engine::Text> remainedNumberCounter;
  Engine::Ref<QuizTimeLastPage> lastPage;

  int ID = 0;
  int quizCountMax = 12;
  std::vector<int> answerList;
  std::vector<std::string> answerKeywordDisplay, wrongKeywordDisplay;
  float timer = 0;
  int series = 0;

  const Row* MasterInfo() const { return row_.get(); }
  Engine::Transform* GetPhotoAnswerTransform() const;
  void QuizTimeeDataCollection(const std::string& keyword, bool right);
  void RightAnswer(QuizTimePhoto* card);
  void PhotoUp();
  void PageTextAnimation();
  void StartNextQuiz();
  void CheckAndPlayAnswer(int index);
  Engine::Routine EndBeforeFlip();
  void SetPage3() { CreatePage(2); }
  void SetPage4() { CreatePage(3); }
  bool LastQuiz() const { return quizCount + 1 == quizCountMax; }
  // The three cards of the current question, in choice-slot order.
  std::vector<QuizTimePhoto*> Cards() const;

 protected:
  void Awake() override;

 private:
  friend PhotoBookManager;

  bool SetUpAlone();
  bool CheckRow();
  void LoadResource();
  std::shared_ptr<Engine::AudioClip> Sound(const std::string& name, const std::string& what) const;
  void CreatePage(int holder);
  void SetPhoto();
  Engine::Routine PlayAnswerSound();
  Engine::Routine AnswerSound();
  Engine::Routine NextQuizFlow();
  Engine::Routine ReplayFlow(std::shared_ptr<Engine::AudioClip> clip);
  void FlipPage();
  void ChangePageAtoB(int from, int to);
  Engine::Routine DeletePage();
  void DataCollectionDisplayText();
  void ShowCounter(bool effect);
  Engine::Routine Outro();

  std::shared_ptr<const Row> row_;
};

}  // namespace QuizTime
