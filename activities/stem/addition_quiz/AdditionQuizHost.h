#pragma once
// What the addition quiz's parts ask of the quiz: its sounds, whether the numbers take drags,
// the step of the sum, the review and the judging of a drop. The quiz hands itself to the tray,
// the sum, the number panel and (through the panel) each number.
#include <string>
#include <vector>

#include "activities/common/PartHost.h"
#include "activities/common/SoundPort.h"
#include "platform/input/EventSystem.h"
#include "platform/runtime/Enum.h"

class LineDataCollection;

namespace Addition {

class AdditionQuizNumber;
class AdditionQuizQuestionPanel;

VESK_ENUM(QuizEffectSound, int, Wrong = 0, Move_tray = 1, Show_Panel = 2, Pick_Number = 3, Drop_Number = 4,
          Cupcake_Sizeup = 5, Plus = 6, Equals = 7)

class AdditionQuizHost : public virtual Activities::SoundPort {
 public:
  virtual ~AdditionQuizHost() = default;
  virtual void PlayEffectSound(QuizEffectSound sound, bool force) = 0;
  virtual void PlayNumberSound(int number, bool force) = 0;
  virtual void PlayTutorialSound() = 0;
  // The instruction's sound, marked as heard by the first hints after the tutorial.
  virtual const std::string& InstructionAudio() const = 0;
  // The numbers take no drag while the quiz is busy.
  virtual bool NumbersLocked() const = 0;
  virtual bool Reviewing() const = 0;
  // The three boxes are filled: the sum's review follows.
  virtual void StartReview() = 0;
  virtual int CurrentCalcIndex() const = 0;
  virtual LineDataCollection* LineData() const = 0;
  virtual AdditionQuizQuestionPanel* Question() const = 0;
  // The hits under a screen point on the scene's first canvas.
  virtual std::vector<Engine::RaycastResult> RaycastUI(Engine::Vector2 screenPoint) const = 0;
  // A released drag of `number` onto what `hits` list (front to back).
  virtual void JudgeDrop(AdditionQuizNumber& number, const std::vector<Engine::RaycastResult>& hits) = 0;
};

using QuizHost = Activities::PartHost<AdditionQuizHost>;

}  // namespace Addition
