/*
 * Runs the speech-score client against a local peer of the service, so that uploads, score lists,
 * sentence counts and downloads pass through the real HTTP stack. The test thread acts as the main
 * thread and keeps stepping the world while it waits, because the session refresh and the clip
 * download run there. The fixture owns the peer, the current token and the refresh counter.
 * Clients made within one test share all three, so a count carries on from one client to the next.
 */
#include "speech/score/VeskSpeech.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

#include "platform/net/HttpTransfer.h"
#include "platform/net/WebRequest.h"
#include "platform/runtime/Log.h"
#include "platform/scene/WorldTest.h"
#include "services/servers/LoopbackHttpServer.h"
#include "services/servers/SpeechServicePeer.h"
#include "speech/recognition/MainThreadScheduler.h"
#include "speech/score/GroovyMp3Decoder.h"
#include "speech/score/GroovyMp3Encoder.h"
#include "tests/peers/RefusedPort.h"

namespace VeskSpeechModule {
namespace {

// A mono sine at 16 kHz and half amplitude: 0.06 radians a sample is about 153 Hz, and the default
// 16000 frames last one second. The vector starts out zeroed and the loop stops silentTail frames
// early, so the tail is true silence. With silentTail equal to frames the whole clip is silent.
std::shared_ptr<Engine::AudioClip> Recording(int frames = 16000, int silentTail = 0) {
  std::vector<float> samples(static_cast<size_t>(frames));
  for (int i = 0; i < frames - silentTail; ++i) samples[i] = 0.5f * std::sin(i * 0.06f);
  return Engine::AudioClip::FromSamples("rec", std::move(samples), 1, 16000);
}

// The token getter and the refresher capture this fixture, so a client must not make requests
// after the test has ended. The peer is a member and therefore exists before the constructor body
// asks it for its CA file.
class VeskSpeechTest : public Engine::TestWorld {
 protected:
  VeskSpeechTest() {
    MainThreadScheduler::Init();
    Engine::HttpTransfer::SetExtraCaFile(peer.CaFile());
    Engine::WebRequest::SetExtraCaFile(peer.CaFile());
  }
  ~VeskSpeechTest() override {
    // Both settings are static and would outlive the fixture, so they are cleared here; otherwise
    // the next test would start with the CA file of a peer that is gone.
    Engine::HttpTransfer::SetExtraCaFile("");
    Engine::WebRequest::SetExtraCaFile("");
  }

  // A client whose refresher, on the main thread, gives the peer's token from now on.
  std::shared_ptr<VeskSpeech> Client(std::string token) {
    // Replaces the token for clients made earlier in the test too, since their getters read the
    // same member.
    this->token = std::move(token);
    return VeskSpeech::Create(
        peer.BaseUrl(),
        [this] {
          // The getter may run on a worker thread, where operations continue after their first
          // network wait, while the refresher writes the token on the main thread. The lock keeps
          // the string from being read half written.
          std::lock_guard lock(mutex);
          return this->token;
        },
        [this]() -> Engine::Task<std::optional<std::string>> {
          EXPECT_TRUE(Engine::Runtime::IsMainThread());
          ++refreshes;
          std::lock_guard lock(mutex);
          // With refreshGivesToken off, the refresh still completes and is counted but leaves the
          // token alone, so the repeated request is refused like the first.
          if (refreshGivesToken) this->token = peer.Token();
          return Engine::Task<>::FromResult(std::optional<std::string>(this->token));
        });
  }

