#pragma once
// The bar of four examples at the bottom of a sticker quiz, beside its ExerciseBottomBar: each
// slot (a child whose name contains "Answer") holds the example "image", its "outline" and its
// "shadow". Shows a shuffled set of examples, resets its icons, and gives the idle hint after
// `waitTimeForClick` seconds of touch allowed without a touch.
#include <vector>

#include "activities/common/IdleWatch.h"
#include "activities/common/PartHost.h"
#include "activities/sticker_quizzes/frame/AnswerInfo.h"
#include "lessons/widgets/ExerciseBottomBar.h"
#include "platform/scene/GameObject.h"

namespace StickerQuiz {

class StickerQuizFrame;
using FrameHost = Activities::PartHost<StickerQuizFrame>;

class StickerQuizExample;

class StickerQuizBottomBar : public Engine::MonoBehaviour {
 public:
  // The quiz's frame: handed by it.
  FrameHost frame;
  std::vector<Engine::Ref<StickerQuizExample>> examples;
  float waitTimeForClick = 5;

  Lessons::ExerciseBottomBar* Bar();
  virtual void CollectExamples();
  void ShowExamples(std::vector<AnswerInfo> answers);
  // Each position swapped with any position (not only the later ones).
  static void ShuffleExample(std::vector<AnswerInfo>& answers);
  void SetExampleSize(StageType type);
  // Icons back to their start, one frame, the icons fly in with `answers`, then `wait` seconds.
  Engine::Routine ChangeExamples(std::vector<AnswerInfo> answers, Lessons::ExerciseBottomBar::UIType type,
                                 float wait);
  void ResetBottomBar();
  void ResetClickTimer();
  void ShowAffordance();
  // The outline blink of every example, as routines of the bar; StopBlinks ends them.
  void BlinkExamples();
  void StopBlinks();
  float IdleSeconds() const { return idle_ ? idle_->Elapsed() : 0; }

 protected:
  void Start() override;

 private:
  void IdleHint();
  Engine::Ref<Lessons::ExerciseBottomBar> bar_;
  Engine::Ref<Activities::IdleWatch> idle_;
};

}  // namespace StickerQuiz
