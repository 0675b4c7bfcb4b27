#pragma once
// The record-and-score cycle every speaking recorder runs, with what differs between them given
// as a RecordPolicy: the recording chain (microphone wrapper, the process's one streamer, its
// stream, the encoder and the recognizer), the permission ask and the start with the target text
// at 16 kHz, the stop, the wait for the end of the stream, the replay and the score.
//
// An attempt clears the latest result and the clip when it starts, so an attempt without a result
// scores 0 and one whose recognizer did not start has nothing to replay. The microphone clip is
// sized per attempt from that attempt's length. The recognizer's events arrive on the main thread;
// the cycle may go before them (they are dropped then).
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/assets/AudioClip.h"
#include "platform/scene/Routine.h"
#include "speech/recognition/EventStreamRecords.h"

namespace Common::VoiceRecorder {
class Microphone;
}

namespace Speaking {

// What one recorder changes of the cycle.
struct RecordPolicy {
  // Length of the microphone clip, whole seconds.
  int clipSeconds = 5;
  // The automatic stop after the start; 0 for none (the caller stops).
  float autoStopSeconds = 5;
  // The sound channel of the replay, and whether the cycle waits the recorded time after it.
  int replayChannel = 1;
  bool waitForReplay = true;
};

// How a start ended: recording, refused by the child (no permission), or the recognizer did not
// start (no speech service).
enum class StartOutcome { Started, Refused, Failed };

class RecordCycle {
 public:
  using Result = VeskSpeechModule::SpeechRecognition::SpeechRecognitionResult;
  static constexpr int SampleRate = 16000;
  static constexpr float ChunkSeconds = 0.1f;

  RecordCycle();
  ~RecordCycle();
  RecordCycle(const RecordCycle&) = delete;
  RecordCycle& operator=(const RecordCycle&) = delete;

  // The chain with a clip of `clipSeconds`, unless it exists.
  void Build(int clipSeconds);
  bool IsBuilt() const;
  // A routine for the host: asks for the microphone and hands the answer to `done`.
  static Engine::Routine AskPermission(std::function<void(bool)> done);
  // A routine for the host: the result and the clip are cleared, the clip sized to `clipSeconds`
  // and the recognizer started with `text`; once it runs the microphone's clip is taken. `done`
  // gets Started or Failed (a failed start is logged).
  Engine::Routine Start(std::string text, int clipSeconds, std::function<void(StartOutcome)> done);
  // Ends the recognizer (the microphone stops and trims its clip, the stream gets its end) and
  // notes the recorded time.
  void Stop();
  bool IsExecuting() const;
  // A routine that ends once the stream has completed or failed.
  Engine::Routine WaitForStreamEnd() const;
  // Plays the clip once on `channel`; with `wait`, ends after the recorded time.
  Engine::Routine Replay(int channel, bool wait) const;
  // The app paused: the recognizer is disposed and its errors are no longer reported.
  void Pause();

  float Score(std::string_view text) const;
  // The microphone's peak level, 0 without one.
  float VoiceLevel() const;
  bool HasResult() const;
  const Result& LatestResult() const;
  const std::shared_ptr<Engine::AudioClip>& Clip() const;
  // The clip cut to the recorded time (none without a clip).
  std::shared_ptr<Engine::AudioClip> RecordedClip() const;
  float RecordedSeconds() const;
  const std::shared_ptr<Common::VoiceRecorder::Microphone>& Microphone() const;

  // Extra listeners of the recognizer's events (a screen that shows them).
  std::function<void(const Result&)> onResult;
  // When set, its text comes before each result's transcript in the result's log line.
  std::function<std::string()> transcriptSoFar;
  std::function<void()> onCompleted;
  std::function<void(const std::string&)> onError;

  struct State;

 private:
  std::shared_ptr<State> state_;
};

// The log text of a recognizer error: "Error Type: {0}\nMessage: {1}" for a service error, else
// the error's full text.
std::string RecognizerErrorText(std::exception_ptr error);

}  // namespace Speaking