  template <class T>
  T Await(Engine::Task<T> task) {
    // Blocking on the task here would deadlock: a refresh or a clip download needs this thread,
    // and Step is what lets it run. The loop gives up after 60000 rounds of at least 0.5 ms, thus
    // no sooner than 30 seconds.
    for (int i = 0; i < 60000 && !task.IsCompleted(); ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    EXPECT_TRUE(task.IsCompleted());
    // Raises the task's own error if it failed, which ErrorOf and the EXPECT_THROW checks depend
    // on.
    return task.Result();
  }
  // The message of the error the task failed with.
  template <class T>
  std::string ErrorOf(Engine::Task<T> task) {
    try {
      Await(task);
    } catch (const std::exception& e) {
      return e.what();
    }
    // An unexpected success comes back as text that matches no expected message, so the comparison
    // in the test fails and shows it.
    return "(no error)";
  }
  size_t Count(const std::string& method, const std::string& prefix) {
    size_t n = 0;
    // Adds one for each request whose method is equal and whose path begins with the prefix.
    // GoogleTest builds a new fixture for each test, so the peer's list holds this test's requests
    // only.
    for (auto& r : peer.Server().Requests()) n += r.method == method && r.path.starts_with(prefix);
    return n;
  }

  Peers::SpeechServicePeer peer;
  std::mutex mutex;
  std::string token;
  bool refreshGivesToken = true;
  std::atomic<int> refreshes{0};
};

TEST_F(VeskSpeechTest, ARecordingIsUploadedListedAndDownloadedBack) {
  auto client = Client(peer.Token());
  // One second of audio whose last 4000 frames are silent, which leaves 12000 frames of sound.
  Await(client->UploadAudioClipAsync("kid 1", Recording(16000, 4000), "The cat sat.",
                                     "activity.launcher.sound-lesson1-book-10001.korea.2020", true));
  auto stored = peer.Recordings();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].profileId, "kid 1");
  EXPECT_EQ(stored[0].sentence, "The cat sat.");
  // Program, lesson and type come from the part "sound-lesson1-book-10001" of the activity id; for
  // this id the subprogram repeats the program.
  EXPECT_EQ(stored[0].program, "sound");
  EXPECT_EQ(stored[0].subprogram, "sound");
  EXPECT_EQ(stored[0].lessonNumber, 1);
  EXPECT_EQ(stored[0].activityType, "book");
  EXPECT_EQ(stored[0].sampleRate, 16000);
  // The range shows that the silent tail was cut before encoding: the full clip would give at
  // least 16000 frames. The 2500 frames of slack leave room for the padding that MP3 adds, as it
  // codes whole blocks of samples.
  EXPECT_GE(stored[0].frames, 12000);
  EXPECT_LT(stored[0].frames, 14500);

  auto scores = Await(client->GetMostRecentAsync("kid 1", 100, true));
  ASSERT_EQ(scores.size(), 1u);
  EXPECT_EQ(scores[0].fileKey, stored[0].fileKey);
  EXPECT_EQ(scores[0].sentence, "The cat sat.");
  EXPECT_EQ(scores[0].score, 0.75f);
  EXPECT_EQ(scores[0].createTime, stored[0].createTm);
  // The peer reports an update time 5 ms after the creation time, so a client that mixed up the
  // two fields would be noticed.
  EXPECT_EQ(scores[0].updateTime, stored[0].createTm + 5);
  EXPECT_EQ(scores[0].lessonNumber, 1);
  // The profile id is one escaped path segment.
  auto list = peer.Server().LastRequest();
  EXPECT_EQ(list->target, "/v1/profile/kid%201/speechscore?limit=100");

  auto decoded = Await(client->DownloadDecodedAudioFileAsync(scores[0].fileKey, true));
  EXPECT_EQ(decoded.SampleRate(), 16000);
  EXPECT_EQ(decoded.Channels(), 1);
  EXPECT_EQ(decoded.SampleLength(), stored[0].frames);
  // The key goes in as the service gave it: its '/' stay separators, only its space is escaped.
  EXPECT_EQ(peer.Server().LastRequest()->target, "/v1/speech/speech/kid%201/up1.mp3/download");
  // The address still holds the plain space, so the escaping seen in the request line above
  // happens after this method, when the request is sent.
  EXPECT_EQ(client->GetRemoteDownloadUrl("a/b c"), peer.BaseUrl() + "/speech/a/b c/download");

  auto clip = Await(client->DownloadAudioClipAsync(scores[0].fileKey, true));
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->samples(), stored[0].frames);
  EXPECT_EQ(peer.Server().LastRequest()->Header("X-Access-Token"), peer.Token());
  EXPECT_EQ(refreshes, 0);
  // The streamed text is evaluated only when the check fails, so the index never touches an empty
  // list.
  EXPECT_TRUE(peer.Violations().empty()) << peer.Violations()[0];
}

TEST_F(VeskSpeechTest, ConstructionChecksItsArgumentsInOrder) {
  auto getter = [] { return std::string(); };
  auto refresher = [] { return Engine::Task<>::FromResult(std::optional<std::string>()); };
  // Gives the parameter name carried by the exception, or an empty string if nothing was raised.
  // Other exception types pass through and fail the test.
  auto name = [](auto make) -> std::string {
    try {
      make();
    } catch (const Engine::ArgumentNullException& e) {
      return e.ParamName();
    }
    return "";
  };
  // Everything is wrong in this first call, and each following call puts one more argument right,
  // so the name reported proves the order of the checks.
  EXPECT_EQ(name([&] { VeskSpeech::Create("", nullptr, nullptr); }), "baseEndpoint");
  EXPECT_EQ(name([&] { VeskSpeech::Create("https://h/v1", nullptr, nullptr); }), "getAccessToken");
  EXPECT_EQ(name([&] { VeskSpeech::Create("https://h/v1", getter, nullptr); }), "refreshSession");
  EXPECT_EQ(name([&] { VeskSpeech::Create("https://h/v1", getter, refresher, nullptr, nullptr, nullptr); }),
            "mp3Encoder");
  EXPECT_EQ(VeskSpeech::Create("https://h/v1//", getter, refresher)->BaseEndpoint(), "https://h/v1");
  auto six = VeskSpeech::Create("https://h/v1//", getter, refresher,
                                std::make_shared<GroovyMp3Encoder>(std::make_shared<LameEncoder>()),
                                std::make_shared<GroovyMp3Decoder>(), std::make_shared<ActivityIdParser>());
  EXPECT_EQ(six->BaseEndpoint(), "https://h/v1//");
}

