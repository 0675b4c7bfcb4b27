#include "speech/recognition/SpeechRecognizer.h"

#include <chrono>
#include <mutex>
#include <thread>

#include "core/logging/Logging.h"
#include "platform/device/Application.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/Object.h"
#include "platform/scene/SynchronizationContext.h"
#include "speech/config/SpeechServiceSettings.h"
#include "speech/recognition/BasicPcmEncoder.h"
#include "speech/recognition/EventStreamClient.h"
#include "speech/recognition/MainThreadScheduler.h"
#include "speech/recognition/NativePcmEncoder.h"
#include "speech/recognition/StubEventStreamClient.h"

namespace VeskSpeechModule::SpeechRecognition {

std::shared_ptr<IPcmEncoder> CreateDefaultPcmEncoder() {
  if (Engine::Application::Platform() == Engine::RuntimePlatform::IPhonePlayer)
    return std::make_shared<BasicPcmEncoder>();
  return std::make_shared<NativePcmEncoder>(Engine::Application::TemporaryCachePath());
}

struct SpeechRecognizer::State : std::enable_shared_from_this<State> {
  IMicrophoneStreamer* microphoneStreamer = nullptr;
  // Set when the streamer is an engine object, so that a destroyed one is not called.
  Engine::Ref<Engine::Object> streamerObject;
  bool streamerIsObject = false;
  std::shared_ptr<IPcmEncoder> pcmEncoder;
  std::shared_ptr<IEventStreamClient> eventStreamClient;

  std::atomic<int> channelCount{0};
  std::atomic<int> sampleRate{0};
  // Written by the main thread and the client's threads, read by the encoder thread.
  std::atomic<bool> isExecuting{false};
  std::atomic<bool> isDisposed{false};
  // Counts the starts: an ended session's microphone end is skipped once the next one has begun.
  std::atomic<uint64_t> session{0};
  // The streamer streams for a session and has not been ended since (main thread only).
  bool streaming = false;

  void EndStreamer() {
    streaming = false;
    if (StreamerAlive()) microphoneStreamer->End();
  }

  EventHandlers<const SpeechRecognitionResult&> resultReceived;
  EventHandlers<> completed;
  EventHandlers<std::exception_ptr> exceptionThrown;

  // The encoder thread and what End asks of it.
  std::mutex loopMutex;
  std::thread encoderThread;
  bool loopRunning = false;
  bool endRequested = false;
  std::shared_ptr<PcmChunkQueue> chunkQueue;

  // The world this recognizer was made in (its owner, the streamer and the handlers belong to it).
  const unsigned world = Engine::PerWorldSlot::Generation();
  // Its world has ended (the scheduler then runs work where it is reported, on the socket's
  // thread): what the service reports now has no one to tell.
  bool Gone() const { return world != Engine::PerWorldSlot::Generation(); }

  bool StreamerAlive() const { return microphoneStreamer && (!streamerIsObject || streamerObject); }

  void Raise(std::exception_ptr error) {
    auto self = shared_from_this();
    MainThreadScheduler::Schedule([self, error] {
      if (!self->Gone()) self->exceptionThrown.Invoke(error);
    });
  }

  // The service side ended the session (normally or not).
  void SessionEnded(std::exception_ptr error) {
    uint64_t ended;
    {
      std::lock_guard lock(loopMutex);
      if (chunkQueue) chunkQueue->Clear();
      ended = session;  // before the flag falls: a start can follow at once
      isExecuting = false;
    }
    auto self = shared_from_this();
    MainThreadScheduler::Schedule([self, error, ended] {
      if (self->Gone()) return;
      if (self->session == ended) {
        try {
          self->EndStreamer();
        } catch (const std::exception& e) {
          Engine::Log::Exception(e, "SpeechRecognizer");
        }
      }
      if (error)
        self->exceptionThrown.Invoke(error);
      else
        self->completed.Invoke();
    });
  }

