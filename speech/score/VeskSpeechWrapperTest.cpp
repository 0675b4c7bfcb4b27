/*
 * Checks the path from a recording activity to the service, with the start-up wiring, a local
 * service peer and a faked account session in place. It also tests SpeechCredentials by itself:
 * where the token comes from, which refresh runs, and how overlapping refreshes are joined. The
 * faked refresh answers within the call, so those tests read results at once, while uploads need
 * the world stepped until the peer has the recording.
 */
#include "speech/score/VeskSpeechWrapper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include "engine/state/CommonGlobalStateData.h"
#include "platform/net/HttpTransfer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/WorldTest.h"
#include "services/servers/SpeechServicePeer.h"
#include "speech/recognition/MainThreadScheduler.h"
#include "speech/score/SpeechCredentials.h"
#include "web/FakeAccessTokenRefresherTest.h"
#include "web/FakeSignedInTest.h"

namespace Common::ModuleInitializer {
namespace {

using VeskSpeechModule::SpeechCredentials;

// Half a second of a steady tone at 16 kHz. It must not be silent, because the client refuses a
// clip of pure silence before sending anything.
std::shared_ptr<Engine::AudioClip> Recording() {
  std::vector<float> samples(8000);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * std::sin(static_cast<float>(i) * 0.06f);
  return Engine::AudioClip::FromSamples("rec", std::move(samples), 1, 16000);
}

class VeskSpeechWrapperTest : public Engine::TestWorld {
 protected:
  VeskSpeechWrapperTest() {
    VeskSpeechModule::MainThreadScheduler::Init();
    Engine::HttpTransfer::SetExtraCaFile(peer.CaFile());
  }
  ~VeskSpeechWrapperTest() override { Engine::HttpTransfer::SetExtraCaFile(""); }
  // The account service's refresh: the peer's token becomes the process-wide token.
  void InstallRefresh(bool succeeds) {
    FakeAccessTokenRefresher::Install()->refresh = [this,
                                                    succeeds](IAccessTokenRefresher::RefreshCallback done) {
      ++refreshes;
      if (!succeeds) return done(false, ErrCode::UNKNOWN, "");
      // The shared token is set before the callback runs, so a request repeated because of the
      // callback already carries the new one.
      CommonGlobalStateData::accessToken() = peer.Token();
      done(true, ErrCode::NONE, peer.Token());
    };
  }
  // Steps the world so that main-thread work such as the refresh can run, for at least 30 seconds
  // before giving up. The condition is evaluated once more at the end, so success in the last
  // round still counts.
  template <class T>
  bool StepUntil(T done) {
    for (int i = 0; i < 60000 && !done(); ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return done();
  }

  Peers::SpeechServicePeer peer;
  int refreshes = 0;
};

TEST_F(VeskSpeechWrapperTest, ARecordingReachesTheServiceThroughTheStartUpWiring) {
  // The peer does not accept this token, so the upload gets through only if the wiring also passes
  // on the refresh; the count of 1 below confirms it.
  FakeSignedInSession::Install("expired");
  InstallRefresh(true);
  auto* initializer = VeskSpeechInitializer::InstallAtStartUp(peer.BaseUrl());
  ASSERT_NE(initializer, nullptr);
  EXPECT_EQ(initializer->gameObject()->name(), "VeskSpeechInitializer");

  EXPECT_TRUE(
      VeskSpeechInitializer::UploadRecording("kid", Recording(), "I see a cat.", "a.b.talk-lesson3-say"));
  // UploadRecording returned true when the upload started, so its arrival has to be waited for.
  ASSERT_TRUE(StepUntil([&] { return !peer.Recordings().empty(); }));
  EXPECT_EQ(peer.Recordings()[0].sentence, "I see a cat.");
  EXPECT_EQ(peer.Recordings()[0].lessonNumber, 3);
  EXPECT_EQ(refreshes, 1);
  EXPECT_TRUE(peer.Violations().empty());
}

TEST_F(VeskSpeechWrapperTest, AnInitializerAlreadyThereKeepsItsWrapper) {
  auto* object = Engine::GameObject::Create("VeskSpeechInitializer");
  auto* mine = object->AddComponent<VeskSpeechInitializer>();
  // The null pointer selects the constructor that takes a finished client, which gives a wrapper
  // without one.
  auto wrapper = std::make_shared<Assets::Scripts::ModuleWrappers::VeskSpeechWrapper>(nullptr);
  mine->Initialize(wrapper);
  EXPECT_EQ(VeskSpeechInitializer::InstallAtStartUp(peer.BaseUrl()), mine);
  EXPECT_EQ(mine->Wrapper(), wrapper);
  // A wrapper without a client gives no task, and the activity carries on.
  EXPECT_FALSE(mine->UploadAudioClipAsync("kid", Recording(), "a", "a.b.c", true).IsValid());
  EXPECT_FALSE(VeskSpeechInitializer::UploadRecording("kid", Recording(), "a", "a.b.c"));
}

TEST_F(VeskSpeechWrapperTest, UploadsAreSkippedWithoutWhatTheyNeed) {
  // No initializer exists in the scene yet, so even a complete recording is skipped.
  EXPECT_FALSE(VeskSpeechInitializer::UploadRecording("kid", Recording(), "a", "a.b.c"));
  VeskSpeechInitializer::InstallAtStartUp(peer.BaseUrl());
  EXPECT_FALSE(VeskSpeechInitializer::UploadRecording("kid", nullptr, "a", "a.b.c"));
  EXPECT_FALSE(VeskSpeechInitializer::UploadRecording("kid", Recording(), "", "a.b.c"));
  // Never given a wrapper, unlike the installed one.
  VeskSpeechInitializer empty;
  EXPECT_FALSE(empty.UploadAudioClipAsync("kid", Recording(), "a", "a.b.c", true).IsValid());
  // Raises although an initializer is already installed, because the client is built before the
  // lookup.
  EXPECT_THROW(VeskSpeechInitializer::InstallAtStartUp(""), Engine::ArgumentNullException);
}

TEST_F(VeskSpeechWrapperTest, TheTokenAndItsRefreshComeFromTheSignedInSession) {
  EXPECT_EQ(SpeechCredentials::AccessToken(), "");
  FakeSignedInSession::Install("token-a");
  EXPECT_EQ(SpeechCredentials::AccessToken(), "token-a");
  std::string seen;
  // The client may ask for the token on a worker thread, so reading it there must work. The join
  // makes it safe to read seen afterwards.
  std::thread worker([&] { seen = SpeechCredentials::AccessToken(); });
  worker.join();
  EXPECT_EQ(seen, "token-a");

  // Nothing can refresh yet: the task is already complete and holds no value, rather than an
  // error.
  auto none = SpeechCredentials::RefreshSession();
  ASSERT_TRUE(none.IsCompleted());
  EXPECT_FALSE(none.Result());
  InstallRefresh(false);
  EXPECT_FALSE(SpeechCredentials::RefreshSession().Result());
  InstallRefresh(true);
  EXPECT_EQ(SpeechCredentials::RefreshSession().Result(), peer.Token());
  std::thread after([&] { seen = SpeechCredentials::AccessToken(); });
  after.join();
  EXPECT_EQ(seen, peer.Token());
}

TEST_F(VeskSpeechWrapperTest, AHandedOverRefreshIsTheOneThatRuns) {
  FakeSignedInSession::Install("token-a");
  InstallRefresh(true);
  int handedOverRuns = 0;
  SpeechCredentials::SetRefresh([&](IAccessTokenRefresher::RefreshCallback done) {
    ++handedOverRuns;
    done(true, ErrCode::NONE, "token-b");
  });
  EXPECT_EQ(SpeechCredentials::RefreshSession().Result(), "token-b");
  EXPECT_EQ(handedOverRuns, 1);
  EXPECT_EQ(refreshes, 0);
  // An answer with a code refreshed nothing.
  SpeechCredentials::SetRefresh([](IAccessTokenRefresher::RefreshCallback done) {
    // The success flag alone is not enough: with any code other than NONE the result is empty.
    done(true, ErrCode::SYS_INTERNAL_SERVER_ERROR, "");
  });
  EXPECT_FALSE(SpeechCredentials::RefreshSession().Result());
  // Clearing the handed-over function brings back the installed refresher, whose counter then
  // rises from 0 to 1.
  SpeechCredentials::SetRefresh(nullptr);
  EXPECT_EQ(SpeechCredentials::RefreshSession().Result(), peer.Token());
  EXPECT_EQ(refreshes, 1);

  // Refreshes asked for while one is in flight share it.
  IAccessTokenRefresher::RefreshCallback pending;
  SpeechCredentials::SetRefresh([&](IAccessTokenRefresher::RefreshCallback done) {
    ++handedOverRuns;
    // Keeping the callback without calling it holds the refresh in flight, so the second request
    // meets an unfinished one.
    pending = std::move(done);
  });
  auto first = SpeechCredentials::RefreshSession();
  auto second = SpeechCredentials::RefreshSession();
  // One run from the start of the test and one for both requests together; the single answer below
  // completes both tasks.
  EXPECT_EQ(handedOverRuns, 2);
  ASSERT_TRUE(pending);
  pending(true, ErrCode::NONE, "token-c");
  EXPECT_EQ(first.Result(), "token-c");
  EXPECT_EQ(second.Result(), "token-c");
  SpeechCredentials::RefreshSession();
  EXPECT_EQ(handedOverRuns, 3);  // a new one once the last has ended
}

}  // namespace
}  // namespace Common::ModuleInitializer
