#pragma once
// The nature photo quiz: every keyword of the row asked once, in row order, with photos only, two
// per page; after every fourth question the right-hand page turns. After the last keyword the book
// closes and a cover question is asked on its last page; then the outro.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "activities/quiz_memory_sorting/photo_book/PhotoBookManager.h"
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

using GameState = PhotoBook::GameState;

// The pictures' folder of a row: "Seasons", "Forest", "Desert" by id, else empty.
std::string GetPath(int id);

class PhotoQuizGameManager : public PhotoBook::PhotoBookManager<PhotoQuizGameManager, PhotoQuizPage> {
 public:
  using Row = Orvane::MasterInfoZentri2NaturePhotoquiz;
  static constexpr const char* soundFolderName = "Sounds_zentri2_nature_photo_quiz";
  static constexpr float idleSeconds = 5;

  PhotoQuizGameManager() : PhotoBookManager(soundFolderName, "PhotoQuiz") {}

  // Set in the scene.
  Engine::Ref<Engine::Image> bookCover;
  Engine::Ref<Engine::Text> countText;
  Engine::Ref<PhotoQuizLastPage> lastPage;

  int quizCountMax = 0;
  std::vector<std::shared_ptr<Engine::Sprite>> coverSprite, pageSprites;
  std::vector<std::string> coverKeyword;

  const Row* MasterInfo() const { return row_.get(); }
  bool CoverQuestion() const { return quizCount == quizObjectCountMax; }
  Engine::Transform* GetAnswerTransform() const;
  std::shared_ptr<Engine::Sprite> GetPageSprite(int index) const;
  void PhotoQuizeDataCollection(const std::string& keyword, bool right);
  void RightAnswer(PhotoQuizPhoto* card);
  void StartNextQuiz();
  void CheckAndPlayAnswer(int index);
  Engine::Routine EndBeforeFlip();
  void SetLastPage();
  // The three photos of the current question, in choice-slot order.
  std::vector<PhotoQuizPhoto*> Cards() const;

 protected:
  void Awake() override;
  // The back button stops every sound at once as it leaves.
  void OnLeaving() override;

 private:
  friend PhotoBookManager;

  bool CheckRow();
  void LoadResource();
  std::shared_ptr<Engine::AudioClip> Sound(const std::string& name) const;
  void CreatePage(int holder);
  void SetPhoto();
  Engine::Routine PlayAnswerSound();
  Engine::Routine AnswerSound();
  Engine::Routine NextQuizFlow();
  Engine::Routine ReplayFlow();
  Engine::Routine CloseBook();
  void FlipPage();
  void DataCollectionDisplayText();
  void ShowCounter();

  std::shared_ptr<const Row> row_;
};

}  // namespace PhotoQuiz
