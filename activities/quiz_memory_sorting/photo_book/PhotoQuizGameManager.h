#pragma once
// The nature photo quiz: every keyword of the row asked once, in row order, with photos only, two
// per page; after every fourth question the right-hand page turns. After the last keyword the book
// closes and a cover question is asked on its last page; then the outro.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/quiz_memory_sorting/photo_book/PhotoQuizBook.h"
#include "masterdata/zentri/nature/NatureGameTables.h"
#include "platform/anim/Animator.h"
#include "platform/assets/AudioClip.h"
#include "platform/runtime/Reflection.h"
#include "records/detail/LineDataCollection.h"

namespace PhotoQuiz {

inline constexpr const char* kSceneName = "Nature_PhotoQuiz";

// One release of a photo.
struct PhotoQuizData {
  std::vector<std::string> questionInfo;
  std::string interactedWord;
  std::vector<LineDataCollection::PosData> line;
  int lineUp = 0;
  bool isCorrect = false;
  std::string question;
  VESK_RECORD(PhotoQuizData, questionInfo, interactedWord, line, lineUp, isCorrect, question)
};

enum class GameState { None = 0, Tutorial = 1, Affordance = 2, Wait = 3, Drag = 4, Sticker = 5, FlipPage = 6, End = 7 };

// The pictures' folder of a row: "Seasons", "Forest", "Desert" by id, else empty.
std::string GetPath(int id);

class PhotoQuizGameManager : public Activities::ActivityManager<PhotoQuizGameManager> {
 public:
  using Row = Orvane::MasterInfoZentri2NaturePhotoquiz;
  static constexpr const char* soundFolderName = "Sounds_zentri2_nature_photo_quiz";
  static constexpr float idleSeconds = 5;

  PhotoQuizGameManager() : ActivityManager(soundFolderName, "PhotoQuiz") {}

  // Set in the scene.
  Engine::Ref<Engine::Image> bookCover;
  std::array<Engine::Ref<Engine::Transform>, 4> pagesParent;
  std::array<Engine::Ref<Engine::Transform>, 3> photosParent;
  Engine::Ref<Engine::GameObject> pageObject;
  Engine::Ref<Engine::GameObject> photoObject;
  std::array<Engine::Ref<Engine::Animator>, 2> bookAnimator;
  Engine::Ref<Engine::Animator> ropeAnimator;
  Engine::Ref<Engine::GameObject> dPaper;
  Engine::Ref<Engine::Text> countText;
  Engine::Ref<PhotoQuizLastPage> lastPage;

  std::string path;
  int quizCount = 0;
  int quizCountMax = 0;
  int quizObjectCountMax = 0;
  int setCount = 0;
  std::vector<std::shared_ptr<Engine::Sprite>> answerSprite, wrongSprite, coverSprite, pageSprites;
  std::vector<std::string> answerKeyword, wrongKeyword, coverKeyword;
  std::vector<std::shared_ptr<Engine::AudioClip>> answerAudio, effSound;
  std::shared_ptr<Engine::AudioClip> bgSound;
  std::array<Engine::Color, 2> textColor{Engine::Color::black(), Engine::Color::red()};
  std::vector<Engine::Ref<PhotoQuizPage>> pages;
  std::array<bool, 3> randPos{};
  bool ablePlaySound = false;
  GameState state = GameState::None;
  bool tutorial = false;
  bool isAchieved = false;

  const Row* MasterInfo() const { return row_.get(); }
  bool GetAbleDrag() const { return state == GameState::Affordance || state == GameState::Wait; }
  bool CoverQuestion() const { return quizCount == quizObjectCountMax; }
  Engine::Transform* GetAnswerTransform() const;
  std::shared_ptr<Engine::Sprite> GetPageSprite(int index) const;
  void PhotoQuizeDataCollection(const std::string& keyword, bool right);
  void PlayEffectSound(int index) const;
  void RightAnswer(PhotoQuizPhoto* card);
  void StartNextQuiz();
  void CheckAndPlayAnswer(int index);
  void MovePage();
  Engine::Routine EndBeforeFlip();
  void SetState(GameState next) { state = next; }
  void StartRecod();
  void SetLastPage();
  // The three photos of the current question, in choice-slot order.
  std::vector<PhotoQuizPhoto*> Cards() const;
  int CurrentPage() const { return (quizCount % 4) / 2; }
  int CurrentSlot() const { return quizCount % 2; }
  bool outroStarted() const { return outroStarted_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  bool CheckRow();
  void LoadResource();
  std::shared_ptr<Engine::AudioClip> Sound(const std::string& name) const;
  std::shared_ptr<Engine::Sprite> Picture(const std::string& name) const;
  void CreatePage(int holder);
  void SetPhoto();
  int GetRandomIndex();
  Engine::Routine GameStartFlow();
  Engine::Routine PlayAnswerSound();
  Engine::Routine AnswerSound();
  void PhotoDown();
  Engine::Routine NextQuizFlow();
  Engine::Routine ReplayFlow();
  Engine::Routine CloseBook();
  Engine::Routine EndFlip();
  void FlipPage();
  void ChangePage();
  void DataCollectionDisplayText();
  void ShowCounter();
  void PlayRopeAnimation(const std::string& trigger);

  std::shared_ptr<const Row> row_;
  Engine::Ref<LineDataCollection> lineDataCollection;
  bool outroStarted_ = false;
};

}  // namespace PhotoQuiz
