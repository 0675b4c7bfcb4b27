/*
 * Runs speech attempts over a microphone, stream, streamer and recognizer held in a shared State.
 * Start builds the chain if needed, clears the previous attempt and waits for the recognizer to
 * run; Stop ends it and notes the recorded time, which Replay and RecordedClip use. Routines hold
 * the State by shared pointer, so it survives their waits, while event handlers hold it weakly and
 * reach the callbacks through its owner pointer. Pause disposes the recognizer and leaves its
 * replacement to the next Start.
 */
#include "activities/common/recorder/RecordCycle.h"

#include "activities/common/recorder/RecordScore.h"

#include <vector>

#include "engine/debug/Debug.h"
#include "engine/sound/SoundManager.h"
#include "platform/device/Application.h"
#include "platform/runtime/Log.h"
#include "speech/recognition/AmazonTranscribeException.h"
#include "speech/recognition/EngineMicrophoneStreamer.h"
#include "speech/recognition/Microphone.h"
#include "speech/recognition/MicrophoneStream.h"
#include "speech/recognition/NativePcmEncoder.h"
#include "speech/recognition/SpeechRecognizer.h"

namespace Speaking {

namespace Recognition = VeskSpeechModule::SpeechRecognition;
using Mic = Common::VoiceRecorder::Microphone;

struct RecordCycle::State {
  // Recognizers disposed at a pause, kept until their sessions have ended.
  std::vector<std::unique_ptr<Recognition::SpeechRecognizer>> retired;
  // Set by Pause and acted on by the next Start, which then makes a new recognizer.
  bool renewRecognizer = false;
  std::shared_ptr<Mic> microphone;
  int clipSeconds = 0;
  Recognition::EngineMicrophoneStreamer* micStreamer = nullptr;
  // The same streamer as above, in a form that tells whether it still exists; the destructor asks
  // before disposing.
  Engine::Ref<Recognition::EngineMicrophoneStreamer> liveStreamer;
  std::shared_ptr<Recognition::MicrophoneStream> micStream;
  std::unique_ptr<Recognition::SpeechRecognizer> speechRecognizer;
  Recognition::HandlerId errorHandler{};
  std::shared_ptr<Engine::AudioClip> recordingClip;
  // Seconds, noted by Stop; 0 from the start of an attempt until then.
  float clipRecordedSec = 0;
  bool hasResult = false;
  Result result;
  // Null once the cycle is destroyed, which is how late events know to do nothing.
  RecordCycle* owner = nullptr;
};

void MakeRecognizer(const std::shared_ptr<RecordCycle::State>& state);

std::string RecognizerErrorText(std::exception_ptr error) {
  // The first matching catch wins, so the particular types stand before the wide ones. The pointer
  // must hold an exception: rethrowing a null one is undefined.
  try {
    std::rethrow_exception(error);
  } catch (const Recognition::AmazonTranscribeException& e) {
    return Engine::Format("Error Type: {0}\nMessage: {1}", Engine::EnumName(e.ErrorType()), e.what());
  } catch (const Engine::Exception& e) {
    return std::string(e.TypeName()) + ": " + e.what();
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown error";
  }
}

// Needs the streamer to be set already. Build calls it for the first recognizer, Start for each
// one after a pause.
void MakeRecognizer(const std::shared_ptr<RecordCycle::State>& state) {
  auto& s = *state;
  s.speechRecognizer = std::make_unique<Recognition::SpeechRecognizer>(
      s.micStreamer,
      std::make_shared<Recognition::NativePcmEncoder>(Engine::Application::TemporaryCachePath()));
  // The state owns the recognizer and the recognizer owns these handlers; a shared pointer here
  // would close a ring that is never freed.
  std::weak_ptr<RecordCycle::State> weak = state;
  // A recognizer retired at a pause reports nothing more.
  auto* self = s.speechRecognizer.get();
  s.speechRecognizer->AddResultReceived([weak, self](const RecordCycle::Result& r) {
    auto st = weak.lock();
    if (!st || !st->owner || st->speechRecognizer.get() != self) return;
    // Stored before onResult runs, so a listener that asks for the score gets this result. Each
    // result replaces the one before.
    st->result = r;
    st->hasResult = true;
    auto& owner = *st->owner;
    Debug::LogFormat("score: {0}\n{1}", r.score,
                     (owner.transcriptSoFar ? owner.transcriptSoFar() : std::string()) + r.transcript);
    if (st->owner->onResult) st->owner->onResult(r);
  });
  s.speechRecognizer->AddCompleted([weak, self] {
    auto st = weak.lock();
    if (st && st->owner && st->speechRecognizer.get() == self && st->owner->onCompleted)
      st->owner->onCompleted();
  });
  // Unlike the two handlers above, this one does not compare recognizers; Pause removes it by its
  // id instead.
  s.errorHandler = s.speechRecognizer->AddExceptionThrown([weak](std::exception_ptr e) {
    auto st = weak.lock();
    if (!st || !st->owner) return;
    std::string text = RecognizerErrorText(e);
    Debug::LogError(text);
    if (st->owner->onError) st->owner->onError(text);
  });
}

RecordCycle::RecordCycle() : state_(std::make_shared<State>()) { state_->owner = this; }

RecordCycle::~RecordCycle() {
  // Cleared first, so that events raised during or after the disposal below find no owner and are
  // dropped.
  state_->owner = nullptr;
  // The streamer outlives this chain: it must no longer read our microphone.
  if (state_->speechRecognizer && state_->liveStreamer && state_->speechRecognizer->IsExecuting())
    state_->speechRecognizer->Dispose();
}

void RecordCycle::Build(int clipSeconds) {
  // A second call changes nothing, even with another length; Start does the resizing.
  if (state_->microphone) return;
  auto& s = *state_;
  s.microphone = std::make_shared<Mic>(std::nullopt, false, clipSeconds);
  s.clipSeconds = clipSeconds;
  s.micStreamer = Recognition::EngineMicrophoneStreamer::Create(s.microphone, 0.2f);
  s.liveStreamer = s.micStreamer;
  s.micStream = std::make_shared<Recognition::MicrophoneStream>(s.microphone);
  s.micStreamer->Init(s.micStream, ChunkSeconds);
  // Last, because the recognizer is handed the streamer made above.
  MakeRecognizer(state_);
}

bool RecordCycle::IsBuilt() const { return state_->microphone != nullptr; }

Engine::Routine RecordCycle::AskPermission(std::function<void(bool)> done) {
  auto permission = Mic::RequestUserAuthorization();
  co_await Engine::WaitUntil([&] { return permission.IsCompleted(); });
  // The result is read after a successful end alone; an ask that failed counts as no permission.
  bool granted = permission.IsCompletedSuccessfully() && permission.Result();
  if (done) done(granted);
}

Engine::Routine RecordCycle::Start(std::string text, int clipSeconds,
                                   std::function<void(StartOutcome)> done) {
  // Keeps the state alive if the cycle is destroyed during the wait below; after Build the routine
  // works through this pointer.
  auto st = state_;
  auto finish = [&](StartOutcome outcome) {
    if (done) done(outcome);
  };
  Build(clipSeconds);
  st->hasResult = false;
  st->result = {};
  st->recordingClip = nullptr;
  st->clipRecordedSec = 0;
  // A later attempt may be longer: its clip must hold all of it.
  if (st->clipSeconds != clipSeconds) {
    // Any change of length counts: a chain built for 5 seconds and asked for 8 gets a new
    // microphone, and with it a new stream, since the old one wraps the old microphone.
    st->microphone = std::make_shared<Mic>(std::nullopt, false, clipSeconds);
    st->clipSeconds = clipSeconds;
    st->micStream = std::make_shared<Recognition::MicrophoneStream>(st->microphone);
  }
  // The streamer is the process's one: another recorder may have given it its own stream.
  st->micStreamer->Init(st->micStream, ChunkSeconds);
  // A disposed recognizer is not used again: its session may still be ending.
  if (st->renewRecognizer) {
    st->renewRecognizer = false;
    // Frees the retired recognizers whose sessions have ended. The one replaced now is added
    // afterwards, so it stays at least until a later renewal.
    std::erase_if(st->retired, [](const auto& r) { return !r->IsExecuting(); });
    st->retired.push_back(std::move(st->speechRecognizer));
    MakeRecognizer(st);
  }
  Engine::Task<void> started;
  try {
    // A start can fail in two ways, by throwing here or through the returned task; both are logged
    // and reported as Failed.
    started = st->speechRecognizer->StartAsync(text, SampleRate);
  } catch (const std::exception& e) {
    Debug::LogException(e);
    finish(StartOutcome::Failed);
    co_return;
  }
  co_await Engine::WaitUntil([&] { return started.IsCompleted(); });
  if (!started.IsCompletedSuccessfully()) {
    try {
      // The task has already completed, so this does not hold up the frame; it brings out the
      // stored exception for the log.
      started.Wait();
    } catch (const std::exception& e) {
      Debug::LogException(e);
    }
    finish(StartOutcome::Failed);
    co_return;
  }
  // Taken after a successful start alone, so a failed one leaves the clip null and Replay ends at
  // once.
  st->recordingClip = st->microphone->RecordingClip();
  finish(StartOutcome::Started);
}

void RecordCycle::Stop() {
  auto& s = *state_;
  // Without a recognizer the chain was never built, and the microphone used below would be null as
  // well.
  if (!s.speechRecognizer) return;
  // A clip that filled up has stopped the microphone by itself: its whole length was recorded.
  bool stillRecording = s.microphone->IsRecording();
  // End stops the microphone, so the question above has to come first. If End throws, the recorded
  // time is still noted.
  try {
    s.speechRecognizer->End();
  } catch (const std::exception& e) {
    Debug::LogException(e);
  }
  // For a 5-second clip stopped at 3.2 seconds this is the microphone's own time; if the clip had
  // filled up it is 5.
  s.clipRecordedSec =
      stillRecording || !s.recordingClip ? s.microphone->RecordedTime() : static_cast<float>(s.clipSeconds);
}

bool RecordCycle::IsExecuting() const {
  return state_->speechRecognizer && state_->speechRecognizer->IsExecuting();
}

Engine::Routine RecordCycle::WaitForStreamEnd() const {
  auto st = state_;
  while (st->speechRecognizer && st->speechRecognizer->IsExecuting()) co_await Engine::NextFrame();
  // The recognizer hands its session's last results and its end to the main thread after the
  // executing mark drops: one frame lets them arrive before a next session starts.
  co_await Engine::NextFrame();
}

Engine::Routine RecordCycle::Replay(int channel, bool wait) const {
  auto st = state_;
  if (!st->recordingClip) co_return;
  SoundManager::PlayOneShot(st->recordingClip, 1.0f, channel);
  // The recorded time is 0 until Stop has noted it, and then there is no wait.
  if (wait && st->clipRecordedSec > 0) co_await Engine::WaitForSeconds(st->clipRecordedSec);
}

void RecordCycle::Pause() {
  auto& s = *state_;
  if (!s.speechRecognizer) return;
  // Removed before the disposal, so that errors it causes do not reach onError.
  s.speechRecognizer->RemoveExceptionThrown(s.errorHandler);
  // Set before Dispose, so a disposal that throws still leads to a new recognizer at the next
  // start.
  s.renewRecognizer = true;
  // A recognizer that never started a session fails its end ("webSocket is null. ..."), as the
  // engine reports an error of a pause handler: logged, and the pause goes on.
  try {
    s.speechRecognizer->Dispose();
  } catch (const std::exception& e) {
    Engine::Log::Exception(e, "RecordCycle.Pause");
  }
}

float RecordCycle::Score(std::string_view text) const {
  if (!state_->hasResult) return 0;
  // Scored from the latest transcript against the text; the recognizer's own score is not used
  // here.
  return RecordScore::CalculateScore(text, state_->result.transcript);
}

float RecordCycle::VoiceLevel() const {
  return state_->microphone ? state_->microphone->GetCurrentMaxLevel() : 0;
}
bool RecordCycle::HasResult() const { return state_->hasResult; }
// Refers to the stored result itself, which the next result or Start overwrites; copy what has to
// last.
const RecordCycle::Result& RecordCycle::LatestResult() const { return state_->result; }
const std::shared_ptr<Engine::AudioClip>& RecordCycle::Clip() const { return state_->recordingClip; }
std::shared_ptr<Engine::AudioClip> RecordCycle::RecordedClip() const {
  return Mic::CutAudioClipAsRecordedTime(state_->recordingClip, state_->clipRecordedSec);
}
float RecordCycle::RecordedSeconds() const { return state_->clipRecordedSec; }
const std::shared_ptr<Mic>& RecordCycle::Microphone() const { return state_->microphone; }

}  // namespace Speaking
