/*
 * Runs the sender's loop and its queue file against a collecting endpoint, either the fixture's
 * peer with injected faults or a small local HTTP server that can stop and return. Tests queue
 * texts, start the loop and step simulated frames until the queue is empty or a condition holds.
 * They then compare the posts the endpoint heard, repeats included, with the expected order. The
 * queue file is decoded straight from disk, apart from the sender's own memory. Network
 * reachability is injected, so the host's connection does not decide whether the loop may post.
 */
#include "records/sender/DataCollectionSender.h"

#include <httplib.h>

#include <filesystem>
#include <mutex>
#include <thread>

#include "platform/device/Application.h"
#include "platform/device/Files.h"
#include "platform/device/Reachability.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/RecordCodec.h"
#include "platform/scene/AppLifecycle.h"
#include "platform/scene/Runtime.h"
#include "records/collection/RecordsTest.h"
#include "web/MessageServerTest.h"

namespace {

using DataCollection::DataCollectionSender;
using DataCollection::DataCollectionSenderData;
using FaultKind = Peers::MessageServerPeer::FaultKind;
using Strings = std::vector<std::string>;

class DataCollectionSenderTest : public MessageServerTest {
 protected:
  void SetUp() override {
    MessageServerTest::SetUp();
    Engine::Reachability::Inject(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    MakeSender();
  }
  void TearDown() override {
    Engine::Reachability::UseHost();
    MessageServerTest::TearDown();
  }
  // Also called again after a world reset to play the next run. The step lets Start load the file;
  // until then the sender does not save its queue.
  void MakeSender() {
    auto* go = Engine::GameObject::Create("DataCollectionSender");
    sender = go->AddComponent<DataCollectionSender>();
    Engine::DontDestroyOnLoad(go);
    Step();
  }
  // A whole learning-event record, as the endpoint checks it.
  static std::string Event(int n) {
    // The same `n` gives the same text and another `n` a different one, so posts can be compared
    // as whole strings.
    DataCollectionCommonActivityReq req;
    req.accId = "acc";
    req.profId = "p";
    req.eventName = "unit_open";
    req.timestamp = n;
    return Engine::JsonUtility::ToJson(req);
  }
  Strings Queue() const { return sender->dataCollectionSenderData().eventQueue; }
  // The queue as the file holds it, read without the sender.
  Strings FileQueue() const {
    auto bytes = Engine::Files::ReadAllBytes(sender->path());
    return Engine::RecordCodec::Decode<DataCollectionSenderData>(bytes).eventQueue;
  }
  // Frames of `dt` seconds: a failing head waits up to a minute between tries.
  bool Drained(float dt = 0.01f) {
    // A larger `dt` gets through the retry waits in fewer frames: a 60 s wait takes 6000 frames at
    // 0.01 but 240 at 0.25.
    return StepUntil([&] { return Queue().empty(); }, dt);
  }

  DataCollectionSender* sender = nullptr;
};

TEST_F(DataCollectionSenderTest, SendsOldestFirstAndKeepsAFailingHeadUntilItIsDelivered) {
  EXPECT_TRUE(Queue().empty());
  peer.Inject({.kind = FaultKind::Status, .value = 503, .path = "/collect", .times = 3});
  for (int i = 1; i <= 3; ++i) sender->AddText(Event(i));
  sender->StartSendEventQueue();
  ASSERT_TRUE(Drained());
  // The peer also records the posts it refuses: three answered 503 and the delivered fourth make
  // four of Event(1) before Event(2) goes out.
  EXPECT_EQ(peer.CollectedEvents(), (Strings{Event(1), Event(1), Event(1), Event(1), Event(2), Event(3)}));
  // Gives LateUpdate a frame to write the emptied queue before the file is read.
  Step();
  EXPECT_TRUE(FileQueue().empty());
  struct stat info {};
  ASSERT_EQ(stat(sender->path().c_str(), &info), 0);
  // The queue carries account and profile ids, so only the owner may read or write the file.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(DataCollectionSenderTest, ARefusedHeadIsSentAgainWithNoLimitAndTheOthersWaitBehindIt) {
  peer.Inject({.kind = FaultKind::Status, .value = 400, .path = "/collect", .times = 12});
  sender->AddText(Event(1));
  sender->AddText(Event(2));
  sender->StartSendEventQueue();
  // Twelve posts have eleven waits between them, 1+2+4+8+16+32 and five of 60, or 363 simulated
  // seconds; hence the coarse step.
  ASSERT_TRUE(StepUntil([&] { return peer.CollectedEvents().size() == 12; }, 0.25f));
  EXPECT_EQ(peer.CollectedEvents(), Strings(12, Event(1)));
  EXPECT_EQ(Queue(), (Strings{Event(1), Event(2)}));
  ASSERT_TRUE(Drained(0.25f));
  // Twelve refusals and the delivery that follows them.
  Strings expected(13, Event(1));
  expected.push_back(Event(2));
  EXPECT_EQ(peer.CollectedEvents(), expected);
  EXPECT_FALSE(
      Engine::Files::FileExists(Engine::Application::PersistentDataPath() + "/datacollection.deadletter"));
}

TEST_F(DataCollectionSenderTest, EachFailureInARowWaitsLongerUpToAMinuteAndADeliveryStartsAgain) {
  EXPECT_EQ(DataCollectionSender::RetryWait(1), 1);
  EXPECT_EQ(DataCollectionSender::RetryWait(2), 2);
  EXPECT_EQ(DataCollectionSender::RetryWait(6), 32);
  // Six doublings give 64, which is cut to 60. The doubling stops once the wait reaches the limit,
  // so a count of 1000 neither loops long nor overflows.
  EXPECT_EQ(DataCollectionSender::RetryWait(7), 60);
  EXPECT_EQ(DataCollectionSender::RetryWait(1000), 60);

  Engine::LogCapture log;
  // The simulated time of each post, as the endpoint hears them.
  std::vector<float> at;
  auto drain = [&] {
    return StepUntil(
        [&] {
          // Runs once per step, so a post's time is known to about one step of 0.05 s. Posts heard
          // since the last check get the current time.
          auto heard = peer.CollectedEvents().size();
          while (at.size() < heard) at.push_back(Engine::Time::unscaledTime());
          return Queue().empty();
        },
        0.05f);
  };
  peer.Inject({.kind = FaultKind::Status, .value = 503, .path = "/collect", .times = 9});
  for (int i = 1; i <= 3; ++i) sender->AddText(Event(i));
  sender->StartSendEventQueue();
  ASSERT_TRUE(drain());
  // A delivery starts the waits again from the shortest.
  peer.Inject({.kind = FaultKind::Status, .value = 503, .path = "/collect", .times = 2});
  sender->AddText(Event(4));
  ASSERT_TRUE(drain());
  // Posts 0 to 9 are Event(1), nine failures and a delivery; 10 and 11 are Event(2) and Event(3);
  // 12 to 14 are Event(4), failing twice.
  Strings expected(10, Event(1));
  expected.push_back(Event(2));
  expected.push_back(Event(3));
  for (int i = 0; i < 3; ++i) expected.push_back(Event(4));
  EXPECT_EQ(peer.CollectedEvents(), expected);
  ASSERT_EQ(at.size(), expected.size());
  // A post's answer takes a few frames of its own: the gaps are at least the waits, and not much
  // longer.
  auto gap = [&](std::size_t after, float wait) {
    float seconds = at[after] - at[after - 1];
    EXPECT_GE(seconds, wait - 0.1f) << "after post " << after;
    EXPECT_LE(seconds, wait + 2.0f) << "after post " << after;
  };
  const float waits[] = {1, 2, 4, 8, 16, 32, 60, 60, 60};
  // `waits[i]` lies between posts i and i + 1: the seventh failure in a row is the first to wait
  // the full 60.
  for (std::size_t i = 0; i < 9; ++i) gap(i + 1, waits[i]);
  // The two waits of Event(4). They are 1 and 2 again because the delivery of Event(1) set the
  // failure count back to zero.
  gap(13, 1);
  gap(14, 2);
  // One line per failed post, none per frame.
  EXPECT_EQ(log.Count(Engine::LogType::Error), 11);
}

TEST_F(DataCollectionSenderTest, AnAnswerOfSuccessIsADeliveryWhateverItsBodySays) {
  peer.Inject({.kind = FaultKind::Code, .value = 1004, .path = "/collect", .times = 1});
  peer.Inject({.kind = FaultKind::NotJson, .path = "/collect", .times = 1});
  for (int i = 1; i <= 3; ++i) sender->AddText(Event(i));
  sender->StartSendEventQueue();
  ASSERT_TRUE(Drained());
  // Each text is heard once. Had a faulty body counted as a failure, its text would appear twice.
  EXPECT_EQ(peer.CollectedEvents(), (Strings{Event(1), Event(2), Event(3)}));
}

// A collecting endpoint on 127.0.0.1 that can go away and come back on the same port.
class CollectingEndpoint {
 public:
  CollectingEndpoint() { Listen(0); }
  ~CollectingEndpoint() { Stop(); }
  std::string Uri() const { return "http://127.0.0.1:" + std::to_string(port_) + "/collect"; }
  // Does nothing when already stopped, so the destructor may follow an explicit Stop.
  void Stop() {
    if (!server_) return;
    // The order matters: stop() makes the listening call return, join() waits for its thread, and
    // only then may the server that thread was using be destroyed.
    server_->stop();
    thread_.join();
    server_.reset();
  }
  void Restart() { Listen(port_); }
  Strings Collected() const {
    // Requests are handled on the server's threads, so the list is copied under the lock the
    // handler takes.
    std::lock_guard lock(mutex_);
    return collected_;
  }

