/*
 * Drives WebRequestManager against a loopback message server, stepping engine frames until the
 * callback of a post has run. A fault injected into peer, or a handler put on its server, decides
 * how the post ends. A Heard record keeps the number of calls, the success flag, the answer and
 * the error text, and the server's request log shows how often the client really posted. Frames
 * must be stepped after a send, because answers, time-outs and retries arrive on later frames.
 * Many tests step on after the first callback so that a second one would be noticed.
 */
#include "web/WebRequestManager.h"

#include "web/WebRequestManagerTest.h"

WebRequestManagerTest::WebRequestManagerTest() = default;
WebRequestManagerTest::~WebRequestManagerTest() = default;
void WebRequestManagerTest::SetUp() { MessageServerTest::SetUp(); }

namespace {

TEST_F(WebRequestManagerTest, OneInstanceKeptAcrossLoadsStartingAtTheVersionService) {
  EXPECT_EQ(WebRequestManager::instance(), client);
  EXPECT_EQ(client->Uri(), peer.VersionUri());
  EXPECT_TRUE(client->IsVersionUri());
  EXPECT_EQ(client->DataCollectionUri(), peer.DevelopmentDataCollectionUri());
  EXPECT_EQ(client->phase, "prod");
  // The tests below lean on these two defaults: a hanging server is given up after at least 10
  // seconds, and a failing one receives 10 posts. reTryCount counts posts in all, the first
  // included, so 2 means one retry.
  EXPECT_EQ(client->delayTime, 10);
  EXPECT_EQ(client->reTryCount, 10);

  // A second manager's object goes; the first stays, across a scene load too.
  auto* second = Engine::GameObject::Create("Second");
  second->AddComponent<WebRequestManager>();
  Engine::SceneManager::LoadScene("Base");
  StepFrames(3);
  // Looked up by name, because the pointer in second may no longer be valid once its object is
  // destroyed.
  EXPECT_EQ(Engine::GameObject::Find("Second"), nullptr);
  EXPECT_EQ(WebRequestManager::instance(), client);
  EXPECT_NE(Engine::GameObject::Find("AppManager"), nullptr);
}

TEST_F(WebRequestManagerTest, SendWithoutAnInstanceDoesNothing) {
  // The manager goes at once, without a frame in between. From here on client refers to a
  // destroyed component, so the test uses the static methods.
  Engine::DestroyImmediate(client->gameObject());
  ASSERT_EQ(WebRequestManager::instance(), nullptr);
  Heard<PingAck> heard;
  WebRequestManager::Send<PingAck>(PingReq{}, heard.Callback());
  WebRequestManager::SendDataCollection(R"({"msgType":5501})", [&](bool) { ++heard.calls; });
  // Both sends count into heard.calls, and 50 frames leave room for a late callback or post to
  // show.
  StepFrames(50);
  EXPECT_EQ(heard.calls, 0);
  EXPECT_EQ(peer.Server().RequestCount(), 0u);
}

// The embedded default names no servers: a message is failed on a later frame, once, with an
// error text the callers show as the network failure, and a learning event stays queued.
TEST_F(WebRequestManagerTest, APostWithoutAServerAddressFailsOnceWithAnErrorText) {
  // The manager of the set-up has to go first: while it exists, a second one is removed, as the
  // first test shows. The settings are emptied before the new manager is made, so it starts
  // without addresses.
  Engine::DestroyImmediate(client->gameObject());
  auto settings = WebServiceSettings::Current();
  settings.versionUri.clear();
  settings.dataCollectionUri.clear();
  WebServiceSettings::Configure(settings);
  Engine::GameObject::Create("Unconfigured")->AddComponent<WebRequestManager>();
  ASSERT_EQ(WebRequestManager::instance()->Uri(), "");
  Heard<PingAck> message;
  Heard<DataCollectionAllTogetherV2Ack> typedEvent;
  int events = 0;
  // Starts as true, so the false checked below can only come from the callback.
  bool delivered = true;
  WebRequestManager::Send<PingAck>(PingReq{}, message.Callback());
  WebRequestManager::SendDataCollection<DataCollectionAllTogetherV2Ack>(DataCollectionAllTogetherV2Req{},
                                                                        typedEvent.Callback());
  WebRequestManager::SendDataCollection(R"({"msgType":5503})", [&](bool ok) {
    ++events;
    delivered = ok;
  });
  EXPECT_EQ(message.calls, 0) << "answered inside the call";
  // A fixed number of frames instead of StepUntil, which would stop at the first callback and miss
  // a second.
  StepFrames(50);
  EXPECT_EQ(message.calls, 1);
  EXPECT_FALSE(message.success);
  EXPECT_EQ(message.answer, nullptr);
  EXPECT_FALSE(message.error.empty());
  EXPECT_EQ(typedEvent.calls, 1);
  EXPECT_FALSE(typedEvent.success);
  EXPECT_EQ(events, 1);
  EXPECT_FALSE(delivered);
  EXPECT_EQ(peer.Server().RequestCount(), 0u);
}

TEST_F(WebRequestManagerTest, PostsTheRecordAsJsonAndReadsTheAnswer) {
  // Differs from the client's own phase "prod", so the "stage" expected below must have come from
  // the answer.
  peer.SetPhase("stage");
  peer.SetRegions(std::vector<std::string>{"Asia", "Europe"});
  VersionCheckGetRegionsReq request;
  request.version = "v1.2.3";
  request.osType = OsType::Android;
  Heard<VersionCheckGetRegionsAck> heard;
  WebRequestManager::Send<VersionCheckGetRegionsAck>(request, heard.Callback());
  ASSERT_TRUE(StepUntil([&] { return heard.calls > 0; }));

  auto sent = peer.Server().LastRequest();
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->path, "/version/");
  EXPECT_EQ(sent->Header("Content-Type"), "application/json");
  // With an Expect header the body could be held back until the server sends an interim response.
  EXPECT_EQ(sent->Header("Expect"), "");
  // Compared as text, so the order of the fields counts too. Fields the test leaves alone are
  // still written, as empty strings, the enum goes out as its number 2, and msgType 1105 comes
  // with the record type.
  EXPECT_EQ(sent->body,
            R"({"msgType":1105,"appIdentificationMid":"","identification":"","version":"v1.2.3","osType":2,)"
            R"("deviceId":"","phase":"","variant":""})");
  EXPECT_TRUE(heard.success);
  EXPECT_EQ(heard.error, "");
  ASSERT_TRUE(heard.answer);
  EXPECT_EQ(heard.answer->msgType, MsgType::VERSION_CHECK_GET_REGION_URL_ACK);
  EXPECT_EQ(heard.answer->errCode, ErrCode::NONE);
  EXPECT_EQ(heard.answer->phase, "stage");
  ASSERT_EQ(heard.answer->regionURLs.size(), 2u);
  EXPECT_EQ(heard.answer->regionURLs[1].regionName, "Europe");
  EXPECT_EQ(heard.answer->regionURLs[1].URI, peer.RegionUri("Europe"));
  EXPECT_EQ(heard.answer->regionURLs[1].DataCollectionURI, peer.DataCollectionUri("Europe"));
}