TEST_F(VeskSpeechTest, AnExpiredTokenIsRefreshedOnceOnTheMainThread) {
  // The client starts with a stale token; the refresh brings the peer's.
  auto client = Client("stale");
  // The peer refuses "stale" with 403, the refresher stores the peer's token, and the repeated
  // request succeeds. The list is empty because nothing was uploaded.
  auto scores = Await(client->GetMostRecentAsync("kid", 10, true));
  EXPECT_TRUE(scores.empty());
  EXPECT_EQ(refreshes, 1);

  // Without the flag a 403 is the caller's failure.
  auto noRefresh = Client("stale");
  EXPECT_EQ(ErrorOf(noRefresh->GetMostRecentAsync("kid", 10, false)),
            "Response status code does not indicate success: 403 (Forbidden).");
  // Still 1 from the first half of the test: the counter belongs to the fixture, and this client
  // must not have added to it.
  EXPECT_EQ(refreshes, 1);
}

TEST_F(VeskSpeechTest, APresignRefusedTwiceRefreshesOnceAndStoresNothing) {
  auto client = Client(peer.Token());
  // The next two requests are refused although the token is right, which covers both the first
  // presign request and its one repetition.
  peer.Refuse(2);
  auto upload = client->UploadAudioClipAsync("kid", Recording(), "Hi.", "a.b.talk-lesson2-x", true);
  try {
    Await(upload);
    FAIL() << "no error";
  } catch (const HttpRequestException& e) {
    EXPECT_EQ(e.StatusCode(), 403);
  }
  EXPECT_EQ(refreshes, 1);
  // Two POSTs are the request and its repetition. Without a presigned address there is nowhere to
  // store the bytes, hence no PUT.
  EXPECT_EQ(Count("POST", "/v1/speech/upload"), 2u);
  EXPECT_EQ(Count("PUT", "/storage/"), 0u);

  // An empty token (nobody signed in) is still sent, and refused.
  refreshGivesToken = false;
  auto anonymous = Client("");
  // The refresh leaves the token empty, so the repetition is refused as well and the 403 reaches
  // the caller.
  EXPECT_THROW(Await(anonymous->GetMostRecentAsync("kid", 1, true)), HttpRequestException);
  // "Bearer " and nothing (the server trims the space).
  EXPECT_EQ(peer.Server().LastRequest()->Header("Authorization"), "Bearer");
  EXPECT_EQ(refreshes, 2);
}

TEST_F(VeskSpeechTest, AStoreAnsweredOtherThan200Fails) {
  auto client = Client(peer.Token());
  // 204 counts as success in HTTP, yet the upload accepts nothing but 200 from the store. A status
  // of 400 or above fails earlier, with the general message checked further down.
  peer.SetStoreStatus(204);
  EXPECT_EQ(ErrorOf(client->UploadAudioClipAsync("kid", Recording(), "Hi.", "a.b.c", true)),
            "UploadObjectAsync response: NoContent");
  peer.SetStoreStatus(403);
  EXPECT_EQ(ErrorOf(client->UploadAudioClipAsync("kid", Recording(), "Hi.", "a.b.c", true)),
            "Response status code does not indicate success: 403 (Forbidden).");
  // Silence only: nothing is sent at all.
  EXPECT_THROW(Await(client->UploadAudioClipAsync("kid", Recording(1600, 1600), "Hi.", "a.b.c", true)),
               Engine::InvalidOperationException);
  // One presign request for each of the two uploads the store turned down; the silent clip added
  // none.
  EXPECT_EQ(Count("POST", "/v1/speech/upload"), 2u);
  // A 403 from the store does not run the refresher, even with autoRefreshSession set: only the
  // service's own answers depend on the session.
  EXPECT_EQ(refreshes, 0);
}

