#pragma once
// The shared life of a phonics activity's manager, over the activity frame: the exercise it plays,
// whether that is a first play, the checks of its content row, the frame's intro and outro, the
// idle timer and the round gauge, sounds played and reported, answers logged, the back button and
// the teardown. An activity derives from ActivityManager<itself> and fills in its rounds.
//
//   class CountThreeSyllablesManager : public Activities::ActivityManager<CountThreeSyllablesManager> {
//     ...
//     void Awake() override { TakeExercise(); Initialize(); BindBack(); }
//     void Start() override { StartSequence(..., [this] { StartRoutine(GameFlow()); }); }
//   };
//
// A row that breaks a need of the activity is refused: each failed check is logged with the
// row's key, no intro and no round start, and only the back button works.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "activities/common/IdleWatch.h"
#include "activities/common/RowChecks.h"
#include "activities/common/SoundPort.h"
#include "appbase/scenes/SceneLevel.h"
#include "engine/widgets/CountingUI.h"
#include "lessons/frame/SequenceManager.h"
#include "lessons/state/ExerciseLaunch.h"
#include "platform/runtime/JsonUtility.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "records/detail/LineDataCollection.h"

namespace Activities {

// The learning record of one drop: the round, what was asked, the choices shown, the drag's line,
// the answer and whether it was right.
struct DropRecord {
  int lineUp = 0;
  std::string question;
  std::vector<std::string> randomInfo;
  std::vector<LineDataCollection::PosData> line;
  std::string answer;
  bool isCorrect = false;
  VESK_RECORD(DropRecord, lineUp, question, randomInfo, line, answer, isCorrect)
};

class ActivityBase : public Engine::MonoBehaviour, public virtual SoundPort {
 public:
  using Action = SoundPort::Action;
  using Texts = std::vector<std::string>;
  using RowChecks = Activities::RowChecks;

  // Set in the scene.
  Engine::Ref<Engine::Button> backButton;
  Engine::Ref<GaugeCountCountingUI> countingUI;
  // Stands for a cleared exercise when the scene runs without the root object.
  bool isClearedForTest = false;
  // Replaced at creation by the launched exercise's row key.
  int exerciseID = 0;

  // The exercise this activity plays, as the launch handed it over (or its own, on its own).
  const Lessons::ExerciseLaunch& launch() const { return launch_; }
  // With the root object: a replay (the exercise is cleared already); without: isClearedForTest.
  bool IsClear() const;
  // A check of the row failed: the activity does not play.
  bool refused() const { return refused_; }
  const std::vector<std::string>& failedChecks() const { return failedChecks_; }
  // The frame's intro has ended and the game has begun.
  bool introEnded() const { return introEnded_; }
  // Once, while the back button takes taps: the gauge stops, the unit close is reported and the
  // root object goes back.
  void OnClickBackButton();
  const std::string& soundFolder() const { return soundFolder_; }

  // A sound of the folder once on a free channel; `onComplete` after its length (at once when missing).
  void Play(const std::string& sound, Action onComplete = {}) const override;
  Engine::Routine PlayAndWait(std::string sound) const;
  // Reported as audio played, then played.
  void Say(const std::string& text, const std::string& sound, Action onComplete = {}) const override;
  void PlayLoop(const std::string& sound, int channel) const override;
  void StopChannel(int channel) const override;
  Engine::Routine SayAndWait(std::string text, std::string sound) const;
  static void ShowText(const std::string& text);
  static void ReportAudio(const std::string& text);

  // The answer record as compact JSON, to the learning records.
  template <class Record>
  void LogRecord(const Record& record) const {
    LogRecordJson(Engine::JsonUtility::ToJson(record));
  }
  void LogRecordJson(const std::string& json) const;
  // A drop record, its line from `lines` when there are.
  void LogDrop(int lineUp, const std::string& question, const std::vector<std::string>& randomInfo,
               LineDataCollection* lines, const std::string& answer, bool isCorrect) const;

 protected:
  explicit ActivityBase(std::string soundFolder, std::string activityName)
      : soundFolder_(std::move(soundFolder)), activityName_(std::move(activityName)) {}
  ActivityBase(const ActivityBase&) = default;

