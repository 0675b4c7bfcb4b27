/*
 * Runs a SpeechRecognizer through whole sessions in a test world whose frames are stepped by hand,
 * with the socket, microphone and encoder replaced as each case needs. Watch turns the
 * recognizer's events into strings in one ordered list, while StepUntil steps frames and gives the
 * network and encoder threads real time to work. The tests then compare that list, the calls the
 * fake streamer saw and what the socket peer recorded. Events arrive on the main thread, so an
 * expectation about them has to come after a step.
 */
#include "speech/recognition/SpeechRecognizer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/assets/AudioCodec.h"
#include "platform/audio/Microphone.h"
#include "platform/device/Files.h"
#include "platform/scene/WorldTest.h"
#include "services/servers/SpeechSocketPeer.h"
#include "speech/recognition/BasicPcmEncoder.h"
#include "speech/recognition/EngineMicrophone.h"
#include "speech/recognition/EventStreamClient.h"
#include "speech/recognition/MainThreadScheduler.h"
#include "speech/recognition/Microphone.h"
#include "speech/recognition/MicrophoneStream.h"
#include "speech/recognition/NativePcmEncoder.h"
#include "speech/recognition/StubEventStreamClient.h"
#include "tests/peers/RefusedPort.h"
#include "tests/peers/TempFolder.h"

namespace VeskSpeechModule::SpeechRecognition {
namespace {

using Answer = Peers::SpeechSocketPeer::Answer;

// A mono clip of `channels` channels that reads as silence.
struct FakeClip : IMicClip {
  int channels = 1;
  int Channels() const override { return channels; }
  int SampleRate() const override { return 16000; }
  bool GetData(std::span<float>, int) const override { return true; }
};

// A streamer the test feeds by hand.
struct FakeStreamer : IMicrophoneStreamer {
  // One queue lives as long as the streamer, so a chunk left over from one session is still in it
  // when the next begins, unless the recognizer removes it.
  std::shared_ptr<PcmChunkQueue> queue = std::make_shared<PcmChunkQueue>();
  std::shared_ptr<IMicClip> clip = std::make_shared<FakeClip>();
  // The counters tell how often the microphone was started and stopped; calls, below, also keeps
  // the order, which the test of two overlapping sessions needs.
  int starts = 0, ends = 0;
  std::shared_ptr<PcmChunkQueue> GetPcmChunkQueue() const override { return queue; }
  // At 16000 Hz a segment of 0.1 s is 1600 samples, the size of the chunks that several tests
  // enqueue.
  float AudioSegmentDuration() const override { return 0.1f; }
  void SetAudioSegmentDuration(float) override {}
  void Init(std::shared_ptr<IMicrophoneStream>, float) override {}
  std::vector<std::string> calls;
  std::shared_ptr<IMicClip> StartStreaming(int) override {
    ++starts;
    calls.push_back("start");
    return clip;
  }
  void End() override {
    ++ends;
    calls.push_back("end");
  }
};

// Fails every chunk.
struct BrokenEncoder : IPcmEncoder {
  std::vector<uint8_t> Encode(std::span<const float>, int, int) override {
    throw Engine::Exception("VorbisPlugin error: 5");
  }
};

class SpeechRecognizerTest : public Engine::TestWorld {
 protected:
  SpeechRecognizerTest() { MainThreadScheduler::Init(); }