TEST_F(WebRequestManagerTest, AnswersWithoutACodeOrListsKeepTheirDefaults) {
  struct Case {
    std::string body;
    ErrCode code;
  };
  // A missing errCode reads as UNKNOWN, not as NONE, so an incomplete answer is not taken for a
  // good one. The third case has no msgType and an unknown field: the record keeps its own type,
  // and "extra" is ignored.
  for (const auto& [body, code] :
       {Case{R"({"msgType":3408})", ErrCode::UNKNOWN}, Case{R"({"msgType":3408,"errCode":0})", ErrCode::NONE},
        Case{R"({"errCode":2203,"extra":[1,2]})", ErrCode::TVPS_EMAIL_NOT_VERIFIED},
        // Laid out as servers often write it: blanks after colons and commas, line breaks.
        Case{"{\n  \"msgType\": 3408,\n  \"errCode\": 0,\n  \"note\": \"ok\"\n}\n", ErrCode::NONE}}) {
    // The handler gets its own copy of body, since it can outlive this round of the loop.
    peer.Server().Post("/version/", [body = body](const httplib::Request&, httplib::Response& res) {
      res.set_content(body, "application/json");
    });
    Heard<GALauncherRewardListAck> heard;
    WebRequestManager::Send<GALauncherRewardListAck>(GALauncherRewardListReq{}, heard.Callback());
    ASSERT_TRUE(StepUntil([&] { return heard.calls > 0; })) << body;
    EXPECT_TRUE(heard.success) << body;
    ASSERT_TRUE(heard.answer) << body;
    EXPECT_EQ(heard.answer->errCode, code) << body;
    EXPECT_EQ(heard.answer->msgType, MsgType::LAUNCHER_GA_REWARD_LIST_ACK) << body;
    EXPECT_TRUE(heard.answer->rewards.empty()) << body;
    EXPECT_TRUE(heard.answer->completedLessons.empty()) << body;
  }
}

