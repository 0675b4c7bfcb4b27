#pragma once
// The record-and-score component: with the one RecordButton of its scene, one attempt records the
// child while the audio streams to the recognizer with the target text, stops at the second tap or
// after RecordTime, plays the recording back, scores the transcript and shows one of three stamps
// for a second. Games arm it with a text:
//
//   manager->EnterRecord = true;
//   co_await manager->SettingRecord("apple");   // ends when the attempt is done
//   manager->ResetRecord();
//
// An attempt whose recognizer cannot start ends at once with grade 0: the button is ready again,
// the child is told the service cannot be reached and the attempt counts as done.
#include <string>
#include <vector>

#include "activities/common/recorder/RecordButton.h"
#include "activities/common/recorder/RecordCycle.h"
#include "platform/scene/GameObject.h"

namespace Speaking {

class RecordManager : public Engine::MonoBehaviour {
 public:
  static constexpr float RecordTime = 5.0f;
  // What the child is told when the speech service cannot be reached.
  static constexpr const char* ServiceUnreachableText = "The speech service cannot be reached.";

  // Set in the scene, by grade: try again, good, awesome.
  std::vector<Engine::Ref<Engine::GameObject>> scoreStamp;
  // Set by a caller before it arms the component; cleared by ResetRecord.
  bool EnterRecord = false;

  Engine::Routine SettingRecord(std::string text);
  void ResetRecord();
  void OnClickRecordButton();
  void SetRecordButtonState(ButtonState state);
  Engine::Routine PlayRecord();
  Engine::Routine ShowResult();
  float CalculateScore() const;
  static float CalculateScore(std::string_view keyword, std::string_view transcript);

  float VoiceLevel() const { return cycle_.VoiceLevel(); }
  const std::string& RecordText() const { return recordText_; }
  const RecordCycle::Result& SpeechRecognitionResult() const { return cycle_.LatestResult(); }
  const RecordCycle& Cycle() const { return cycle_; }
  RecordButton* Button() const { return recordButton_.Get(); }
  bool IsDone() const { return isDone_; }
  // The recognizer runs for the current attempt and it has not been stopped.
  bool IsRecording() const { return recording_; }
  // The grade of the last finished attempt (0 when it could not start), -1 before any.
  int LastGrade() const { return lastGrade_; }

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  Engine::Routine Attempt();
  Engine::Routine AutoStop();
  void Stop();
  Engine::Routine AfterStop();
  void Done();

  RecordPolicy policy_;
  RecordCycle cycle_;
  std::string recordText_;
  bool isDone_ = false;
  bool setUp_ = false;
  bool starting_ = false;
  bool stopWhenStarted_ = false;
  bool recording_ = false;
  int lastGrade_ = -1;
  Engine::Ref<RecordButton> recordButton_;
  Engine::RoutineHandle autoStop_;
};

}  // namespace Speaking