  // Takes the launch handed over; exerciseID := its row key. The records of its visit are stamped
  // with that exercise while this activity lives.
  void TakeExercise();
  // Started on its own: plays its own exercise of `exerciseType` at row exerciseID.
  void TakeOwnExercise(int exerciseType);
  // A scene started on its own (no root object): the "online" master data loaded unless
  // `tableLoaded`, its own exercise of `exerciseType` at row exerciseID, and an audio listener and a
  // sound service on this object unless the scene has them.
  void SetUpAlone(int exerciseType, bool tableLoaded);
  // Looks the row up; a missing row is refused.
  template <class Table>
  auto ReadRow() -> decltype(Table::GetInfo(0)) {
    auto row = Table::GetInfo(exerciseID);
    Require(static_cast<bool>(row), "row exists");
    return row;
  }
  // The row the activity plays when its own is missing: its key, the error logged first (a format
  // of the missing key) and the check refused when that row is missing too.
  struct FallbackRow {
    int key = 0;
    std::string missingLog;
    std::string check = "row exists";
  };
  // Looks the row up, then `fallback`'s; refused when neither is there.
  template <class Table>
  auto ReadRow(const FallbackRow& fallback) -> decltype(Table::GetInfo(0)) {
    auto row = Table::GetInfo(exerciseID);
    if (row) return row;
    LogMissingRow(fallback.missingLog);
    row = Table::GetInfo(fallback.key);
    Require(static_cast<bool>(row), fallback.check);
    return row;
  }
  // One need of the row; a false one is logged with the key and refuses the run.
  bool Require(bool holds, std::string_view check);
  // The run refused with `check` failed, and nothing logged.
  void RefuseSilently(std::string_view check);
  // Each failed need of `checks`, as Require; true when all held.
  bool Accept(const RowChecks& checks);

  // How the back button leaves. `scene`: only while it is the navigator's current scene (always
  // without the root object's navigator); `needsRoot`: not at all without the root object;
  // `stopsGauge`: the gauge stops and the button stops taking taps; `leavesFirst`: OnLeaving runs
  // before the unit close is reported (every sound stopped first).
  struct BackRule {
    std::optional<SceneLevel> scene = std::nullopt;
    bool needsRoot = false;
    bool stopsGauge = true;
    bool leavesFirst = false;
  };
  // The back button's taps to OnClickBackButton, under `rule`.
  void BindBack(BackRule rule);
  void BindBack();
  // Called once as the back button leaves, before the root object goes back.
  virtual void OnLeaving() {}
  // Whether the back button's leave is reported as the unit closed.
  virtual bool ReportsUnitClose() const { return true; }

  // The frame's intro (refused rows: none); `onIntroEnd` starts the game.
  void StartSequence(Lessons::SequenceManager::CharacterIndex character, std::string introText,
                     Texts outroTexts, std::string introSound, Texts outroSounds, Action onIntroEnd);
  // After the last round: idle timer stopped, back button hidden, the frame's outro in 1 s.
  void FinishWithOutro();

  // The activity's idle prompt, on this object: `onIdle` after `rule.seconds` of `watching` without
  // a press.
  IdleWatch* WatchIdle(std::function<bool()> watching, Action onIdle, IdleRule rule = {});

  // The idle prompt while `owner`'s `flag` holds: each time, `flow` starts on the owner.
  template <class Owner>
  IdleWatch* WatchIdleWhile(Owner* owner, bool Owner::*flag, Engine::Routine (Owner::*flow)(),
                            IdleRule rule = {}) {
    Engine::Ref<Owner> self = owner;
    return WatchIdle([self, flag] { return self && self.Get()->*flag; }, StartsRoutine(owner, flow), rule);
  }

  // An action that starts `owner`'s routine `flow` while the owner lives (for the idle timer).
  template <class Owner>
  static Action StartsRoutine(Owner* owner, Engine::Routine (Owner::*flow)()) {
    Engine::Ref<Owner> self = owner;
    return [self, flow] {
      if (self) self->StartRoutine((self.Get()->*flow)());
    };
  }

  // The one idle timer of the activity, on this object.
  void CreateIdleTimer(Action onTutorial, Action onAffordance, std::string instructionSound = {},
                       float waitForInstruction = 0, std::string instructionFolder = {});

  void OnDestroy() override;

 private:
  std::string soundFolder_;
  std::string activityName_;
  Lessons::ExerciseLaunch launch_;
  void LogMissingRow(const std::string& format) const;

  bool refused_ = false;
  std::vector<std::string> failedChecks_;
  bool backPressed_ = false;
  bool introEnded_ = false;
  BackRule backRule_;
};

// The activity's class-wide single instance: the first live manager wins, or the newest one.
enum class InstanceRule { FirstWins, NewestWins };

template <class T, InstanceRule Rule = InstanceRule::FirstWins>
class ActivityManager : public ActivityBase {
 public:
  static T* Instance() { return instance_->Get(); }

 protected:
  using ActivityBase::ActivityBase;
  // Called first thing in Awake.
  void RegisterInstance() {
    if (Rule == InstanceRule::NewestWins || !*instance_) *instance_ = static_cast<T*>(this);
  }
  void OnDestroy() override {
    if (instance_->Get() == this) *instance_ = nullptr;
    ActivityBase::OnDestroy();
  }

 private:
  static inline Engine::PerWorld<Engine::Ref<T>> instance_;
};

}  // namespace Activities
