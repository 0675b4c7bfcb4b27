/*
 * Runs EventStreamClient against local peers that play the service, covering normal sessions,
 * error answers, broken links and restarts. A Recorder turns the events into strings, and most
 * tests wait for "completed" or "error:" and then compare the whole list, which checks order as
 * well as content. The order of calls matters: the recorder is attached before StartAsync, and the
 * spec is sent before the audio. The stub client and error type parsing are checked without a
 * peer.
 */
#include "speech/recognition/EventStreamClient.h"

#include <gtest/gtest.h>

#include <cmath>
#include <condition_variable>
#include <future>

#include "core/json/Json.h"
#include "services/servers/SpeechSocketPeer.h"
#include "services/servers/WebSocketPeer.h"
#include "speech/recognition/AmazonTranscribeException.h"
#include "speech/recognition/NativePcmEncoder.h"
#include "speech/recognition/StubEventStreamClient.h"
#include "tests/peers/RefusedPort.h"
#include "tests/peers/TempFolder.h"

namespace VeskSpeechModule::SpeechRecognition {
namespace {

using Answer = Peers::SpeechSocketPeer::Answer;

// Everything a client raised, in order, as text: "result:<transcript>:<partial>", "error:<what>",
// "completed".
struct Recorder {
  // Must be attached before StartAsync, or early events could be missed. The handlers capture
  // `this`, so a Recorder has to stay where it was built.
  explicit Recorder(IEventStreamClient& client) {
    client.AddResultReceived([this](const SpeechRecognitionResult& r) {
      Push("result:" + r.transcript + (r.isPartial ? ":partial" : ":final"), nullptr);
    });
    client.AddExceptionThrown([this](std::exception_ptr e) {
      std::string what;
      // An exception_ptr gives no access to its content, so it is rethrown to read the message.
      try {
        std::rethrow_exception(e);
      } catch (const std::exception& x) {
        what = x.what();
      }
      Push("error:" + what, e);
    });
    client.AddCompleted([this] { Push("completed", nullptr); });
  }
  // Called on the client's threads while the test thread reads, hence the lock. The pointer is
  // kept too, so that a test can inspect the exception's type.
  void Push(std::string event, std::exception_ptr error) {
    std::lock_guard lock(mutex);
    events.push_back(std::move(event));
    if (error) errors.push_back(error);
    changed.notify_all();
  }
  // Waits until an event starting with `prefix` arrived; all events so far.
  std::vector<std::string> WaitFor(const std::string& prefix) {
    std::unique_lock lock(mutex);
    // After 30 s without a match the events so far are returned, so a missing event shows up as a
    // failed comparison and not as a hang.
    changed.wait_for(lock, std::chrono::seconds(30), [&] {
      for (auto& e : events)
        if (e.starts_with(prefix)) return true;
      return false;
    });
    return events;
  }
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::string> events;
  std::vector<std::exception_ptr> errors;
};

// A quiet mono sine with a peak of 0.3. At 16000 Hz, 3200 frames are 0.2 s of audio.
std::vector<uint8_t> Chunk(NativePcmEncoder& encoder, int frames) {
  std::vector<float> samples(static_cast<size_t>(frames));
  for (int i = 0; i < frames; ++i) samples[i] = 0.3f * std::sin(static_cast<float>(i) * 0.05f);
  return encoder.Encode(samples, 1, 16000);
}

class EventStreamClientTest : public ::testing::Test {
 protected:
  // Declared before the encoder, which takes its path when built; members are destroyed in reverse
  // order, so the folder outlives the encoder.
  Peers::TempFolder temp;
  NativePcmEncoder encoder{temp.Path()};
};

TEST_F(EventStreamClientTest, ASessionStreamsChunksAndGetsPartialAndFinalResults) {
  Peers::SpeechSocketPeer peer;
  EventStreamClient client(peer.Url());
  Recorder recorder(client);
  client.StartAsync().Wait();
  client.Send(EndUserSpec("the cat sat", 16000));
  client.Send(Chunk(encoder, 3200));
  client.Send(Chunk(encoder, 3200));
  client.End();
  auto events = recorder.WaitFor("completed");
  // Comparing the full list also proves that nothing else was raised before "completed".
  EXPECT_EQ(events, (std::vector<std::string>{"result:the:partial", "result:the cat:partial",
                                              "result:the cat sat:final", "completed"}));
  auto sessions = peer.Sessions();
  ASSERT_EQ(sessions.size(), 1u);
  EXPECT_EQ(sessions[0].targetTranscript, "the cat sat");
  EXPECT_EQ(sessions[0].sampleRate, 16000);
  // Two entries of 3200 show that each Send arrived as a message of its own, neither merged nor
  // split.
  EXPECT_EQ(sessions[0].chunkFrames, (std::vector<long>{3200, 3200}));
  EXPECT_TRUE(sessions[0].ended);
  EXPECT_TRUE(sessions[0].violations.empty()) << sessions[0].violations[0];
}

TEST_F(EventStreamClientTest, TheFirstMessageIsTheReadableSpecJson) {
  // Pins the exact text sent: tab indentation, one member per line and escaped quotes.
  EXPECT_EQ(Utils::Json::Serialize(EndUserSpec("hi \"you\"", 8000), nullptr, false),
            "{\n\t\"targetTranscript\": \"hi \\\"you\\\"\",\n\t\"sampleRate\": 8000\n}");
}

TEST_F(EventStreamClientTest, AFragmentedAnswerLongerThanTheBufferIsJoined) {
  Peers::SpeechSocketPeer peer(Answer::Fragmented);
  EventStreamClient client(peer.Url());
  Recorder recorder(client);
  client.StartAsync().Wait();
  client.Send(EndUserSpec("one two", 16000));
  client.End();
  // A single result is expected: parsing a lone fragment as JSON would fail and raise an error
  // instead.
  EXPECT_EQ(recorder.WaitFor("completed"), (std::vector<std::string>{"result:one two:final", "completed"}));
}

TEST_F(EventStreamClientTest, AnErrorAnswerIsReportedAndTheSessionGoesOn) {
  Peers::SpeechSocketPeer peer(Answer::ErrorThenScores);
  EventStreamClient client(peer.Url());
  Recorder recorder(client);
  client.StartAsync().Wait();
  client.Send(EndUserSpec("go", 16000));
  client.Send(Chunk(encoder, 1600));
  client.End();
  auto events = recorder.WaitFor("completed");
  // The error comes first and results still follow, so an error answer must not abort the socket.
  EXPECT_EQ(events, (std::vector<std::string>{"error:Rate exceeded", "result:go:partial", "result:go:final",
                                              "completed"}));
  try {
    // Rethrown to check that the type name from the answer survived as an enum value, not just its
    // message.
    std::rethrow_exception(recorder.errors.at(0));
  } catch (const AmazonTranscribeException& e) {
    EXPECT_EQ(e.ErrorType(), AmazonTranscribeErrorType::ThrottlingException);
  }
}

TEST_F(EventStreamClientTest, AnswersAreResultsOrErrorsByTheirErrorMembers) {
  struct Case {
    std::string answer;
    std::string event;
  };
  // The second case has neither transcript nor isPartial and gives an empty, final result. The
  // third has an error type without a message, so nothing follows "error:".
  std::vector<Case> cases{
      {R"({"score": 0.5, "isPartial": true, "transcript": "a b"})", "result:a b:partial"},
      {R"({"score": 0.5})", "result::final"},
      {R"({"errorType": "BadRequestException"})", "error:"},
      {R"({"errorMessage": "only a message"})", "error:only a message"},
  };
  for (const auto& c : cases) {
    // The peer reads the spec before it answers, then closes normally, which is what raises
    // "completed" after each case's event.
    Peers::WebSocketPeer peer([&](Peers::WebSocketPeer::Connection& connection) {
      connection.Read();
      connection.Write(c.answer, true);
      connection.Close(1000, "");
    });
    EventStreamClient client(peer.Url());
    Recorder recorder(client);
    client.StartAsync().Wait();
    client.Send(EndUserSpec("x", 16000));
    EXPECT_EQ(recorder.WaitFor("completed"), (std::vector<std::string>{c.event, "completed"})) << c.answer;
  }
}

TEST_F(EventStreamClientTest, AnyCloseOfTheServiceIsAnsweredAsANormalClosure) {
  // Carries the client's close reply from the peer's handler to the test, which waits on the
  // future.
  std::promise<Peers::WebSocketPeer::Connection::Message> answer;
  Peers::WebSocketPeer peer([&](Peers::WebSocketPeer::Connection& connection) {
    connection.Read();
    answer.set_value(connection.Close(1001, "going away"));
  });
  EventStreamClient client(peer.Url());
  Recorder recorder(client);
  client.StartAsync().Wait();
  client.Send(EndUserSpec("x", 16000));
  EXPECT_EQ(recorder.WaitFor("completed"), (std::vector<std::string>{"completed"}));
  auto sent = answer.get_future().get();
  EXPECT_TRUE(sent.closed);
  // The service closed with 1001, yet the reply carries the 1000 set as closeAnswerStatus in
  // StartAsync.
  EXPECT_EQ(sent.closeCode, 1000);
  EXPECT_EQ(sent.closeReason, "");
}

TEST_F(EventStreamClientTest, ErrorTypesParseByExactName) {
  struct Case {
    std::optional<std::string> name;
    AmazonTranscribeErrorType type;
  };
  // The lower-case spelling gives Unknown, so matching is case-sensitive. Empty and absent names
  // take the path that skips parsing.
  for (const auto& [name, type] :
       {Case{"ThrottlingException", AmazonTranscribeErrorType::ThrottlingException},
        Case{"ValidationError", AmazonTranscribeErrorType::ValidationError},
        Case{"throttlingexception", AmazonTranscribeErrorType::Unknown},
        Case{"NoSuchError", AmazonTranscribeErrorType::Unknown}, Case{"", AmazonTranscribeErrorType::Unknown},
        Case{std::nullopt, AmazonTranscribeErrorType::Unknown}}) {
    AmazonTranscribeException e(name, "m");
    EXPECT_EQ(e.ErrorType(), type) << name.value_or("(none)");
    EXPECT_STREQ(e.what(), "m");
  }
}

TEST_F(EventStreamClientTest, FailuresOfTheLinkEndTheSession) {
  struct Case {
    Answer answer;
    std::string error;
  };
  for (auto [answer, error] :
       {Case{Answer::Drop, "error:"}, Case{Answer::Silent, "error:The speech service sent nothing"},
        Case{Answer::NotJson, "error:"}, Case{Answer::MaskedFrame, "error:Receiving: the server broke"},
        Case{Answer::NotUtf8, "error:Receiving: the server broke"}}) {
    Peers::SpeechSocketPeer peer(answer);
    EventStreamClientOptions options;
    // Only the silent service is left to the idle limit: a broken frame must end the session by itself.
    options.idleTimeout =
        answer == Answer::Silent ? std::chrono::milliseconds(300) : std::chrono::seconds(30);
    EventStreamClient client(peer.Url(), options);
    Recorder recorder(client);
    client.StartAsync().Wait();
    client.Send(EndUserSpec("x", 16000));
    client.Send(Chunk(encoder, 1600));
    // Even after the end of the audio was announced, a service that neither answers nor closes
    // must run into the idle limit.
    if (answer == Answer::Silent) client.End();
    auto events = recorder.WaitFor("error:");
    ASSERT_FALSE(events.empty());
    // Only the start is compared, as the full text carries details such as "for 300 ms.".
    EXPECT_TRUE(events.front().starts_with(error)) << events.front();
    // A failed session must not look finished: completed is reserved for a close by the service.
    for (auto& e : events) EXPECT_NE(e, "completed");
  }
}

TEST_F(EventStreamClientTest, UseBeforeStartAndARefusedConnectFail) {
  // Nothing connects to this address: the constructor checks only the prefix, and StartAsync is
  // not called on this client.
  EventStreamClient client("ws://127.0.0.1:9/none");
  for (auto call :
       std::vector<std::function<void()>>{[&] { client.End(); }, [&] { client.Send(EndUserSpec("a", 8000)); },
                                          [&] { client.Send(std::vector<uint8_t>{1}); }}) {
    try {
      call();
      ADD_FAILURE() << "no error";
    } catch (const Engine::InvalidOperationException& e) {
      EXPECT_STREQ(e.what(), "webSocket is null. Make sure to call StartAsync first.");
    }
  }
  Peers::RefusedPort refused;
  std::string url = refused.Url("/speech");
  EventStreamClient refusedClient("ws" + url.substr(4));
  // The refusal arrives through the returned task, whether Connect itself throws or the receive
  // thread finds out.
  EXPECT_THROW(refusedClient.StartAsync().Wait(), Engine::Exception);
  EXPECT_THROW(EventStreamClient("http://127.0.0.1/"), Engine::ArgumentException);
}

TEST_F(EventStreamClientTest, EachSessionStartsWithItsOwnEmptyQueue) {
  Peers::SpeechSocketPeer peer(Answer::CloseAtOnce);
  EventStreamClient client(peer.Url());
  Recorder recorder(client);
  client.StartAsync().Wait();
  client.Send(EndUserSpec("first", 16000));
  // Waiting here makes sure that the service has closed the first session before the stray chunk
  // is queued.
  recorder.WaitFor("completed");
  // Left behind by the first session: never sent ahead of the second one's opening frame.
  client.Send(Chunk(encoder, 1600));
  client.StartAsync().Wait();
  client.Send(EndUserSpec("second", 16000));
  std::unique_lock lock(recorder.mutex);
  // WaitFor("completed") would return at once on the first session's event, so this waits for a
  // second event instead.
  recorder.changed.wait_for(lock, std::chrono::seconds(30), [&] { return recorder.events.size() >= 2; });
  lock.unlock();
  auto sessions = peer.Sessions(2);
  ASSERT_EQ(sessions.size(), 2u);
  EXPECT_EQ(sessions[1].targetTranscript, "second");
  // A chunk arriving ahead of the spec should show up here, besides spoiling the transcript
  // checked above.
  EXPECT_TRUE(sessions[1].violations.empty()) << sessions[1].violations[0];
}

TEST_F(EventStreamClientTest, StubEndsAtOnce) {
  StubEventStreamClient stub;
  Recorder recorder(stub);
  EXPECT_TRUE(stub.StartAsync().IsCompletedSuccessfully());
  stub.Send(EndUserSpec("a", 8000));
  stub.End();
  // Read without waiting or locking, so the stub has to raise completed before its calls return.
  EXPECT_EQ(recorder.events, std::vector<std::string>{"completed"});
}

}  // namespace
}  // namespace VeskSpeechModule::SpeechRecognition