TEST_F(WebRequestManagerTest, AnAnswerThatCannotBeReadIsAFailureWithTheReason) {
  // Code merely selects the second branch here; no fault of that kind is injected. One round
  // answers with something that is not JSON, the other with valid JSON whose errCode is a string
  // where a number belongs.
  for (auto kind : {FaultKind::NotJson, FaultKind::Code}) {
    peer.ClearFaults();
    if (kind == FaultKind::NotJson) {
      peer.Inject({.kind = kind});
    } else {
      // A field of the wrong shape.
      peer.Server().Post("/version/", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"msgType":1108,"errCode":"zero"})", "application/json");
      });
    }
    Heard<PingAck> heard;
    WebRequestManager::Send<PingAck>(PingReq{}, heard.Callback());
    ASSERT_TRUE(StepUntil([&] { return heard.calls > 0; }));
    EXPECT_FALSE(heard.success);
    EXPECT_EQ(heard.answer, nullptr);
    EXPECT_NE(heard.error, "");
    EXPECT_EQ(heard.calls, 1);
  }
}

TEST_F(WebRequestManagerTest, NoAnswerInTimeIsDnsFailureWithoutRetryAndTheRequestIsAborted) {
  // With times at -1 the fault stays in force, so a retry would hang as well and appear in the
  // request count.
  peer.Inject({.kind = FaultKind::Hang, .times = -1});
  Heard<PingAck> heard;
  WebRequestManager::Send<PingAck>(PingReq{}, heard.Callback());
  float started = Engine::Time::unscaledTime();
  // Steps of 0.1 seconds bring the 10 seconds to pass in about 100 frames.
  ASSERT_TRUE(StepUntil([&] { return heard.calls > 0; }, 0.1f));
  EXPECT_GE(Engine::Time::unscaledTime() - started, 10.0f);
  EXPECT_FALSE(heard.success);
  EXPECT_EQ(heard.answer, nullptr);
  EXPECT_EQ(heard.error, "DNS_FAILURE");
  // Giving up must also end the transfer, or the hanging request would stay in flight after the
  // caller was told.
  EXPECT_EQ(Engine::WebRequest::InFlightCount(), 0);
  // 30 steps of 0.1 seconds are 3 seconds, longer than the one-second gap between retries, so a
  // further post would have reached the server by now.
  StepFrames(30, 0.1f);
  EXPECT_EQ(peer.Server().RequestCount(), 1u);
  EXPECT_EQ(heard.calls, 1);
}

TEST_F(WebRequestManagerTest, ErrorStatusesArePostedTenTimesASecondApart) {
  peer.Inject({.kind = FaultKind::Status, .value = 500, .times = -1});
  Heard<PingAck> heard;
  WebRequestManager::Send<PingAck>(PingReq{}, heard.Callback());
  float started = Engine::Time::unscaledTime();
  ASSERT_TRUE(StepUntil([&] { return heard.calls > 0; }, 0.05f));
  EXPECT_EQ(peer.Server().RequestCount(), 10u);
  // Ten posts have nine one-second gaps between them, hence 9 and not 10.
  EXPECT_GE(Engine::Time::unscaledTime() - started, 9.0f);
  EXPECT_FALSE(heard.success);
  EXPECT_EQ(heard.answer, nullptr);
  EXPECT_NE(heard.error.find("500"), std::string::npos) << heard.error;
}

