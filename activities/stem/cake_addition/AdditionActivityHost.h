#pragma once
// What the parts of the cake activity ask of its manager: the flow's flags they read, the current
// step and sum, the tray, its sounds and the count of one tap. The manager hands itself to the
// tray, the equation and (through the tray) every cupcake.
#include <functional>

#include "activities/common/PartHost.h"
#include "platform/runtime/Enum.h"

namespace Addition {

class AdditionActivitySamples;

VESK_ENUM(ActivityEffectSound, int, Correct = 0, Move_tray = 1, Generate_number = 2, Erase_number = 3,
          Plus = 4, Equals = 5)

class AdditionActivityHost {
 public:
  virtual ~AdditionActivityHost() = default;

  // Taps counted in the current group.
  int Counting = 0;
  // The equation's review is due or running.
  bool InReview = false;
  // The tutorial animation has been played.
  bool IsPassedTuto = false;
  // Taps are blocked.
  bool IsTouched = true;

  // The equation's current step: 0 first addend, 1 second addend, 2 sum.
  virtual int CurrentCalcIndex() const = 0;
  // The current question's sum.
  virtual int CurrentAnswer() const = 0;
  virtual AdditionActivitySamples* Samples() const = 0;
  // The spoken number (nothing for 0 or less); unless `force`, nothing while channel 0 is busy or
  // has no source yet.
  virtual void PlayNumberSound(int number, bool force) = 0;
  virtual void PlayEffectSound(ActivityEffectSound type, bool force) = 0;
  // Counts one tap: `onSuccess(true)` on the group's last cupcake, false before; not called when
  // the tap is refused.
  virtual void CountingCake(std::function<void(bool)> onSuccess) = 0;
};

using CakeHost = Activities::PartHost<AdditionActivityHost>;

}  // namespace Addition
