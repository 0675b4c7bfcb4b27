/*
 * Records one sentence for a set time and reports its score through a callback. Recording keeps
 * the time while StartRecording, a second routine, asks for the permission and connects; they meet
 * through started_ and isRecording_. When time is up, the first routine waits for the stream to
 * end, then scores the transcript and reports. A pause ends the current session, and a resume
 * starts another for the same attempt.
 */
#include "activities/speaking/voice_recording/timed/VoiceRecordingManager.h"

#include "activities/common/recorder/RecordScore.h"
#include "engine/debug/Debug.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/Runtime.h"

namespace SteamActivity {

namespace {
Engine::PerWorld<Engine::Ref<VoiceRecordingManager>> first;
}

VoiceRecordingManager* VoiceRecordingManager::instance() { return first->Get(); }

void VoiceRecordingManager::Awake() {
  // Later recorders leave the instance alone; once the first is destroyed, OnDestroy clears it and
  // a recorder that wakes afterwards can take its place.
  if (!*first) *first = this;
  cycle_.onCompleted = [] { Debug::Log("######### Recognize complete"); };
}

void VoiceRecordingManager::OnDestroy() {
  // Only the instance clears the slot, so destroying another recorder changes nothing.
  if (first->Get() == this) *first = nullptr;
}

void VoiceRecordingManager::StartSpeechRecognizer(float recordLength, std::string targetText,
                                                  Completion completion) {
  StartRoutine(Recording(recordLength, std::move(targetText), std::move(completion)));
}

Engine::Routine VoiceRecordingManager::Recording(float recordLength, std::string targetText,
                                                 Completion completion) {
  co_await Engine::NextFrame();
  float recordingTime = recordLength + ExtraSeconds;
  // Kept in a member so that a resume can restart with the same sentence.
  targetText_ = targetText;
  started_ = false;
  startFailed_ = false;
  // The clip length drops the fraction while the timer keeps it: a length of 2.5 gives a 5.5 s
  // timer and a 5 s clip.
  StartRoutine(StartRecording(static_cast<int>(recordingTime), targetText));
  isRecording_ = true;
  float timer = 0;
  while (timer < recordingTime) {
    co_await Engine::NextFrame();
    timer += Engine::Time::deltaTime();
    if (isStopRecording_) {
      Debug::Log("######## Recording Stop!");
      // Moves the timer to its end, so an early stop leaves the loop and follows the same path as
      // a full recording.
      timer = recordingTime;
    }
  }
  Debug::Log("######## Recording Time End!");
  // If the recognizer is still connecting there is nothing to stop yet; StartRecording sees
  // isRecording_ false later and stops the cycle itself.
  if (started_) cycle_.Stop();
  isRecording_ = false;
  isStopRecording_ = false;
  // The result can arrive after the stop, so the transcript is read only once the stream has
  // ended.
  co_await cycle_.WaitForStreamEnd();
  Debug::Log("######## Recording end!");
  const std::string transcript = cycle_.HasResult() ? cycle_.LatestResult().transcript : std::string();
  float score = CalculateScore(targetText, transcript);
  RecordAssessment(score);
  bool success = started_ && cycle_.HasResult();
  if (completion) completion(success, score, transcript);
}

// Used for the first start and for a resume. It reports through started_ and never calls the
// completion, which stays with Recording.
Engine::Routine VoiceRecordingManager::StartRecording(int seconds, std::string targetText) {
  bool granted = false;
  co_await Speaking::RecordCycle::AskPermission([&](bool answer) { granted = answer; });
  isMicAllowed_ = granted;
  Debug::LogFormat("######## is Mic allowed:[{0}]", granted);
  if (!granted) {
    startFailed_ = true;
    co_return;
  }
  clipSeconds_ = seconds;
  Speaking::StartOutcome outcome = Speaking::StartOutcome::Failed;
  co_await cycle_.Start(targetText, seconds, [&](Speaking::StartOutcome o) { outcome = o; });
  if (outcome != Speaking::StartOutcome::Started) {
    startFailed_ = true;
    co_return;
  }
  started_ = true;
  // The caller's time ran out while the recognizer was connecting.
  if (!isRecording_) cycle_.Stop();
}

void VoiceRecordingManager::OnApplicationPause(bool paused) {
  Debug::Log("######## Application Paused");
  if (!isRecording_) return;
  if (paused) {
    cycle_.Pause();
    // Keeps the end of the timer from stopping a paused cycle; a successful restart sets it again.
    // The timer is not reset, so the resumed session gets only the time left.
    started_ = false;
  } else {
    // The attempt goes on with its own target and clip length.
    StartRoutine(StartRecording(clipSeconds_, targetText_));
  }
}

std::shared_ptr<Engine::AudioClip> VoiceRecordingManager::GetRecordedUserVoices() const {
  if (cycle_.Clip()) return cycle_.Clip();
  Debug::Log("######## User voice is null");
  return Engine::AudioClip::Create("null", 1, 1, 30);
}

float VoiceRecordingManager::CalculateScore(const std::string& sentence, const std::string& transcript) {
  return Speaking::RecordScore::CalculateScore(sentence, transcript);
}

void VoiceRecordingManager::RecordAssessment(float score) {
  // The higher limit is tested first, since a score that reaches it would normally pass the lower
  // one too.
  if (score >= Speaking::RecordScore::AwesomeScore)
    Debug::LogFormat("####### Score is [{0}] : Awesome", score);
  else if (score >= Speaking::RecordScore::GoodScore)
    Debug::LogFormat("####### Score is [{0}] : Good", score);
  else
    Debug::LogFormat("####### Score is [{0}] : Try again", score);
}

}  // namespace SteamActivity