  // The handlers capture the fixture, which outlives a recognizer local to the test body. All
  // watched recognizers and sessions of a test write to the same events list, so a test that waits
  // for a second "completed" has to clear the list or count the entries.
  void Watch(SpeechRecognizer& recognizer) {
    recognizer.AddResultReceived([this](const SpeechRecognitionResult& r) {
      EXPECT_TRUE(Engine::Runtime::IsMainThread());
      events.push_back((r.isPartial ? "partial:" : "final:") + r.transcript);
      lastScore = r.score;
    });
    recognizer.AddCompleted([this] {
      EXPECT_TRUE(Engine::Runtime::IsMainThread());
      events.push_back("completed");
    });
    recognizer.AddExceptionThrown([this](std::exception_ptr e) {
      EXPECT_TRUE(Engine::Runtime::IsMainThread());
      try {
        std::rethrow_exception(e);
      } catch (const std::exception& x) {
        events.push_back(std::string("error:") + x.what());
      }
    });
  }
  // Steps frames (with real time for the network) until `done` or 30 s of real time.
  template <class F>
  bool StepUntil(F done, float dt = 0.1f) {
    // The loop gives up after 30000 rounds of at least 1 ms each. A dt of 0 still runs frames, and
    // with them the main-thread work, but adds no game time, so a test can wait without asking for
    // more recorded audio.
    for (int i = 0; i < 30000 && !done(); ++i) {
      Step(dt);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  bool Has(const std::string& event) const {
    return std::find(events.begin(), events.end(), event) != events.end();
  }

  std::vector<std::string> events;
  float lastScore = -1;
  Peers::TempFolder temp;
};

TEST_F(SpeechRecognizerTest, AWavThroughTheMicrophoneIsStreamedAndScored) {
  // The child's voice: a WAV file played into the microphone stand-in.
  std::vector<float> voice(16000 * 2);
  // Two seconds of a 220 Hz tone at amplitude 0.4, swelling and fading between silence and full
  // level about every 0.31 s (2 * pi * 800 is about 5027 samples at 16000 Hz).
  for (size_t i = 0; i < voice.size(); ++i)
    voice[i] = 0.4f * std::sin(2 * 3.14159265f * 220 * static_cast<float>(i) / 16000) *
               (0.5f + 0.5f * std::sin(static_cast<float>(i) / 800));
  std::string wav = temp / "voice.wav";
  Engine::Files::WriteAllBytes(wav, Engine::AudioCodec::EncodeWav(voice, 1, 16000));
  Engine::Microphone::SetDevices(
      {Engine::MicrophoneDevice{"mic", 16000, 48000, Engine::ClipCaptureSource::FromFile(wav)}});

  Peers::SpeechSocketPeer peer;
  auto mic = std::make_shared<Common::VoiceRecorder::Microphone>(std::nullopt, false, 5);
  auto* streamer = EngineMicrophoneStreamer::Create(mic, 0.2f);
  streamer->Init(std::make_shared<MicrophoneStream>(mic), 0.2f);
  SpeechRecognizer recognizer(streamer, std::make_shared<NativePcmEncoder>(temp / "cache"),
                              std::make_shared<EventStreamClient>(peer.Url()));
  Watch(recognizer);

  auto started = recognizer.StartAsync("the cat sat on the mat", 16000);
  ASSERT_TRUE(StepUntil([&] { return started.IsCompleted(); }));
  started.Wait();
  EXPECT_TRUE(recognizer.IsExecuting());
  StepFrames(10);  // one second: five chunks of 0.2 s
  // Zero time steps from here on: the recording has to stay at one second for the exact chunk
  // count checked below, while the events still need frames to arrive.
  ASSERT_TRUE(StepUntil([&] { return events.size() >= 5; }, 0.0f));
  recognizer.End();
  ASSERT_TRUE(StepUntil([&] { return Has("completed"); }, 0.0f));
  EXPECT_FALSE(recognizer.IsExecuting());

  EXPECT_EQ(events.front(), "partial:the");
  EXPECT_EQ(events[events.size() - 2], "final:the cat sat on the mat");
  EXPECT_EQ(lastScore, Peers::SpeechSocketPeer::kFinalScore);
  auto sessions = peer.Sessions();
  ASSERT_EQ(sessions.size(), 1u);
  EXPECT_EQ(sessions[0].targetTranscript, "the cat sat on the mat");
  // 0.2 s at 16000 Hz is 3200 frames, and one second holds five such chunks.
  EXPECT_EQ(sessions[0].chunkFrames, std::vector<long>(5, 3200));
  EXPECT_TRUE(sessions[0].ended);
  // The streamed message is evaluated only when the expectation fails, so violations[0] is not
  // read from an empty list.
  EXPECT_TRUE(sessions[0].violations.empty()) << sessions[0].violations[0];
  // The encoder was given this folder to work in; a finished session has to leave no file behind.
  EXPECT_EQ(Engine::Files::GetFiles(temp / "cache").size(), 0u);
}

TEST_F(SpeechRecognizerTest, SampleRatesOutsideTheRangeFailAtOnce) {
  FakeStreamer streamer;
  SpeechRecognizer recognizer(&streamer, std::make_shared<BasicPcmEncoder>(),
                              std::make_shared<StubEventStreamClient>());
  Watch(recognizer);
  // 7999 and 48001 sit one step outside the limits. The task must already be faulted when
  // StartAsync returns, so no frame is stepped before the check.
  for (int rate : {7999, 48001, 0}) {
    auto task = recognizer.StartAsync("a", rate);
    ASSERT_TRUE(task.IsFaulted()) << rate;
    try {
      // Wait rethrows the stored exception. The assertion above makes sure there is one, so the
      // checks in the catch block are not skipped silently.
      task.Wait();
    } catch (const Engine::ArgumentOutOfRangeException& e) {
      EXPECT_EQ(e.ParamName(), "sampleRate");
      EXPECT_NE(std::string(e.what()).find("Sample rate must be between 8000 and 48000."), std::string::npos);
    }
    EXPECT_FALSE(recognizer.IsExecuting());
  }
  for (int rate : {8000, 48000}) {
    auto task = recognizer.StartAsync("a", rate);
    StepUntil([&] { return task.IsCompleted(); });
    EXPECT_TRUE(task.IsCompletedSuccessfully()) << rate;
    recognizer.End();
    ASSERT_TRUE(StepUntil([&] { return !recognizer.IsExecuting() && Has("completed"); }));
    // Without this the "completed" of the 8000 session would satisfy the wait of the 48000 one.
    events.clear();
  }
}

TEST_F(SpeechRecognizerTest, ASecondStartWhileRunningDoesNothing) {
  Peers::SpeechSocketPeer peer;
  FakeStreamer streamer;
  SpeechRecognizer recognizer(&streamer, std::make_shared<NativePcmEncoder>(temp.Path()),
                              std::make_shared<EventStreamClient>(peer.Url()));
  Watch(recognizer);
  auto first = recognizer.StartAsync("first", 16000);
  auto second = recognizer.StartAsync("second", 16000);
  // Checked before any frame is stepped: the second call may not wait for the first one's
  // connection.
  EXPECT_TRUE(second.IsCompletedSuccessfully());
  ASSERT_TRUE(StepUntil([&] { return first.IsCompleted(); }));
  streamer.queue->Enqueue(std::vector<float>(1600, 0.25f));
  // End follows the enqueue with no step between, so the encoder thread may not have picked the
  // chunk up yet; it still has to be sent.
  recognizer.End();
  ASSERT_TRUE(StepUntil([&] { return Has("completed"); }, 0.0f));
  auto sessions = peer.Sessions();
  ASSERT_EQ(sessions.size(), 1u);
  EXPECT_EQ(sessions[0].targetTranscript, "first");
  // The chunk taken before End went out before the end of the audio.
  EXPECT_EQ(sessions[0].chunkFrames, std::vector<long>{1600});
  EXPECT_TRUE(sessions[0].violations.empty()) << sessions[0].violations[0];
  EXPECT_EQ(streamer.starts, 1);
}

TEST_F(SpeechRecognizerTest, HowTheServiceEndsIsWhatTheOwnerSees) {
  struct Case {
    Answer answer;
    std::vector<std::string> events;
  };
  // CloseAtOnce ends the session from the service's side, without a call of End. ErrorThenScores
  // shows that a service error does not end the session: the transcripts and "completed" still
  // come after it.
  for (const auto& [answer, expected] :
       {Case{Answer::CloseAtOnce, {"completed"}},
        Case{Answer::ErrorThenScores, {"error:Rate exceeded", "partial:go", "final:go", "completed"}}}) {
    events.clear();
    Peers::SpeechSocketPeer peer(answer);
    FakeStreamer streamer;
    SpeechRecognizer recognizer(&streamer, std::make_shared<NativePcmEncoder>(temp.Path()),
                                std::make_shared<EventStreamClient>(peer.Url()));
    Watch(recognizer);
    auto started = recognizer.StartAsync("go", 16000);
    ASSERT_TRUE(StepUntil([&] { return started.IsCompleted(); }));
    if (answer == Answer::ErrorThenScores) {
      streamer.queue->Enqueue(std::vector<float>(1600, 0.25f));
      // Two events, the error and the partial, must be in before End is called, which fixes the
      // order compared below.
      ASSERT_TRUE(StepUntil([&] { return events.size() >= 2; }, 0.0f));
      recognizer.End();
    }
    ASSERT_TRUE(StepUntil([&] { return Has("completed"); }, 0.0f));
    EXPECT_EQ(events, expected);
    EXPECT_FALSE(recognizer.IsExecuting());
    // The microphone was stopped by the recognizer's clean-up.
    EXPECT_GE(streamer.ends, 1);
  }
}

TEST_F(SpeechRecognizerTest, SessionsRunOneAfterAnotherAndLeftoverChunksAreDropped) {
  Peers::SpeechSocketPeer peer(Answer::CloseAtOnce);
  FakeStreamer streamer;
  SpeechRecognizer recognizer(&streamer, std::make_shared<NativePcmEncoder>(temp.Path()),
                              std::make_shared<EventStreamClient>(peer.Url()));
  Watch(recognizer);
  for (std::string target : {"one", "two"}) {
    events.clear();
    auto started = recognizer.StartAsync(target, 16000);
    ASSERT_TRUE(StepUntil([&] { return started.IsCompleted(); }));
    started.Wait();
    ASSERT_TRUE(StepUntil([&] { return Has("completed"); }, 0.0f));
    // Queued after "completed", so the chunk belongs to no running session and is waiting in the
    // queue when "two" starts.
    streamer.queue->Enqueue(std::vector<float>(1600, 0.1f));
  }
  auto sessions = peer.Sessions(2);
  ASSERT_EQ(sessions.size(), 2u);
  EXPECT_EQ(sessions[1].targetTranscript, "two");
  for (auto& s : sessions) EXPECT_TRUE(s.violations.empty()) << s.violations[0];
}

TEST_F(SpeechRecognizerTest, AnEncodingFailureIsReportedOnceAndEndStillEndsTheSession) {
  auto stub = std::make_shared<StubEventStreamClient>();
  FakeStreamer streamer;
  SpeechRecognizer recognizer(&streamer, std::make_shared<BrokenEncoder>(), stub);
  Watch(recognizer);
  auto started = recognizer.StartAsync("a", 16000);
  ASSERT_TRUE(StepUntil([&] { return started.IsCompleted(); }));
  streamer.queue->Enqueue(std::vector<float>(160, 0.1f));
  streamer.queue->Enqueue(std::vector<float>(160, 0.1f));
  ASSERT_TRUE(StepUntil([&] { return !events.empty(); }, 0.0f));
  // Five more frames give a second report, for the second chunk, time to show up before the list
  // is compared.
  StepFrames(5);
  EXPECT_EQ(events, std::vector<std::string>{"error:VorbisPlugin error: 5"});
  // An encoder error alone leaves the session running; the owner has to call End, and "completed"
  // follows from there.
  EXPECT_TRUE(recognizer.IsExecuting());
  recognizer.End();
  ASSERT_TRUE(StepUntil([&] { return Has("completed"); }, 0.0f));
  EXPECT_FALSE(recognizer.IsExecuting());
}

// A client that ends the session at once, as the stub does, but returns from End only when the
// test lets it: the encoder thread that called End is held there.
struct HeldEndClient final : IEventStreamClient {
  StubEventStreamClient stub;
  std::mutex mutex;
  std::condition_variable changed;
  // Works like a gate that shuts itself: one Release lets one End through. A Release that comes
  // before End has begun to wait stays set and is not lost, but two in a row count as one.
  bool released = false;
  HandlerId AddResultReceived(std::function<void(const SpeechRecognitionResult&)> h) override {
    return stub.AddResultReceived(std::move(h));
  }
  bool RemoveResultReceived(HandlerId id) override { return stub.RemoveResultReceived(id); }
  HandlerId AddCompleted(std::function<void()> h) override { return stub.AddCompleted(std::move(h)); }
  bool RemoveCompleted(HandlerId id) override { return stub.RemoveCompleted(id); }
  HandlerId AddExceptionThrown(std::function<void(std::exception_ptr)> h) override {
    return stub.AddExceptionThrown(std::move(h));
  }
  bool RemoveExceptionThrown(HandlerId id) override { return stub.RemoveExceptionThrown(id); }
  Engine::Task<void> StartAsync() override { return stub.StartAsync(); }
  void Send(const EndUserSpec& endUser) override { stub.Send(endUser); }
  void Send(std::vector<std::uint8_t> bytes) override { stub.Send(std::move(bytes)); }
  void End() override {
    // Completed is raised first and outside the lock, so the session has already ended for the
    // recognizer while the calling thread is still held below.
    stub.End();
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return released; });
    released = false;
  }
  void Release() {
    std::lock_guard lock(mutex);
    released = true;
    changed.notify_all();
  }
};

// The service ends a session on its own thread; the end reaches the microphone on the main thread
// later. A session started in between keeps its microphone streaming, and the ended session's
// encoder thread stops even though the next session is running when it looks again.
TEST_F(SpeechRecognizerTest, TheEndOfASessionLeavesTheNextSessionsMicrophoneStreaming) {
  auto client = std::make_shared<HeldEndClient>();
  FakeStreamer streamer;
  SpeechRecognizer recognizer(&streamer, std::make_shared<BasicPcmEncoder>(), client);
  Watch(recognizer);
  auto first = recognizer.StartAsync("one", 16000);
  ASSERT_TRUE(StepUntil([&] { return first.IsCompleted(); }));
  // The client ends the session from the encoder thread; nothing has run on the main thread yet.
  recognizer.End();
  // Plain sleeping instead of StepUntil keeps the main thread's queued work from running, so the
  // change of IsExecuting seen here was made on the encoder thread.
  for (int i = 0; i < 5000 && recognizer.IsExecuting(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_FALSE(recognizer.IsExecuting());
  // Started while the first session's "completed" is still waiting for a frame, which is the
  // overlap under test.
  auto second = recognizer.StartAsync("two", 16000);
  // Only now does the first session's encoder thread go on.
  client->Release();
  ASSERT_TRUE(StepUntil([&] { return second.IsCompleted() && Has("completed"); }, 0.0f));
  StepFrames(3);
  // The one "end" comes from the End call above. A late clean-up of the first session that stopped
  // the microphone again would add a fourth entry.
  EXPECT_EQ(streamer.calls, (std::vector<std::string>{"start", "end", "start"}));
  EXPECT_TRUE(recognizer.IsExecuting());
  EXPECT_EQ(std::count(events.begin(), events.end(), "completed"), 1);
  // The second session's loop still answers End.
  recognizer.End();
  // Opens the gate for the second session's End; otherwise its encoder thread would stay blocked
  // in the client. It does not matter which of the two gets there first, as the flag is kept.
  client->Release();
  ASSERT_TRUE(StepUntil([&] { return std::count(events.begin(), events.end(), "completed") == 2; }, 0.0f));
}

TEST_F(SpeechRecognizerTest, FailedStartsEndTheSessionWithoutAnEvent) {
  // No microphone: the clip has no channel count.
  {
    FakeStreamer streamer;
    streamer.clip = std::make_shared<EngineMicClip>(nullptr);
    SpeechRecognizer recognizer(&streamer, std::make_shared<BasicPcmEncoder>(),
                                std::make_shared<StubEventStreamClient>());
    Watch(recognizer);
    auto started = recognizer.StartAsync("a", 16000);
    StepUntil([&] { return started.IsCompleted(); });
    EXPECT_THROW(started.Wait(), Engine::InvalidOperationException);
    EXPECT_FALSE(recognizer.IsExecuting());
  }
  // Nothing listens.
  {
    Peers::RefusedPort refused;
    std::string url = refused.Url("/");
    FakeStreamer streamer;
    SpeechRecognizer recognizer(&streamer, std::make_shared<BasicPcmEncoder>(),
                                std::make_shared<EventStreamClient>("ws" + url.substr(4)));
    Watch(recognizer);
    auto started = recognizer.StartAsync("a", 16000);
    StepUntil([&] { return started.IsCompleted(); });
    EXPECT_THROW(started.Wait(), Engine::IOException);
    EXPECT_FALSE(recognizer.IsExecuting());
    // The connection comes before the microphone: when it fails, the microphone must not have been
    // started.
    EXPECT_EQ(streamer.starts, 0);
  }
  // Both failures reach the caller through the task alone, with neither "completed" nor an error
  // event.
  EXPECT_TRUE(events.empty());
}

TEST_F(SpeechRecognizerTest, EndBeforeAnyStartAndDisposeTwice) {
  FakeStreamer streamer;
  SpeechRecognizer recognizer(&streamer, std::make_shared<BasicPcmEncoder>(),
                              std::make_shared<EventStreamClient>("ws://127.0.0.1:9/"));
  try {
    recognizer.End();
    FAIL() << "no error";
  } catch (const Engine::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "webSocket is null. Make sure to call StartAsync first.");
  }
  // The microphone is stopped even though the client's error leaves End by exception, so a failed
  // End still counts one stop.
  EXPECT_EQ(streamer.ends, 1);

  // Dispose before any start fails as End does, once: the second does nothing.
  SpeechRecognizer neverStarted(&streamer, std::make_shared<BasicPcmEncoder>(),
                                std::make_shared<EventStreamClient>("ws://127.0.0.1:9/"));
  try {
    neverStarted.Dispose();
    FAIL() << "no error";
  } catch (const Engine::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "webSocket is null. Make sure to call StartAsync first.");
  }
  // The disposed mark holds even though Dispose threw, which is why the next call does nothing
  // instead of throwing again.
  EXPECT_TRUE(neverStarted.IsDisposed());
  EXPECT_NO_THROW(neverStarted.Dispose());
  EXPECT_EQ(streamer.ends, 2);

  auto stub = std::make_shared<StubEventStreamClient>();
  SpeechRecognizer disposed(&streamer, std::make_shared<BasicPcmEncoder>(), stub);
  Watch(disposed);
  disposed.Dispose();
  disposed.Dispose();
  Step();
  EXPECT_TRUE(disposed.IsDisposed());
  // The stub raises Completed even without a start, so a single entry shows that the second
  // Dispose did not end the session again.
  EXPECT_EQ(events, std::vector<std::string>{"completed"});
}

// A streamer without a chunk queue: the encoder loop's error names the streamer by its text form.
TEST_F(SpeechRecognizerTest, AStreamerWithoutAChunkQueueIsNamedInTheError) {
  struct QueuelessStreamer : FakeStreamer {
    std::shared_ptr<PcmChunkQueue> GetPcmChunkQueue() const override { return nullptr; }
    std::string ToString() const override { return "QueuelessStreamer"; }
  } streamer;
  SpeechRecognizer recognizer(&streamer, std::make_shared<BasicPcmEncoder>(),
                              std::make_shared<StubEventStreamClient>());
  std::vector<std::string> errors;
  recognizer.AddExceptionThrown([&](std::exception_ptr e) {
    try {
      std::rethrow_exception(e);
    } catch (const std::exception& x) {
      errors.push_back(x.what());
    }
  });
  auto started = recognizer.StartAsync("cat", 16000);
  for (int i = 0; i < 2000 && errors.empty(); ++i) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(errors, std::vector<std::string>{"QueuelessStreamer.PcmChunkQueue is null."});
  recognizer.End();
  Step();

  // The engine's streamer shows itself by its object's name and type.
  auto* engine = EngineMicrophoneStreamer::Create(nullptr, 0.2f);
  EXPECT_EQ(engine->ToString(),
            "__MICROPHONE_STREAMER__ (VeskSpeechModule::SpeechRecognition::EngineMicrophoneStreamer)");
}

// An edition without a speech socket records as usual; the session ends without a result.
TEST_F(SpeechRecognizerTest, WithoutAConfiguredSocketTheMicrophoneRecordsAndNothingIsRecognised) {
  FakeStreamer streamer;
  // The client argument is left out, so the recognizer builds its default one; the test relies on
  // no socket address being configured.
  SpeechRecognizer recognizer(&streamer, std::make_shared<BasicPcmEncoder>());
  Watch(recognizer);
  auto started = recognizer.StartAsync("a", 16000);
  ASSERT_TRUE(StepUntil([&] { return started.IsCompleted(); }));
  EXPECT_TRUE(started.IsCompletedSuccessfully());
  EXPECT_EQ(streamer.starts, 1);
  streamer.queue->Enqueue(std::vector<float>(1600, 0.25f));
  recognizer.End();
  ASSERT_TRUE(StepUntil([&] { return Has("completed"); }, 0.0f));
  EXPECT_EQ(events, std::vector<std::string>{"completed"});
  EXPECT_FALSE(recognizer.IsExecuting());
}

}  // namespace
}  // namespace VeskSpeechModule::SpeechRecognition
