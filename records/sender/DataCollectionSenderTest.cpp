#include "records/sender/DataCollectionSender.h"

#include <filesystem>

#include "platform/device/Application.h"
#include "platform/device/Files.h"
#include "platform/device/Reachability.h"
#include "platform/runtime/RecordCodec.h"
#include "platform/scene/AppLifecycle.h"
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
  void MakeSender() {
    auto* go = Engine::GameObject::Create("DataCollectionSender");
    sender = go->AddComponent<DataCollectionSender>();
    Engine::DontDestroyOnLoad(go);
    Step();
  }
  // A whole learning-event record, as the endpoint checks it.
  static std::string Event(int n) {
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
  bool Drained() {
    return StepUntil([&] { return Queue().empty(); });
  }

  DataCollectionSender* sender = nullptr;
};

TEST_F(DataCollectionSenderTest, SendsOldestFirstAndKeepsAFailingHeadUntilItIsDelivered) {
  EXPECT_TRUE(Queue().empty());
  peer.Inject({.kind = FaultKind::Status, .value = 503, .path = "/collect", .times = 3});
  for (int i = 1; i <= 3; ++i) sender->AddText(Event(i));
  sender->StartSendEventQueue();
  ASSERT_TRUE(Drained());
  EXPECT_EQ(peer.CollectedEvents(), (Strings{Event(1), Event(1), Event(1), Event(1), Event(2), Event(3)}));
  EXPECT_TRUE(sender->DeadLetters().empty());
  Step();
  EXPECT_TRUE(FileQueue().empty());
  struct stat info {};
  ASSERT_EQ(stat(sender->path().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(DataCollectionSenderTest, AnEventRefusedFiveTimesInARowMovesToTheDeadLetters) {
  for (auto kind : {FaultKind::Status, FaultKind::Code}) {
    peer.ClearFaults();
    peer.Inject(
        {.kind = kind, .value = kind == FaultKind::Status ? 400 : 1004, .path = "/collect", .times = 5});
    sender->AddText(Event(1));
    sender->AddText(Event(2));
    auto before = peer.CollectedEvents().size();
    sender->StartSendEventQueue();
    ASSERT_TRUE(Drained());
    auto sent = peer.CollectedEvents();
    EXPECT_EQ(Strings(sent.begin() + before, sent.end()),
              (Strings{Event(1), Event(1), Event(1), Event(1), Event(1), Event(2)}));
  }
  EXPECT_EQ(sender->DeadLetters(), (Strings{Event(1), Event(1)}));
}

TEST_F(DataCollectionSenderTest, FailuresOnTheWayNeverMoveAnEventAside) {
  // Refusals broken by a server error do not count as five in a row.
  peer.Inject({.kind = FaultKind::Status, .value = 400, .path = "/collect", .times = 4});
  sender->AddText(Event(1));
  sender->StartSendEventQueue();
  ASSERT_TRUE(StepUntil([&] { return peer.CollectedEvents().size() == 4; }));
  peer.ClearFaults();
  peer.Inject({.kind = FaultKind::Status, .value = 500, .path = "/collect", .times = 1});
  peer.Inject({.kind = FaultKind::Status, .value = 400, .path = "/collect", .times = 4});
  ASSERT_TRUE(StepUntil([&] { return peer.CollectedEvents().size() == 9; }));
  EXPECT_EQ(Queue(), Strings{Event(1)});
  ASSERT_TRUE(Drained());
  EXPECT_TRUE(sender->DeadLetters().empty());
}

TEST_F(DataCollectionSenderTest, WaitsForTheNetworkAndThenSendsOneAtATime) {
  Engine::Reachability::Inject(Engine::NetworkReachability::NotReachable);
  sender->StartSendEventQueue();
  sender->StartSendEventQueue();
  for (int i = 1; i <= 3; ++i) sender->AddText(Event(i));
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
  ASSERT_TRUE(StepUntil([&] { return peer.CollectedEvents().size() == 1; }));
  Engine::DestroyImmediate(client->gameObject());
  StepFrames(5);
  EXPECT_EQ(Queue(), Strings{Event(1)});
  auto* go = Engine::GameObject::Create("AppManager");
  go->AddComponent<WebRequestManager>();
  ASSERT_TRUE(Drained());
  EXPECT_EQ(peer.CollectedEvents(), (Strings{Event(1), Event(1)}));
}

TEST_F(DataCollectionSenderTest, TheFileFollowsEachFrameAndANewRunLoadsItInOrder) {
  sender->AddText(Event(1));
  sender->AddText(Event(2));
  Step();
  EXPECT_EQ(FileQueue(), (Strings{Event(1), Event(2)}));
  // Pausing writes what the frame has not written yet.
  sender->AddText(Event(3));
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
  Engine::Runtime::Reset();
  install.Restart();
  std::string file = Engine::Application::PersistentDataPath() + "/datacollection.data";
  Engine::Files::WriteAllText(file, "not a queue");
  MakeSender();
  EXPECT_TRUE(Queue().empty());
  EXPECT_TRUE(Engine::Files::FileExists(file + ".corrupt-1"));
  sender->AddText(Event(1));
  Step();
  EXPECT_EQ(FileQueue(), Strings{Event(1)});
}

}  // namespace
