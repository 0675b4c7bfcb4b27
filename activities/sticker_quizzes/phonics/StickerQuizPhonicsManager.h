#pragma once
// The phonics sticker quiz: one game per keyword of the row, all sharing the answer letter at
// their blanks. Per keyword the child drops its picture into the picture blank, then the answer
// letter into the word; after the last keyword the capital letter goes into the letter box, then
// the outro. Runs in the sticker-quiz frame (bar, drag, drop test, flights, idle hint, records).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/sticker_quizzes/frame/AnswerInfo.h"
#include "activities/sticker_quizzes/frame/StickerQuizDataCollection.h"
#include "activities/sticker_quizzes/frame/StickerQuizFrame.h"
#include "masterdata/zentri/letters/LetterGameTables.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/ui/Canvas.h"

namespace StickerQuiz {

inline constexpr const char* kStickerQuizPhonicsScene = "Exercise_StickerQuiz_phonics";

class StickerQuizPhonicsStage;

class StickerQuizBottomBar;

// One game: a keyword, its picture and the index of its blank letter.
struct StickerQuizPhonics {
  std::string keyword;
  std::string keywordImage;
  int letterIndex = 0;
  int originIndex = 0;
};

class StickerQuizPhonicsManager : public Activities::ActivityManager<StickerQuizPhonicsManager> {
 public:
  using Row = Orvane::MasterInfoZentriQuiz;
  static constexpr const char* phonicsForderName = "StickerPhonics";
  static constexpr const char* soundCharacterName = "kivo";
  static constexpr const char* soundBundle = "Sounds_zentri_quiz";

  StickerQuizPhonicsManager() : ActivityManager(soundBundle, "StickerQuizPhonics") {}

  // Set in the scene.
  Engine::Ref<Engine::Canvas> canvas;
  Engine::Ref<Engine::ParticleSystem> effect;
  float waitTimeForClick = 5;

  std::vector<StickerQuizPhonics> sqps;
  std::string answerLetter;
  std::vector<AnswerInfo> answerInfos;
  StickerQuizDataCollection::StickerQuizData2 dataCollection;

  const Row* quizInfo() const { return quizInfo_.get(); }
  StickerQuizFrame* Frame() const { return frame_.Get(); }
  StickerQuizPhonicsStage* Stage() const { return stage_.Get(); }
  StickerQuizBottomBar* BottomBar() const;
  int CurrentGameCount() const;

  void LoadQuizData(std::function<void()> onFinish);
  void QuizStart();
  // The game of `index`; none past the last ("No more quiz").
  const StickerQuizPhonics* GetQuizByIndex(int index) const;
  // A new answer record for the current game.
  void NewRecord();
  void SetAnswerInfo(StageType type, bool upper);
  // The answer first, then three other letters of the same case.
  static std::vector<std::string> GetRandomLetterExamples(const std::string& letter, bool upper);
  // Three distinct letters from 'a' to 'y', none the answer letter, each written to the log.
  std::vector<std::string> GetRandomExampleLetters() const;
  void SetLineUpForDataCollection();
  void PlayAnswerLetterSound(bool force);
  std::string GetAnswerSoundByIndex(int index, bool report) const;
  // The keyword voice of `index` once on channel 0, reported.
  void PlayKeywordSound(int index) const;
  void SetQuestion(const std::string& question);
  std::string LetterVoice(const std::string& letter) const;
  void ShowOutro();

 protected:
  void Awake() override;
  // The back button stops every sound at once as it leaves.
  void OnLeaving() override;
  void Start() override;

 private:
  bool CheckRow(const Row& r);
  void SendRecord(const std::string& answer, bool isCorrect);

  std::shared_ptr<const Row> quizInfo_;
  Engine::Ref<StickerQuizFrame> frame_;
  Engine::Ref<StickerQuizPhonicsStage> stage_;
};

}  // namespace StickerQuiz