 private:
  void Listen(int port) {
    server_ = std::make_unique<httplib::Server>();
    // One request per connection, so no idle connection is left open when the server stops.
    server_->set_keep_alive_max_count(1);
    server_->Post("/collect", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      collected_.push_back(req.body);
      res.set_content("{}", "application/json");
    });
    if (port == 0) {
      // Port 0 asks for a free port. It is kept in `port_`, so Restart comes back at the address
      // the client already has.
      port_ = server_->bind_to_any_port("127.0.0.1");
    } else {
      // The port was just given up; binding may need a moment.
      for (int i = 0; i < 200 && !server_->bind_to_port("127.0.0.1", port); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_GT(port_, 0);
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Waits up to about ten seconds for the server to run, since Stop can only end a running one.
    for (int i = 0; i < 10000 && !server_->is_running(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  // Outlives Stop and Restart, so it holds the posts from before and after an outage.
  Strings collected_;
};

TEST_F(DataCollectionSenderTest, EveryFailedPostOfALostEndpointIsLoggedAndTheQueueWaits) {
  CollectingEndpoint endpoint;
  ASSERT_TRUE(client->SetDataCollectionUri(endpoint.Uri()));
  sender->AddText(Event(1));
  sender->StartSendEventQueue();
  // One delivery first proves the address works, so the later failures come from the stopped
  // endpoint.
  ASSERT_TRUE(StepUntil([&] { return Queue().empty(); }));

  endpoint.Stop();
  Engine::LogCapture log;
  for (int i = 2; i <= 4; ++i) sender->AddText(Event(i));
  // The head is tried again every few frames for as long as nothing answers; each failed post
  // logs its line.
  ASSERT_TRUE(StepUntil(
      [&] { return log.Count(Engine::LogType::Error, "SendPostDataCollection request.error : ") >= 3; }));
  EXPECT_EQ(Queue(), (Strings{Event(2), Event(3), Event(4)}));
  // No other kind of error may be logged during the outage.
  EXPECT_EQ(log.Count(Engine::LogType::Error), log.Count(Engine::LogType::Error, "SendPostDataCollection"));

  endpoint.Restart();
  ASSERT_TRUE(Drained());
  // Posts made during the outage reached no server, so each text appears once despite the retries.
  EXPECT_EQ(endpoint.Collected(), (Strings{Event(1), Event(2), Event(3), Event(4)}));
}

TEST_F(DataCollectionSenderTest, WaitsForTheNetworkAndThenSendsOneAtATime) {
  Engine::Reachability::Inject(Engine::NetworkReachability::NotReachable);
  sender->StartSendEventQueue();
  // The second call must start nothing: a second loop could post the same head again.
  sender->StartSendEventQueue();
  for (int i = 1; i <= 3; ++i) sender->AddText(Event(i));
  // The loop has taken the head but waits for the network before it posts.
  StepFrames(30);
  EXPECT_TRUE(peer.CollectedEvents().empty());
  Engine::Reachability::Inject(Engine::NetworkReachability::ReachableViaCarrierDataNetwork);
  ASSERT_TRUE(Drained());
  EXPECT_EQ(peer.CollectedEvents(), (Strings{Event(1), Event(2), Event(3)}));
}

TEST_F(DataCollectionSenderTest, ASendWhoseManagerGoesCountsAsFailedAndIsSentAgain) {
  peer.Inject({.kind = FaultKind::Hang, .path = "/collect", .times = 1});
  sender->AddText(Event(1));
  sender->StartSendEventQueue();
  // The peer has heard the post but gives no answer, so the loop is now waiting for one.
  ASSERT_TRUE(StepUntil([&] { return peer.CollectedEvents().size() == 1; }));
  // The loop notices that the manager it sent through is no longer the current one. With no
  // outcome set, the send counts as failed and the text stays queued.
  Engine::DestroyImmediate(client->gameObject());
  StepFrames(5);
  EXPECT_EQ(Queue(), Strings{Event(1)});
  auto* go = Engine::GameObject::Create("AppManager");
  go->AddComponent<WebRequestManager>();
  ASSERT_TRUE(Drained());
  // Heard twice: a text whose answer was lost is sent again, so the endpoint can receive
  // duplicates.
  EXPECT_EQ(peer.CollectedEvents(), (Strings{Event(1), Event(1)}));
}

TEST_F(DataCollectionSenderTest, TheFileFollowsEachFrameAndANewRunLoadsItInOrder) {
  sender->AddText(Event(1));
  sender->AddText(Event(2));
  Step();
  EXPECT_EQ(FileQueue(), (Strings{Event(1), Event(2)}));
  // Pausing writes what the frame has not written yet.
  sender->AddText(Event(3));
  // No frame is stepped in between, so the third text can reach the file only through the pause
  // handler.
  Engine::AppLifecycle::SetPause(true);
  EXPECT_EQ(FileQueue(), (Strings{Event(1), Event(2), Event(3)}));
  Engine::AppLifecycle::SetPause(false);

  // The next run: a new world over the same folders.
  Engine::Runtime::Reset();
  install.Restart();
  MakeSender();
  EXPECT_EQ(Queue(), (Strings{Event(1), Event(2), Event(3)}));
  EXPECT_EQ(sender->path(), Engine::Application::PersistentDataPath() + "/datacollection.data");
}

TEST_F(DataCollectionSenderTest, ADamagedFileIsKeptAsideAndTheRunStartsEmpty) {
  // The sender made by SetUp has to go first, because it saves its queue at quit or when destroyed
  // and would replace the damaged text.
  Engine::Runtime::Reset();
  install.Restart();
  std::string file = Engine::Application::PersistentDataPath() + "/datacollection.data";
  Engine::Files::WriteAllText(file, "not a queue");
  MakeSender();
  EXPECT_TRUE(Queue().empty());
  // The damaged bytes move to the first numbered name, which frees the original name for the new
  // queue saved below.
  EXPECT_TRUE(Engine::Files::FileExists(file + ".corrupt-1"));
  sender->AddText(Event(1));
  Step();
  EXPECT_EQ(FileQueue(), Strings{Event(1)});
}

}  // namespace
