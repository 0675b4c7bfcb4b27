#pragma once
// The shape sticker quiz: games of two quests; each quest is a box with an empty blank and four
// stickers in the bar; the right sticker dragged into the blank shows its picture and word. After
// the last game the gauge is full and the outro follows. Runs in the sticker-quiz frame with the
// shape settings (fast flight, no shadows, the bar's own triggers, 15 s prompts, a hint hand).
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/sticker_quizzes/frame/StickerQuizDataCollection.h"
#include "activities/sticker_quizzes/frame/StickerQuizFrame.h"
#include "masterdata/zentri/letters/LetterGameTables.h"
#include "platform/anim/ParticleSystem.h"

inline constexpr const char* kStickerQuizShapeScene = "Exercise_StickerQuiz_shapes";

namespace StickerQuiz {

class StickerQuizShapeReBottomBar;
class StickerQuizShapeReStage;

// Positions in the row's effect sounds.
enum class SoundEffect { Correct = 0, Wrong = 1, Alarm = 2 };

class StickerQuizShapeReManager : public Activities::ActivityManager<StickerQuizShapeReManager> {
 public:
  using Row = Orvane::MasterInfoZentriQuiz;
  static constexpr const char* stickerQuizShapeSoundPath = "Sounds_zentri_quiz";
  static constexpr const char* StageName = "StickerShapes_res";

  StickerQuizShapeReManager() : ActivityManager(stickerQuizShapeSoundPath, "StickerQuizShape") {}

  // Set in the scene.
  Engine::Ref<Engine::Canvas> canvas;
  Engine::Ref<Engine::ParticleSystem> effectCorrect, effectWrong;

  StickerQuizDataCollection::StickerQuizData2 dataForCollection;
  int answeredCount = 0;
  bool isPlayedOnce = false;
  // Releases that closed touch so far: the hint hand reopens touch only when none came meanwhile.
  int releaseCloses = 0;

  const Row* QuizInfo() const { return quizInfo_.get(); }
  StickerQuizFrame* Frame() const { return frame_.Get(); }
  StickerQuizShapeReStage* Stage() const { return stage_.Get(); }
  StickerQuizShapeReBottomBar* BottomBar() const { return bottomBar_.Get(); }
  Engine::Canvas* ShapeCanvas() const { return canvas.Get(); }
  LineDataCollection* LineDataCollector() const { return frame_ ? frame_->LineCollector() : nullptr; }
  bool CanTouch() const { return frame_ && frame_->canTouch; }
  void SetCanTouch(bool can);
  int CurrentGameCount() const { return frame_ ? frame_->currentGameCount : 0; }
  void SetCurrentGameCount(int count);
  int AnsweredCount() const { return answeredCount; }

  // Games: the count of quest words / 2, rounded down.
  int AllGameCount();
  bool IsFinishAllGame() { return CurrentGameCount() >= AllGameCount(); }

  void LoadQuizData(std::function<void()> onComplete);
  void QuizStart();
  // The current quest's four stickers, the right one first unless `mixed`.
  std::vector<AnswerInfo> GetCurrentQuestData(bool mixed);
  // `getCount` distinct values of [0, maximum), in drawing order, each drawn from what is left.
  static std::vector<int> GetRandomIndexes(int maximum, int getCount);
  std::string GetCurrentQuizText() const;

  void PlayIntroductionSound();
  void PlayAlarmSound();
  void PlayWrongSound();
  void PlayAnswerSoundByIndex(int index);
  void PlayCurrentAnswerSound();
  void ShowEffect(Engine::Vector3 position, bool isCorrect);
  // One count on the gauge.
  void SetGameCountText(bool withEffect);
  // The answer record of one release.
  void DataCollection(bool isCorrect, const std::string& keyword);
  void AddAnsweredCount() { ++answeredCount; }
  // The back button: the unit is reported closed, every sound stops and the app goes back.
  void GoBackPreviousScene() { OnClickBackButton(); }
  // The back button hidden, the frame's outro in 1 s.
  void ShowOutro() { FinishWithOutro(); }

 protected:
  void Awake() override;
  // The back button stops every sound at once as it leaves.
  void OnLeaving() override;
  void Start() override;
  void OnDestroy() override;

 private:
  bool CheckRow(const Row& r);
  Engine::Routine EffectAt(Engine::Ref<Engine::ParticleSystem> effect, Engine::Vector3 position,
                           bool isCorrect);
  void PlayEffectSound(SoundEffect which, int channel) const;
  std::shared_ptr<const Row> quizInfo_;
  Engine::Ref<StickerQuizFrame> frame_;
  Engine::Ref<StickerQuizShapeReStage> stage_;
  Engine::Ref<StickerQuizShapeReBottomBar> bottomBar_;
  bool loaded_ = false;
  bool exerciseRecordSent_ = false;
};

}  // namespace StickerQuiz
