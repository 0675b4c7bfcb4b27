#pragma once
// The renewed addition quiz: three sums a + b = c. A tray of cupcakes shows a cakes of one colour
// and b of another; the child fills the sum's three boxes one after the other by dragging the
// right number from a panel of choices. Once the three are filled the sum is reviewed part by
// part (signs sounded, numbers spoken, their cakes grown) and the child says it aloud on the
// record button; whatever the stamp, the next sum follows, and after the third the outro.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/common/recorder/RecordManager.h"
#include "activities/stem/addition_quiz/AdditionQuizHost.h"
#include "activities/stem/addition_quiz/AdditionQuizNumber.h"
#include "activities/stem/addition_quiz/AdditionQuizNumberPanel.h"
#include "activities/stem/addition_quiz/AdditionQuizQuestion.h"
#include "activities/stem/addition_quiz/AdditionQuizQuestionPanel.h"
#include "activities/stem/addition_quiz/AdditionQuizSamples.h"
#include "activities/stem/addition_states/AdditionStates.h"
#include "masterdata/zentri/stem/StemTables.h"
#include "platform/assets/AudioClip.h"
#include "platform/input/EventSystem.h"
#include "platform/runtime/Enum.h"
#include "platform/ui/Canvas.h"
#include "records/detail/LineDataCollection.h"

namespace Addition {

// One sum: c, its numbers in box order (a, b, c) and the colours of a's and b's cakes.
struct AdditionQuizData {
  int answer = 0;
  std::array<int, 3> questionNumbers{};
  std::array<std::string, 2> sampleSprites;
};

// The learning record of one released drag.
struct AdditionQuizDataCollection {
  std::vector<int> questionInfo;
  std::string answer;
  std::vector<LineDataCollection::PosData> line;
  int lineUp = 0;
  bool isCorrect = false;
  VESK_RECORD(AdditionQuizDataCollection, questionInfo, answer, line, lineUp, isCorrect)
};

class AdditionQuizRenewalManager : public Activities::ActivityManager<AdditionQuizRenewalManager>,
                                   public AdditionQuizHost {
 public:
  static constexpr const char* kSceneName = "Exercise_AdditionQuiz";
  static constexpr const char* SoundBundleName = "Sounds_zentri2_stem_addition_quiz";
  static constexpr int TotalQuizCount = 3;
  static constexpr int SpriteNumberInQuestion = 2;
  enum SoundIndex { Word = 0, Sfx = 1, Bgm = 2 };

  AdditionQuizRenewalManager() : ActivityManager(SoundBundleName, "AdditionQuizRenewalManager") {}

  // Set in the scene.
  Engine::Ref<Speaking::RecordManager> recordButton;

  std::shared_ptr<const Orvane::MasterInfoZentri2StemAdditionQuiz> info;
  std::array<AdditionQuizData, TotalQuizCount> quizData;
  std::shared_ptr<Engine::AudioClip> bgm;
  int currentGameCount = 0;
  std::string InstructionAudioPath;
  bool IsTouched = true;
  bool InReview = false;

  AdditionQuizSamples* Samples() const { return samples_.Get(); }
  AdditionQuizQuestionPanel* Question() const override { return question_.Get(); }
  AdditionQuizNumberPanel* QuizNumber() const { return quizNumber_.Get(); }
  LineDataCollection* LineData() const override { return lineData_.Get(); }
  int CurrentCalcIndex() const override { return question_ ? question_->currentCalcIndex : 0; }
  const std::string& InstructionAudio() const override { return InstructionAudioPath; }
  bool NumbersLocked() const override { return IsTouched; }
  bool Reviewing() const override { return InReview; }
  void StartReview() override { InReview = true; }
  const AdditionQuizData& Current() const { return quizData[static_cast<size_t>(currentGameCount)]; }
  bool finished() const { return finished_; }

  // Draws the three sums of the row.
  void SettingQuiz();
  Engine::Routine SetGameState(GameState state);
  void PlayEffectSound(QuizEffectSound sound, bool force) override;
  void PlayNumberSound(int number, bool force) override;
  void PlayTutorialSound() override;
  void QuizDataCollection(const std::string& answer, bool isCorrect);
  // A released drag of `number` onto what `hits` list (front to back).
  void JudgeDrop(AdditionQuizNumber& number, const std::vector<Engine::RaycastResult>& hits) override;
  // The longest wait, in real seconds, for the spoken answer of a sum (the speech service's time).
  float spokenAnswerSeconds = 30;
  // The hits under a screen point on the scene's first canvas.
  std::vector<Engine::RaycastResult> RaycastUI(Engine::Vector2 screenPoint) const override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnLeaving() override;

 private:
  bool CheckRow();
  Engine::Routine Begin();
  Engine::Routine PlayReview();
  Engine::Routine SpeakLater(int number, float delay);

  Engine::Ref<AdditionQuizSamples> samples_;
  Engine::Ref<AdditionQuizQuestionPanel> question_;
  Engine::Ref<AdditionQuizNumberPanel> quizNumber_;
  Engine::Ref<LineDataCollection> lineData_;
  bool finished_ = false;
};

}  // namespace Addition
