#pragma once
// The listening quiz time: one game per keyword of a stage. The child hears the keyword and drags
// its picture from a bar of three into the picture frame, then drags the missing letter (once or
// twice) into the word's pointed-out blank; the word is then spoken and shown whole and the game
// counter goes down. After the last game the outro follows. The bar and examples run in the
// sticker-quiz frame with the listening settings (three examples, pictures or texts by quest,
// flight x7).
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/sticker_quizzes/frame/StickerQuizFrame.h"
#include "activities/sticker_quizzes/listening_quiz/QuizTimeHelper.h"
#include "masterdata/sound/SoundContentTables.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/ui/Text.h"

namespace ListeningQuiz {

inline constexpr const char* kQuizTimeScene = "SoundQuizTime";

class QuizTimeQuestPanel;
class QuizTimeBottomBar;

class QuizTimeSoundGameManager : public Activities::ActivityManager<QuizTimeSoundGameManager> {
 public:
  using Row = Orvane::MasterInfoSoundQuizTime;
  using Rows = std::vector<Row*>;
  using GameType = QuizTimeHelper::GameType;
  using SoundType = QuizTimeHelper::SoundType;
  using AnswerInfo = QuizTimeHelper::AnswerInfo;
  static constexpr int wrongAnswerCount = 2;

  QuizTimeSoundGameManager() : ActivityManager("Sounds_quiz_time", "QuizTimeSound") {}

  // Set in the scene.
  std::string quizTimeResPath = "SoundQuizTimeRes";
  std::string quizTimeSoundPath = "Sounds_quiz_time";
  Engine::Ref<Engine::Text> gameCountText;
  Engine::Ref<Engine::ParticleSystem> effect;
  Engine::Ref<Engine::Transform> effectPosForKeyword;
  Engine::Ref<Engine::Canvas> quizCanvas;
  std::vector<Engine::Ref<QuizTimeQuestPanel>> questPanels;
  Engine::Ref<QuizTimeBottomBar> bottomBar;
  bool isTesting = false;

  Engine::Ref<Engine::Animator> panelAnim;
  // The game list: the stage's rows, one per keyword, edited in place for the run.
  Rows quizTimeInfo;
  int allGameCount = 0;
  int currentGameCount = 0;
  GameType currentGameType = GameType::Image;
  QuizTimeHelper::QuizTimeData dataCollection;
  bool isFirst = true;
  bool noBgm = false;
  // Releases that closed touch so far: a pointing routine reopens touch only when none came meanwhile.
  int releaseCloses = 0;

  StickerQuiz::StickerQuizFrame* Frame() const { return frame_.Get(); }
  QuizTimeBottomBar* BottomBar() const { return bottomBar.Get(); }
  Row* CurrentQuizInfo() const;
  bool CanTouch() const { return frame_ && frame_->canTouch; }
  void SetCanTouch(bool can);

  void LoadQuizData(std::function<void()> onComplete);
  void QuizStart();
  Engine::Routine NextQuiz(float wait);
  Engine::Routine LetterQuiz(std::function<void()> action, float wait);
  Engine::Routine ShowAnswerText(std::function<void()> action);
  void ShowEffect(Engine::Vector3 position);
  void CorrectAnswer(Engine::Vector3 position);
  std::vector<AnswerInfo> GetCurrentImageAnswerInfo() const;
  std::vector<AnswerInfo> GetCurrentLetterAnswerInfo() const;
  void PlaySoundByType(SoundType type, std::function<void()> onComplete = {});
  void PlayCurrentKeywodSound();
  void SendDataCollection(const std::string& answer, bool isCorrect);
  void RefreshGameCount(bool withEffect);

  // The stage's rows named by `exerciseID`, one per keyword drawn among its rows, shuffled and
  // edited for play (own picture out of the wrong ones, quest letters out of the pools, one quest
  // entry kept, two-entry pools).
  static Rows PrepareGames(const Orvane::MasterTableSoundQuizTime::Dictionary& table, int exerciseID);
  // Two texts for the wrong letters: the static ones first, then distinct draws from the pool.
  static void SetPoolData(const std::vector<std::string>& staticPool, std::vector<std::string>& pool,
                          std::vector<std::string>& poolSound);
  // The shift of each panel on a screen of `width` by `height` (0 below a difference of 0.1).
  static float PanelShift(int width, int height);
  // What a letter example stands for: the part of `quest` after its last "_" (the one before for
  // an "upper" text).
  static std::string LetterKeyword(const std::string& quest);

 protected:
  void Awake() override;
  // The back button stops every sound at once as it leaves.
  void OnLeaving() override;
  void Start() override;

 private:
  bool CheckStage();
  Engine::Routine EffectAt(Engine::Vector3 position);
  Engine::Routine ShowAndWaitForExamples(std::vector<AnswerInfo> answers);
  Engine::Ref<StickerQuiz::StickerQuizFrame> frame_;
  std::shared_ptr<const Orvane::MasterTableSoundQuizTime::Dictionary> table_;
};

}  // namespace ListeningQuiz
