/*
 * Drives one attempt as a chain of routines. A tap on the armed component starts Attempt, which
 * asks permission, starts the cycle and marks the recording as running; a second tap or the timer
 * leads to Stop, whose AfterStop waits for the stream, replays, shows the stamp and calls Done.
 * SettingRecord only polls the flag that Done sets, so ResetRecord has to clear it before the next
 * text is armed.
 */
#include "activities/common/recorder/RecordManager.h"

#include "activities/common/recorder/RecordScore.h"
#include "engine/debug/Debug.h"
#include "engine/sound/SoundManager.h"
#include "lessons/state/LessonRoot.h"
#include "platform/device/Toast.h"
#include "platform/scene/GameObject.h"

using Lessons::LessonRoot;

namespace Speaking {

void RecordManager::Awake() {
  recordButton_ = Engine::FindObjectOfType<RecordButton>();
  if (!recordButton_) {
    Debug::LogErrorFormat("Not found {0} from {1}.", "RecordButton", "RecordManager");
    return;
  }
  recordButton_->Initialize(this);
  cycle_.Build(policy_.clipSeconds);
  recordButton_->AddListener([this] { OnClickRecordButton(); });
  // Stays false when no button was found, which makes OnClickRecordButton return at its first
  // check.
  setUp_ = true;
}

void RecordManager::OnDisable() {
  StopAllRoutines();
  if (!LessonRoot::Present()) return;
  LessonRoot::StopDelayAction();
  SoundManager::AllStop();
}

Engine::Routine RecordManager::SettingRecord(std::string text) {
  recordText_ = std::move(text);
  // Another component may run this routine, so the loop below tests self before it reads isDone_.
  Engine::Ref<RecordManager> self = this;
  if (recordButton_) recordButton_->SettingRecord();
  ButtonState state = recordButton_ ? recordButton_->State() : ButtonState::None;
  if (state == ButtonState::Disabled) {
    Debug::LogFormat("Disabled .......... state : {0}", Engine::EnumName(state));
    co_return;
  }
  // A button already Selected ends here too: arming during a recording starts nothing, and the
  // caller does not wait.
  if (state != ButtonState::Normal) co_return;
  OnClickRecordButton();
  Debug::Log("End in SettingRecord");
  while (self && !self->isDone_) co_await Engine::NextFrame();
}

void RecordManager::OnClickRecordButton() {
  if (!recordButton_ || !setUp_) return;
  ButtonState state = recordButton_->State();
  if (EnterRecord) {
    if (state == ButtonState::Normal)
      StartRoutine(Attempt());
    else
      Stop();
    return;
  }
  // Not armed: a tap swaps Normal and Disabled and leaves a Selected button as it is.
  if (state == ButtonState::Normal)
    recordButton_->SetState(ButtonState::Disabled);
  else if (state == ButtonState::Disabled)
    recordButton_->SetState(ButtonState::Normal);
}

Engine::Routine RecordManager::Attempt() {
  bool granted = false;
  co_await RecordCycle::AskPermission([&](bool answer) { granted = answer; });
  if (!granted || !recordButton_) co_return;
  recordButton_->SetState(ButtonState::Selected);
  // Failed is the starting value, so a start that never reports back counts as a failure.
  StartOutcome outcome = StartOutcome::Failed;
  starting_ = true;
  stopWhenStarted_ = false;
  co_await cycle_.Start(recordText_, policy_.clipSeconds, [&](StartOutcome o) { outcome = o; });
  // Cleared before Stop can be called below; otherwise Stop would just set stopWhenStarted_ again
  // and return.
  starting_ = false;
  if (outcome == StartOutcome::Failed) {
    // Without the speech service nothing can be scored: the attempt ends at grade 0 and the
    // child can try again.
    if (recordButton_) {
      recordButton_->SetState(ButtonState::Normal);
      recordButton_->SetInteractable(true);
    }
    Engine::Toast::Show(ServiceUnreachableText);
    lastGrade_ = 0;
    Done();
    co_return;
  }
  recording_ = true;
  // A tap while the recognizer was connecting stops the attempt now that it runs.
  if (stopWhenStarted_) {
    Stop();
    co_return;
  }
  if (recordButton_ && recordButton_->IsRecording() && !autoStop_ && policy_.autoStopSeconds > 0)
    autoStop_ = StartRoutine(AutoStop());
}

Engine::Routine RecordManager::AutoStop() {
  co_await Engine::WaitForSeconds(policy_.autoStopSeconds);
  // The handle is emptied first, because the click can lead to Stop, which would otherwise stop
  // the very routine that is calling it.
  autoStop_ = {};
  if (recordButton_ && recordButton_->IsRecording()) OnClickRecordButton();
}

void RecordManager::SetRecordButtonState(ButtonState state) {
  if (recordButton_) recordButton_->SetState(state);
}

void RecordManager::Stop() {
  if (starting_) {
    stopWhenStarted_ = true;
    return;
  }
  recording_ = false;
  recordButton_->SetState(ButtonState::Normal);
  cycle_.Stop();
  if (autoStop_) StopRoutine(autoStop_);
  autoStop_ = {};
  // The button stays locked through the replay and the stamp, until ResetRecord frees it.
  recordButton_->SetInteractable(false);
  StartRoutine(AfterStop());
}

Engine::Routine RecordManager::AfterStop() {
  co_await cycle_.WaitForStreamEnd();
  co_await PlayRecord();
  co_await ShowResult();
  Done();
}

Engine::Routine RecordManager::PlayRecord() {
  Debug::Log("Play Record.");
  if (!recordButton_ || recordButton_->IsRecording()) co_return;
  co_await cycle_.Replay(policy_.replayChannel, policy_.waitForReplay);
}

Engine::Routine RecordManager::ShowResult() {
  int grade = RecordScore::Grade(CalculateScore());
  lastGrade_ = grade;
  // A list too short for the grade, say two stamps and grade 2, gives an empty reference: the
  // attempt is still graded but shows nothing.
  Engine::Ref<Engine::GameObject> stamp =
      grade < static_cast<int>(scoreStamp.size()) ? scoreStamp[grade] : Engine::Ref<Engine::GameObject>();
  if (stamp) stamp->SetActive(true);
  co_await Engine::WaitForSeconds(0.5f);
  co_await Engine::WaitForSeconds(0.5f);
  if (stamp) stamp->SetActive(false);
}

void RecordManager::Done() {
  isDone_ = true;
  Debug::Log("Record End.");
}

// The last grade outlives the reset, so a caller can still read it afterwards.
void RecordManager::ResetRecord() {
  recordText_.clear();
  isDone_ = false;
  EnterRecord = false;
  if (recordButton_) {
    recordButton_->SetInteractable(true);
    recordButton_->ResetRecordButton();
  }
}

float RecordManager::CalculateScore() const { return cycle_.Score(recordText_); }

float RecordManager::CalculateScore(std::string_view keyword, std::string_view transcript) {
  return RecordScore::CalculateScore(keyword, transcript);
}

}  // namespace Speaking