TEST_F(WebRequestManagerTest, ARetryThatGetsThroughIsASuccess) {
  for (auto kind : {FaultKind::Status, FaultKind::Drop}) {
    peer.ClearFaults();
    // The log is emptied in each round, so the count of 3 below is two failed posts and the one
    // that got through.
    peer.Server().ClearRequests();
    peer.Inject({.kind = kind, .value = 503, .times = 2});
    Heard<PingAck> heard;
    WebRequestManager::Send<PingAck>(PingReq{}, heard.Callback());
    ASSERT_TRUE(StepUntil([&] { return heard.calls > 0; }, 0.05f));
    EXPECT_EQ(peer.Server().RequestCount(), 3u);
    EXPECT_TRUE(heard.success);
    EXPECT_EQ(heard.error, "");
    ASSERT_TRUE(heard.answer);
    EXPECT_EQ(heard.answer->errCode, ErrCode::NONE);
  }
}

TEST_F(WebRequestManagerTest, RedirectsAreNotFollowed) {
  // Status 307 keeps the method and the body, so a client that followed it would post the same
  // message to the region address.
  peer.Server().Post("/version/", [this](const httplib::Request&, httplib::Response& res) {
    res.set_redirect(peer.RegionUri("Asia"), 307);
  });
  // The redirect is treated as a failed post and tried again; two tries keep the test short and
  // still show the retry.
  client->reTryCount = 2;
  Heard<PingAck> heard;
  WebRequestManager::Send<PingAck>(PingReq{}, heard.Callback());
  ASSERT_TRUE(StepUntil([&] { return heard.calls > 0; }, 0.05f));
  EXPECT_FALSE(heard.success);
  EXPECT_TRUE(peer.PathsOf(1107).empty());  // the redirect's target was never asked
  EXPECT_EQ(peer.Server().RequestCount(), 2u);
}

}  // namespace

// The text form has no time limit of its own: the request's time-out ends a post as a network
// error, which is posted again.
TEST_F(WebRequestManagerTest, TheTextFormEndsAPostByTheRequestsOwnTimeOutAndPostsAgain) {
  auto* manager = WebRequestManager::instance();
  ASSERT_NE(manager, nullptr);
  // Shortens the limit to one second, so that two hanging posts end soon.
  manager->delayTime = 1;
  manager->reTryCount = 2;
  peer.Inject({.kind = FaultKind::Hang, .times = -1});
  int calls = 0;
  bool success = true;
  // Starts with a text, so the empty answer expected below shows that the callback has set it.
  std::string answer = "unset", error;
  WebRequestManager::SendAsJson(R"({"msgId":1})", [&](bool s, const std::string& a, const std::string& e) {
    ++calls;
    success = s;
    answer = a;
    error = e;
  });
  ASSERT_TRUE(StepUntil([&] { return calls > 0; }, 0.1f));
  EXPECT_EQ(peer.Server().RequestCount(), 2u);
  EXPECT_FALSE(success);
  EXPECT_EQ(answer, "");
  // DNS_FAILURE belongs to the record form's own time limit, which ends without a retry. Here the
  // request's error text comes through instead, after the second post.
  EXPECT_NE(error, "DNS_FAILURE");
  EXPECT_FALSE(error.empty());
  StepFrames(30, 0.1f);
  EXPECT_EQ(calls, 1);

  // Answered, it hands back the answer text.
  peer.ClearFaults();
  // Reset only after the first send has reported its single call, since both callbacks write to
  // the same locals.
  calls = 0;
  WebRequestManager::SendAsJson(R"({"msgId":1})", [&](bool s, const std::string& a, const std::string& e) {
    ++calls;
    success = s;
    answer = a;
    error = e;
  });
  ASSERT_TRUE(StepUntil([&] { return calls > 0; }));
  EXPECT_TRUE(success);
  EXPECT_NE(answer.find("errCode"), std::string::npos) << answer;
  EXPECT_EQ(error, "");
}
