#pragma once
// The number sticker quiz: a sheet shows a number and a keyword; the child drags the right sticker
// onto the sheet's sticker area once per unit of the number, each one counted aloud. Two games
// with their own stickers, then the outro. Runs in the sticker-quiz frame with the number
// member's settings: no tap, its own outlines, a copy left in the slot, stickers settled inside
// the sheet.
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/sticker_quizzes/frame/StickerQuizDataCollection.h"
#include "activities/sticker_quizzes/frame/StickerQuizFrame.h"
#include "masterdata/zentri/counting/CountingTables.h"

namespace StickerQuiz {

inline constexpr const char* kStickerQuizNumberScene = "Exercise_StickerQuiz_number";

class StickerQuizNumberStage;

class StickerQuizBottomBar;

// One game: how many stickers, the keyword, the right and wrong pictures.
struct StickerQuizNumber {
  int answerCount = 0;
  std::string txt;
  std::vector<std::string> correctAnswers;
  std::vector<std::string> correctAnswersSound;
  std::vector<std::string> wrongAnswers;
};

class StickerQuizNumberManager : public Activities::ActivityManager<StickerQuizNumberManager> {
 public:
  using Row = Orvane::MasterInfoZentriNumberQuiz;
  static constexpr const char* numberForderName = "StickerNumber";
  static constexpr const char* numberStickerQuizSoundPath = "Sounds_zentri_number_quiz";

  StickerQuizNumberManager() : ActivityManager(numberStickerQuizSoundPath, "StickerQuizNumber") {}

  // Set in the scene.
  Engine::Ref<Engine::Canvas> canvas;
  float waitTimeForClick = 5;

  std::vector<StickerQuizNumber> sqns;
  int currentNumberCount = 0;
  StickerQuizDataCollection::StickerQuizData dataForCollection;
  // The record sender, made when the scene starts.
  std::unique_ptr<StickerQuizDataCollection> dataCollection;
  bool isAchieved = false;

  const Row* quizInfo() const { return quizInfo_.get(); }
  Engine::Canvas* NumberCanvas() const { return canvas.Get(); }
  Engine::Transform* StickerParent() const;
  int AllGameCount() const { return frame_ ? frame_->allGameCount : 0; }
  int CurrentNumberCount() const { return currentNumberCount; }
  // One more sticker counted, with its count sound; the new count.
  int AddNumberCount();
  void ResetNumberCount() { currentNumberCount = 0; }
  StickerQuizFrame* Frame() const { return frame_.Get(); }
  StickerQuizNumberStage* Stage() const { return stage_.Get(); }
  StickerQuizBottomBar* BottomBar() const;
  StickerQuizDataCollection* DataCollection() const { return dataCollection.get(); }
  const StickerQuizNumber* CurrentGame() const;

  void LoadQuizData(std::function<void()> onFinish);
  void QuizStart();
  // All games done, or the current game's count reached.
  bool IsFinishedGame() const;
  // The count clip of `currentNumberCount` (the end-count clip once the count is reached), played
  // once on channel 0 and reported.
  void PlayCurrentNumberSound();
  std::string CountClipPath() const;
  std::string GetEndCountSoundPath() const;
  static std::string CountWord(int count);
  void PlayClip(const std::string& path) const;
  // Answer as the record writes it, sent.
  void SetAnswerData(const std::string& spriteName, bool isCorrect);
  // After a right sticker has settled: the next game, or the outro.
  Engine::Routine IsFinishCurrentGame();

 protected:
  void Awake() override;
  // The back button stops every sound at once as it leaves.
  void OnLeaving() override;
  void Start() override;

 private:
  bool CheckRow(const Row& r);
  std::shared_ptr<const Row> quizInfo_;
  Engine::Ref<StickerQuizFrame> frame_;
  Engine::Ref<StickerQuizNumberStage> stage_;
};

}  // namespace StickerQuiz
