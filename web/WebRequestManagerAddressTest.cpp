#include "web/WebRequestManager.h"

#include "tests/peers/JsonText.h"
#include "web/WebRequestManagerTest.h"

namespace {

TEST_F(WebRequestManagerTest, EveryPostReadsTheAddressAgainRetriesIncluded) {
  peer.Inject({.kind = FaultKind::Status, .value = 502, .msgType = 1107});
  Heard<PingAck> first;
  WebRequestManager::Send<PingAck>(PingReq{}, first.Callback());
  ASSERT_TRUE(StepUntil([&] { return peer.Server().RequestCount() == 1; }));
  // The address changes while the first exchange waits for its retry: the retry goes there too.
  ASSERT_TRUE(client->SetUri(peer.RegionUri("Asia")));
  EXPECT_FALSE(client->IsVersionUri());
  Heard<PingAck> second;
  WebRequestManager::Send<PingAck>(PingReq{}, second.Callback());
  ASSERT_TRUE(StepUntil([&] { return first.calls > 0 && second.calls > 0; }));
  EXPECT_TRUE(first.success);
  auto paths = peer.PathsOf(1107);
  ASSERT_EQ(paths.size(), 3u);
  EXPECT_EQ(paths.front(), "/version/");
  EXPECT_EQ(std::count(paths.begin(), paths.end(), "/region/Asia/"), 2);
}

TEST_F(WebRequestManagerTest, ServiceAddressesMustBeHttpsUnlessPlainHttpIsAllowed) {
  struct Case {
    const char* address;
    bool allowPlain;
    bool accepted;
  };
  for (const auto& [address, allowPlain, accepted] :
       {Case{"https://msg.example/", false, true}, Case{"http://msg.example/", false, false},
        Case{"HTTPS://msg.example/", false, true}, Case{"http://127.0.0.1:1/", true, true},
        Case{"ftp://msg.example/", true, false}, Case{"", true, false}, Case{"https://", false, false}}) {
    WebServiceSettings::Current().allowPlainHttp = allowPlain;
    std::string before = client->Uri();
    EXPECT_EQ(client->SetUri(address), accepted) << address;
    EXPECT_EQ(client->Uri(), accepted ? std::string(address) : before) << address;
    EXPECT_EQ(client->SetDataCollectionUri(address), accepted) << address;
  }
}

TEST_F(WebRequestManagerTest, DataCollectionPostCountsOnlyWhatWasDelivered) {
  struct Case {
    const char* name;
    std::optional<Fault> fault;
    bool delivered;
  };
  const std::string event =
      R"({"msgType":5503,"accId":"a","profId":"p","sessionId":"s","activityId":"x","timestamp":1,)"
      R"("specificField":"{}","version":1,"appID":"app","exAppId":"","eventName":"open"})";
  const Case cases[] = {
      {"accepted", std::nullopt, true},
      // A success status is a delivery: the answer's body is not read.
      {"error object", Fault{.kind = FaultKind::Code, .value = 1016}, true},
      {"not json", Fault{.kind = FaultKind::NotJson}, true},
      {"error status", Fault{.kind = FaultKind::Status, .value = 500}, false},
      {"dropped", Fault{.kind = FaultKind::Drop}, false},
  };
  for (const auto& c : cases) {
    peer.ClearFaults();
    peer.Server().ClearRequests();
    if (c.fault) peer.Inject(*c.fault);
    std::optional<bool> delivered;
    WebRequestManager::SendDataCollection(event, [&](bool ok) { delivered = ok; });
    ASSERT_TRUE(StepUntil([&] { return delivered.has_value(); })) << c.name;
    EXPECT_EQ(*delivered, c.delivered) << c.name;
    EXPECT_EQ(peer.Server().RequestCount(), 1u) << c.name;  // never retried
    EXPECT_EQ(peer.Server().LastRequest()->path, "/collect/dev") << c.name;
    EXPECT_EQ(peer.CollectedEvents().back(), event) << c.name;
  }
}

TEST_F(WebRequestManagerTest, DataCollectionTimeOutIsAbortedAndNotDelivered) {
  peer.Inject({.kind = FaultKind::Hang});
  std::optional<bool> delivered;
  WebRequestManager::SendDataCollection(R"({"msgType":5501})", [&](bool ok) { delivered = ok; });
  ASSERT_TRUE(StepUntil([&] { return delivered.has_value(); }, 0.1f));
  EXPECT_FALSE(*delivered);
  EXPECT_EQ(Engine::WebRequest::InFlightCount(), 0);
}

TEST_F(WebRequestManagerTest, TypedDataCollectionGoesToTheCollectionAddressWithTheCodeCheck) {
  auto session = peer.OpenSession("acc-1");
  ASSERT_TRUE(client->SetDataCollectionUri(peer.DataCollectionUri("Asia")));
  DataCollectionAllTogetherV2Req request;
  request.session = session;
  request.logAccId = "acc-1";
  request.dataCollectionPackets = {R"({"msgType":5501})", R"({"msgType":5503})"};
  Heard<DataCollectionAllTogetherV2Ack> heard;
  WebRequestManager::SendDataCollection<DataCollectionAllTogetherV2Ack>(request, heard.Callback());
  ASSERT_TRUE(StepUntil([&] { return heard.calls > 0; }));
  EXPECT_TRUE(heard.success);
  ASSERT_TRUE(heard.answer);
  EXPECT_EQ(heard.answer->errCode, ErrCode::NONE);
  EXPECT_EQ(peer.Server().LastRequest()->path, "/region/Asia/collect");
  auto sent = Json::parse(peer.CollectedEvents().back());
  EXPECT_EQ(sent["dataCollectionPackets"].size(), 2u);

  // A network failure is not retried.
  peer.Server().ClearRequests();
  peer.Inject({.kind = FaultKind::Status, .value = 500});
  Heard<DataCollectionAllTogetherV2Ack> failed;
  WebRequestManager::SendDataCollection<DataCollectionAllTogetherV2Ack>(request, failed.Callback());
  ASSERT_TRUE(StepUntil([&] { return failed.calls > 0; }));
  EXPECT_FALSE(failed.success);
  EXPECT_EQ(peer.Server().RequestCount(), 1u);
}

TEST_F(WebRequestManagerTest, ChangeAccessTokenReplacesOnlyThatMember) {
  CommonGlobalStateData::accessToken() = "fresh";
  struct Case {
    std::string in, out;
  };
  for (const auto& [in, out] : {
           Case{R"({"msgType":3407,"accessToken":"old","accountType":1,"profId":"p"})",
                R"({"msgType":3407,"accessToken":"fresh","accountType":1,"profId":"p"})"},
           Case{R"({"msgType":1107})", R"({"msgType":1107})"},
           Case{"not json", "not json"},
           Case{R"([1,2])", R"([1,2])"},
       })
    EXPECT_EQ(WebRequestManager::ChangeAccessToken(in), out) << in;
}

TEST_F(WebRequestManagerTest, CheckErrorCodeAsksForNoResendWithoutATokenCode) {
  for (const char* text :
       {"", "<html>", R"({"msgType":1108})", R"({"errCode":1002})", R"({"errCode":"2101"})", "[2101]"}) {
    std::optional<bool> reSend;
    client->CheckErrorCode(text, [&](bool r) { reSend = r; });
    ASSERT_TRUE(reSend.has_value()) << text;
    EXPECT_FALSE(*reSend) << text;
  }
  EXPECT_EQ(refreshes, 0);
}

}  // namespace
