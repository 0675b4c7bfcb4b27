#pragma once
// What the nine stars' bar stars and tutorial ask of the game: whether a drag may start, the line
// record, the canvas the drop is tested on, the count and its sounds and records, the row's
// sounds, the under bar and the idle prompt. The game hands itself to them when it wakes.
#include <string>

#include "activities/common/PartHost.h"
#include "activities/common/SoundPort.h"
#include "masterdata/zentri/counting/CountingTables.h"
#include "platform/scene/Routine.h"

namespace Engine {
class Canvas;
}
class LineDataCollection;

namespace ZentriExerciseNumbersStar {

class NineStarsHost : public virtual Activities::SoundPort {
 public:
  virtual ~NineStarsHost() = default;

  virtual bool CanTouch() const = 0;
  virtual void SetCanTouch(bool value) = 0;
  // The stars are dragged only while this holds.
  virtual void SetStarTouchState(bool on) = 0;
  virtual LineDataCollection* LineData() const = 0;
  virtual Engine::Canvas* DropCanvas() const = 0;
  virtual void StopBlinkAll() = 0;
  // A star landed in the sky: counted, its number said, and the game finished after the last.
  virtual void UseExampleIndex(int index) = 0;
  virtual void SayCurrentNumber() = 0;
  virtual void CheckFinished() = 0;
  virtual void PlayWrongSound() = 0;
  virtual void AnswerDataCollection(bool isCorrect) = 0;

  // A first play: the tap hint and the drag demonstration.
  virtual bool FirstPlay() const = 0;
  virtual const Orvane::MasterInfoZentriCounting& Info() const = 0;
  virtual const std::string& SoundFolder() const = 0;
  virtual void PlayOneShot(const std::string& sound) const = 0;
  virtual Engine::Routine ShowUnderBar() = 0;
  virtual void Affordance() = 0;
};

using NineStarsParts = Activities::PartHost<NineStarsHost>;

}  // namespace ZentriExerciseNumbersStar