  void EncoderLoop(std::shared_ptr<PcmChunkQueue> queue, std::string streamerText, int channels, int rate,
                   uint64_t mine);
  void JoinEncoder() {
    if (encoderThread.joinable()) {
      if (encoderThread.get_id() == std::this_thread::get_id())
        encoderThread.detach();
      else
        encoderThread.join();
    }
  }
  // The encoder thread may hold the last reference: the state then goes on that thread.
  ~State() { JoinEncoder(); }
};

// Runs until its own session ends. A session that ended on this thread can be followed by a start
// before the loop looks again, so the flag alone does not tell: the session count does.
void SpeechRecognizer::State::EncoderLoop(std::shared_ptr<PcmChunkQueue> queue, std::string streamerText,
                                          int channels, int rate, uint64_t mine) {
  auto start = std::chrono::steady_clock::now();
  long long samples = 0, bytes = 0;
  try {
    if (!queue) throw Engine::Exception(Engine::Format("{0}.{1} is null.", streamerText, "PcmChunkQueue"));
    for (;;) {
      if (session != mine) break;
      auto chunk = queue->TryDequeue();
      if (chunk) {
        samples += static_cast<long long>(chunk->size());
        auto encoded = pcmEncoder->Encode(*chunk, channels, rate);
        bytes += static_cast<long long>(encoded.size());
        if (!encoded.empty()) eventStreamClient->Send(std::move(encoded));
        continue;
      }
      bool end = false;
      {
        std::lock_guard lock(loopMutex);
        if (!isExecuting || session != mine) break;
        // Everything taken before End has gone out: now the end of the audio.
        end = std::exchange(endRequested, false);
      }
      if (end)
        eventStreamClient->End();
      else
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  } catch (...) {
    Raise(std::current_exception());
  }
  {
    std::lock_guard lock(loopMutex);
    loopRunning = false;
  }
  auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  float seconds = static_cast<float>(ms) / 1000.0f;
  // A loop that ended within a millisecond has no rate to speak of.
  float perSecond = seconds > 0 ? static_cast<float>(samples) / seconds : 0.0f;
  float bytesPerSecond = seconds > 0 ? static_cast<float>(bytes) / seconds : 0.0f;
  Utils::Logging::LogInfo("Average pcm samples per second: {0:0}", perSecond);
  Utils::Logging::LogInfo("Average bytes sent per second: {0:0}", bytesPerSecond);
}

namespace {

// Without a configured socket (an offline edition) the child still records and hears the
// recording; there is nobody to recognise it, so the session ends without a result.
std::shared_ptr<IEventStreamClient> DefaultEventStreamClient() {
  std::string address = SpeechServiceSettings::Current().speechSocketUrl;
  if (address.empty()) return std::make_shared<StubEventStreamClient>();
  return std::make_shared<EventStreamClient>(std::move(address));
}

}  // namespace

SpeechRecognizer::SpeechRecognizer(IMicrophoneStreamer* microphoneStreamer,
                                   std::shared_ptr<IPcmEncoder> pcmEncoder,
                                   std::shared_ptr<IEventStreamClient> eventStreamClient)
    : state_(std::make_shared<State>()) {
  auto& s = *state_;
  s.microphoneStreamer =
      microphoneStreamer ? microphoneStreamer : EngineMicrophoneStreamer::Create(nullptr, 0.2f);
  if (auto* object = dynamic_cast<Engine::Object*>(s.microphoneStreamer)) {
    s.streamerObject = object;
    s.streamerIsObject = true;
  }
  s.pcmEncoder = pcmEncoder ? std::move(pcmEncoder) : CreateDefaultPcmEncoder();
  s.eventStreamClient = eventStreamClient ? std::move(eventStreamClient) : DefaultEventStreamClient();
  std::weak_ptr<State> weak = state_;
  s.eventStreamClient->AddResultReceived([weak](const SpeechRecognitionResult& result) {
    if (auto self = weak.lock())
      MainThreadScheduler::Schedule([self, result] { self->resultReceived.Invoke(result); });
  });
  s.eventStreamClient->AddCompleted([weak] {
    if (auto self = weak.lock()) self->SessionEnded(nullptr);
  });
  s.eventStreamClient->AddExceptionThrown([weak](std::exception_ptr error) {
    if (auto self = weak.lock()) self->SessionEnded(error);
  });
}

SpeechRecognizer::~SpeechRecognizer() {
  state_->isExecuting = false;
  state_->JoinEncoder();
}

HandlerId SpeechRecognizer::AddResultReceived(std::function<void(const SpeechRecognitionResult&)> handler) {
  return state_->resultReceived.Add(std::move(handler));
}
bool SpeechRecognizer::RemoveResultReceived(HandlerId id) { return state_->resultReceived.Remove(id); }
HandlerId SpeechRecognizer::AddCompleted(std::function<void()> handler) {
  return state_->completed.Add(std::move(handler));
}
bool SpeechRecognizer::RemoveCompleted(HandlerId id) { return state_->completed.Remove(id); }
HandlerId SpeechRecognizer::AddExceptionThrown(std::function<void(std::exception_ptr)> handler) {
  return state_->exceptionThrown.Add(std::move(handler));
}
bool SpeechRecognizer::RemoveExceptionThrown(HandlerId id) { return state_->exceptionThrown.Remove(id); }

bool SpeechRecognizer::IsExecuting() const { return state_->isExecuting; }
bool SpeechRecognizer::IsDisposed() const { return state_->isDisposed; }

namespace {

// Steps 4 to 8 of a start, resumed on the caller's context after the connect.
Engine::Task<void> RunStart(std::shared_ptr<SpeechRecognizer::State> s, std::string targetTranscript,
                            int sampleRate, std::shared_ptr<Engine::SynchronizationContext> context) {
  const uint64_t mine = s->session;
  try {
    auto connect = s->eventStreamClient->StartAsync();
    if (context) {
      auto onContext = connect.Via(*context);
      co_await onContext;
    } else {
      co_await connect;
    }
    s->eventStreamClient->Send(EndUserSpec(targetTranscript, sampleRate));
    if (!s->StreamerAlive()) throw Engine::InvalidOperationException("The microphone streamer is gone.");
    // The last session ended on the service's side and its end has not reached the streamer yet:
    // end it here, in order, so that this session's stream starts afresh.
    if (s->streaming) s->EndStreamer();
    auto clip = s->microphoneStreamer->StartStreaming(sampleRate);
    s->streaming = true;
    if (!clip) throw Engine::InvalidOperationException("The microphone gave no recording clip.");
    int channels = clip->Channels();
    s->channelCount = channels;
    s->sampleRate = sampleRate;
    auto queue = s->microphoneStreamer->GetPcmChunkQueue();
    // Taken here: the loop's thread must not touch the streamer.
    std::string streamerText = queue ? std::string() : s->microphoneStreamer->ToString();
    s->JoinEncoder();
    {
      std::lock_guard lock(s->loopMutex);
      s->chunkQueue = queue;
      s->loopRunning = true;
      s->endRequested = false;
    }
    s->encoderThread = std::thread([s, queue, streamerText, channels, sampleRate, mine] {
      s->EncoderLoop(queue, streamerText, channels, sampleRate, mine);
    });
  } catch (...) {
    s->isExecuting = false;
    throw;
  }
}

}  // namespace

Engine::Task<void> SpeechRecognizer::StartAsync(const std::string& targetTranscript, int sampleRate) {
  if (sampleRate < 8000 || sampleRate > 48000)
    return Engine::Task<>::FromException(std::make_exception_ptr(Engine::ArgumentOutOfRangeException(
        "sampleRate", std::to_string(sampleRate), "Sample rate must be between 8000 and 48000.")));
  if (state_->isExecuting.exchange(true)) return Engine::Task<>::CompletedTask();
  ++state_->session;
  return RunStart(state_, targetTranscript, sampleRate, Engine::SynchronizationContext::Current());
}

void SpeechRecognizer::End() {
  auto& s = *state_;
  s.EndStreamer();
  {
    std::lock_guard lock(s.loopMutex);
    if (s.loopRunning && s.isExecuting) {
      s.endRequested = true;
      return;
    }
  }
  s.eventStreamClient->End();
}

void SpeechRecognizer::Dispose() {
  if (state_->isDisposed.exchange(true)) return;
  End();
}

}  // namespace VeskSpeechModule::SpeechRecognition