TEST_F(VeskSpeechTest, ScoreListsAndSentenceCounts) {
  auto client = Client(peer.Token());
  peer.SetScoreListBody("{}");
  // An answer without a score list means no scores, while a body that is not JSON is an error.
  EXPECT_TRUE(Await(client->GetMostRecentAsync("kid", 100, true)).empty());
  peer.SetScoreListBody("not json");
  EXPECT_THROW(Await(client->GetMostRecentAsync("kid", 100, true)), Engine::Exception);
  peer.SetScoreListBody("");

  const int64_t day = 86400000, t0 = 1717200000000;  // 2024-06-01
  // Listed newest first: the last added comes first.
  for (auto [sentence, at] : std::vector<std::pair<std::string, int64_t>>{
           {"old", t0 - day}, {"a", t0}, {"A", t0 + day / 2}, {"a", t0 + day}, {"late", t0 + 3 * day}}) {
    Peers::SpeechServicePeer::Recording r;
    r.fileKey = "k" + std::to_string(at);
    r.profileId = "kid";
    r.sentence = sentence;
    r.createTm = at;
    peer.AddRecording(r);
  }
  auto scores = Await(client->GetMostRecentAsync("kid", 3, true));
  ASSERT_EQ(scores.size(), 3u);
  EXPECT_EQ(scores[0].sentence, "late");
  // The three newest are "late", the second "a" and "A", so the limit drops the first "a" and
  // "old".
  EXPECT_EQ(scores[2].sentence, "A");

  auto from = Engine::DateTime::FromUnixTimeMilliseconds(t0);
  auto until = Engine::DateTime::FromUnixTimeMilliseconds(t0 + day);
  // a, A and a within the bounds, both bounds included: two sentences; the latest is "late".
  auto [count, latest] = Await(client->GetSentenceCountAsync("kid", from, until));
  // Case matters: "A" and "a" are two sentences, and the second "a" adds nothing. "old" lies a day
  // before the lower bound and "late" two days after the upper one.
  EXPECT_EQ(count, 2);
  ASSERT_TRUE(latest);
  EXPECT_EQ(latest->ToUnixTimeMilliseconds(), t0 + 3 * day);
  auto outside = Await(client->GetSentenceCountAsync("kid", from.AddDays(10), std::nullopt));
  EXPECT_EQ(outside.first, 0);
  // The time comes from the whole list and not from the range, so it is present even though no
  // sentence was counted. It is missing only for a profile without scores, as below.
  EXPECT_TRUE(outside.second);
  auto none = Await(client->GetSentenceCountAsync("nobody", from, until));
  EXPECT_EQ(none.first, 0);
  EXPECT_FALSE(none.second);
}

TEST_F(VeskSpeechTest, DownloadsOfMissingRecordings) {
  auto client = Client(peer.Token());
  int errors = 0;
  int sink =
      Engine::Log::AddSink([&](const Engine::LogEntry& e) { errors += e.type == Engine::LogType::Error; });
  // The clip download reports a missing recording as a null clip plus one logged error, while the
  // decoded download below raises the 404.
  EXPECT_EQ(Await(client->DownloadAudioClipAsync("no/such key", true)), nullptr);
  // Removed before the next request, so that only the clip download's errors are counted, and
  // before the captured counter goes out of scope.
  Engine::Log::RemoveSink(sink);
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(ErrorOf(client->DownloadDecodedAudioFileAsync("missing", true)),
            "Response status code does not indicate success: 404 (Not Found).");

  // A clip download with a stale token refreshes once and then succeeds.
  Await(client->UploadAudioClipAsync("kid", Recording(), "Hi.", "a.b.c", true));
  auto key = peer.Recordings().at(0).fileKey;
  auto stale = Client("stale");
  EXPECT_NE(Await(stale->DownloadAudioClipAsync(key, true)), nullptr);
  EXPECT_EQ(refreshes, 1);
  // So does a decoded download.
  auto staleAgain = Client("stale");
  EXPECT_GT(Await(staleAgain->DownloadDecodedAudioFileAsync(key, true)).SampleLength(), 0);
  EXPECT_EQ(refreshes, 2);
}

TEST_F(VeskSpeechTest, NoServiceAtTheAddress) {
  Peers::RefusedPort refused;
  auto client = VeskSpeech::Create(
      refused.Url("/v1"), [] { return std::string("t"); },
      [] { return Engine::Task<>::FromResult(std::optional<std::string>()); });
  // With no answer there is no status, so the failure is the HTTP stack's HttpFailure and not
  // HttpRequestException. The clip download turns this into null too.
  EXPECT_THROW(Await(client->GetMostRecentAsync("kid", 1, true)), Engine::HttpFailure);
  EXPECT_THROW(Await(client->UploadAudioClipAsync("kid", Recording(), "Hi.", "a.b.c", true)),
               Engine::HttpFailure);
  EXPECT_EQ(Await(client->DownloadAudioClipAsync("k", true)), nullptr);
}

}  // namespace
}  // namespace VeskSpeechModule
