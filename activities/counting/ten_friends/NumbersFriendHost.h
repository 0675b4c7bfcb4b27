#pragma once
// What the friend and the tutorial hand ask of the ten friends game: the row, the counts, the
// touch and tutorial flags, the records and the ending. The game hands itself to both when it wakes.
#include <optional>

#include "activities/common/PartHost.h"
#include "masterdata/zentri/counting/CountingTables.h"
#include "platform/scene/GameObject.h"

namespace ZentriExerciseNumbersFriend {

class NumbersFriendTutorial;

class NumbersFriendHost {
 public:
  virtual ~NumbersFriendHost() = default;
  // The row, once it was read.
  virtual const std::optional<Orvane::MasterInfoZentriCounting>& GameInfo() const = 0;
  // The object the idle tutorial of the lesson frame is made on.
  virtual Engine::GameObject* GameRoot() const = 0;
  virtual NumbersFriendTutorial* Tutorial() const = 0;
  virtual int GameCount() const = 0;
  virtual int CurrentCount() const = 0;
  virtual void AddCurrentCount() = 0;
  virtual bool UseTuto() const = 0;
  virtual void SetUseTuto(bool on) = 0;
  virtual bool CanTouch() const = 0;
  virtual void SetCanTouch(bool on) = 0;
  virtual void TutorialOff() = 0;
  virtual void CountDataCollection(bool start, bool onAnswer) = 0;
  // The ending runs on the game.
  virtual void StartEnding() = 0;
};

using NumbersFriendPartHost = Activities::PartHost<NumbersFriendHost>;

}  // namespace ZentriExerciseNumbersFriend
