#pragma once
// What a sign of the earlier tap-a-Fennix game asks of the game: the quiz left, whether the
// keyword is read, a tap's check and its animation events. The game hands itself to each sign it
// makes.
#include <vector>

#include "activities/common/PartHost.h"

namespace TapanFennix {

class TapanFennixSign;

class TapanFennixSignHost {
 public:
  virtual ~TapanFennixSignHost() = default;

  virtual const std::vector<int>& QuizListIndex() const = 0;
  virtual bool IsRead() const = 0;
  virtual void CheckCorrect(TapanFennixSign* sign) = 0;
  virtual void AniAppearCheck() = 0;
  virtual void AniHideCheck() = 0;
  virtual void AniEndCheck() = 0;
};

using SignHost = Activities::PartHost<TapanFennixSignHost>;

}  // namespace TapanFennix
