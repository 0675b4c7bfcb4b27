#pragma once
// What the parts of the log-bridge game ask of the game: the round's state they read and set, the
// bridge and the panel they work with, its sounds and the round's steps. The game hands itself to
// the parts the scene sets on it; the bridge and the row hand it on to the logs and bundles they
// build.
#include <memory>
#include <string>

#include "activities/common/PartHost.h"
#include "masterdata/zentri/stem/StemTables.h"
#include "platform/runtime/Enum.h"
#include "platform/scene/Routine.h"

namespace Addition {

class AdditionBridge;
class AdditionCountingPanel;
class AdditionInstanceCreator;

class AdditionHost {
 public:
  static constexpr const char* additionSoundPath = "Sounds_zentri2_stem_addition";
  VESK_ENUM_IN_CLASS(GameType, int, Addition = 0, Bridge = 1)

  virtual ~AdditionHost() = default;

  std::shared_ptr<const Orvane::MasterInfoZentri2StemAddition> gameInfo;
  GameType gameType = GameType::Bridge;
  int answer = 0;
  int currentGameCount = 0;
  // Taps and drags count only while this holds.
  bool canClick = false;
  // The number of the bridge log to tap next (from 1).
  int currentCouting = 1;
  // A bundle lies on the bridge this round.
  bool correct = false;

  virtual AdditionBridge* Bridge() const = 0;
  virtual AdditionCountingPanel* CountPanel() const = 0;
  virtual AdditionInstanceCreator* LogCreator() const = 0;
  // The exercise was cleared before, with the app manager there: no hint hand.
  virtual bool TutorialCleared() const = 0;
  // The bundles' idle wiggle waits its whole time again.
  virtual void ResetBundleWait() = 0;
  // The hint hand is not shown again.
  virtual void UseTutorial() = 0;
  // The line of a drag is recorded from now.
  virtual void StartLine() = 0;
  virtual int AddedNumber() const = 0;
  virtual void SetAddedNumber(int v) = 0;
  virtual void AdditionDataCollection(int count, bool isCorrect) = 0;
  // A one-shot of the row's sound folder on channel 0; `report`: also reported as played.
  virtual void Sfx(const std::string& sound, bool report = false) const = 0;
  virtual const std::string& NumberSound(int n) const = 0;
  // The adding starts over with the bundles in a new order.
  virtual void ResetAllState() = 0;
  virtual Engine::Routine FinishCounting(int currentCount) = 0;
  virtual Engine::Routine CheckAnswer(int currentLogsCount) = 0;
};

using BridgeHost = Activities::PartHost<AdditionHost>;

}  // namespace Addition
