#pragma once
// What the falling pictures of basket catch ask of the game: whether a touch counts, the round's
// record, and the game's answer to a caught picture and to a right picture missed. The game hands
// itself to the questions as it wakes; the questions hand it on to each picture they lay out.
#include <string>

#include "activities/common/PartHost.h"
#include "platform/runtime/Math.h"

namespace SoundBasketCatch {

class CatchImageExample;

class CatchImageHost {
 public:
  virtual ~CatchImageHost() = default;

  // A touch of a picture counts only while this holds.
  bool canTouch = false;

  virtual void SendDataCollection(const std::string& answer, bool isCorrect) = 0;
  // The touched picture goes to the basket, then the answer is judged.
  virtual void OnCaught(CatchImageExample* example, bool right) = 0;
  // The right picture fell past its end untouched, at `position`.
  virtual void OnMissed(Engine::Vector3 position) = 0;
};

using Host = Activities::PartHost<CatchImageHost>;

}  // namespace SoundBasketCatch
