#pragma once
// A recorder service for a sentence said within a given time: StartSpeechRecognizer records with
// streaming recognition for the length plus 3 s (or until StopSpeechRecognizer), scores the
// transcript and reports (success, score, transcript). It shows nothing, logs no learning record
// and uploads nothing. The first recorder made in a world is the instance.
//
// The microphone starts only once the permission is granted. Success is false when the
// permission was refused, the recognizer did not start or no result came back (score 0 then).
#include <functional>
#include <memory>
#include <string>

#include "activities/common/recorder/RecordCycle.h"
#include "platform/assets/AudioClip.h"
#include "platform/scene/GameObject.h"

namespace SteamActivity {

class VoiceRecordingManager : public Engine::MonoBehaviour {
 public:
  using Completion = std::function<void(bool success, float score, const std::string& transcript)>;
  static constexpr float ExtraSeconds = 3.0f;

  static VoiceRecordingManager* instance();

  void StartSpeechRecognizer(float recordLength, std::string targetText, Completion completion);
  void StopSpeechRecognizer() { isStopRecording_ = true; }
  // The last recording's clip, or a silent clip "null" of one sample at 30 Hz.
  std::shared_ptr<Engine::AudioClip> GetRecordedUserVoices() const;
  float GetUserVoiceWaveLength() const { return cycle_.VoiceLevel(); }
  static float CalculateScore(const std::string& sentence, const std::string& transcript);
  static void RecordAssessment(float score);

  bool isRecording() const { return isRecording_; }
  bool isMicAllowed() const { return isMicAllowed_; }
  const Speaking::RecordCycle& Cycle() const { return cycle_; }

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  Engine::Routine Recording(float recordLength, std::string targetText, Completion completion);
  Engine::Routine StartRecording(int seconds, std::string targetText);

  Speaking::RecordCycle cycle_;
  std::string targetText_;
  int clipSeconds_ = 0;
  bool isMicAllowed_ = false;
  bool isRecording_ = false;
  bool isStopRecording_ = false;
  bool started_ = false;
  bool startFailed_ = false;
};

}  // namespace SteamActivity
