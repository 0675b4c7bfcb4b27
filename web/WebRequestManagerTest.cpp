#include "engine/state/CommonGlobalStateData.h"
#include "web/WebRequestManager.h"

#include <gtest/gtest.h>

#include "platform/net/WebRequest.h"
#include "platform/scene/Runtime.h"
#include "web/MessageServerTest.h"
#include "web/messages/DataCollectionMessages.h"
#include "web/messages/GlobalAuthMessages.h"
#include "web/messages/LauncherMessages.h"
#include "web/messages/VersionMessages.h"

namespace {

using FaultKind = Peers::MessageServerPeer::FaultKind;
using Fault = Peers::MessageServerPeer::Fault;

class WebRequestManagerTest : public MessageServerTest {
 protected:
  // A launcher request of the signed-in account (a token record).
  static GALauncherRewardListReq RewardListRequest() {
    GALauncherRewardListReq request;
    request.accessToken = CommonGlobalStateData::accessToken();
    request.accountType = 1;
    request.profId = "p-1";
    return request;
  }
};

TEST_F(WebRequestManagerTest, OneInstanceKeptAcrossLoadsStartingAtTheVersionService) {
  EXPECT_EQ(WebRequestManager::instance(), client);
  EXPECT_EQ(client->Uri(), peer.VersionUri());
  EXPECT_TRUE(client->IsVersionUri());
  EXPECT_EQ(client->DataCollectionUri(), peer.DevelopmentDataCollectionUri());
  EXPECT_EQ(client->phase, "prod");
  EXPECT_EQ(client->delayTime, 10);
  EXPECT_EQ(client->reTryCount, 10);

  // A second manager's object goes; the first stays, across a scene load too.
  auto* second = Engine::GameObject::Create("Second");
  second->AddComponent<WebRequestManager>();
  Engine::SceneManager::LoadScene("Base");
  StepFrames(3);
  EXPECT_EQ(Engine::GameObject::Find("Second"), nullptr);
  EXPECT_EQ(WebRequestManager::instance(), client);
  EXPECT_NE(Engine::GameObject::Find("AppManager"), nullptr);
}

TEST_F(WebRequestManagerTest, SendWithoutAnInstanceDoesNothing) {
  Engine::DestroyImmediate(client->gameObject());
  ASSERT_EQ(WebRequestManager::instance(), nullptr);
  Heard<PingAck> heard;
  WebRequestManager::Send<PingAck>(PingReq{}, heard.Callback());
  WebRequestManager::SendDataCollection(R"({"msgType":5501})", [&](bool) { ++heard.calls; });
  StepFrames(50);
  EXPECT_EQ(heard.calls, 0);
  EXPECT_EQ(peer.Server().RequestCount(), 0u);
}

TEST_F(WebRequestManagerTest, PostsTheRecordAsJsonAndReadsTheAnswer) {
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
  EXPECT_EQ(sent->Header("Expect"), "");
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
  for (const auto& [body, code] :
       {Case{R"({"msgType":3408})", ErrCode::UNKNOWN}, Case{R"({"msgType":3408,"errCode":0})", ErrCode::NONE},
        Case{R"({"errCode":2203,"extra":[1,2]})", ErrCode::TVPS_EMAIL_NOT_VERIFIED}}) {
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
  peer.Inject({.kind = FaultKind::Hang, .times = -1});
  Heard<PingAck> heard;
  WebRequestManager::Send<PingAck>(PingReq{}, heard.Callback());
  float started = Engine::Time::unscaledTime();
  ASSERT_TRUE(StepUntil([&] { return heard.calls > 0; }, 0.1f));
  EXPECT_GE(Engine::Time::unscaledTime() - started, 10.0f);
  EXPECT_FALSE(heard.success);
  EXPECT_EQ(heard.answer, nullptr);
  EXPECT_EQ(heard.error, "DNS_FAILURE");
  EXPECT_EQ(Engine::WebRequest::InFlightCount(), 0);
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
  EXPECT_GE(Engine::Time::unscaledTime() - started, 9.0f);
  EXPECT_FALSE(heard.success);
  EXPECT_EQ(heard.answer, nullptr);
  EXPECT_NE(heard.error.find("500"), std::string::npos) << heard.error;
}

TEST_F(WebRequestManagerTest, ARetryThatGetsThroughIsASuccess) {
  for (auto kind : {FaultKind::Status, FaultKind::Drop}) {
    peer.ClearFaults();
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
  peer.Server().Post("/version/", [this](const httplib::Request&, httplib::Response& res) {
    res.set_redirect(peer.RegionUri("Asia"), 307);
  });
  client->reTryCount = 2;
  Heard<PingAck> heard;
  WebRequestManager::Send<PingAck>(PingReq{}, heard.Callback());
  ASSERT_TRUE(StepUntil([&] { return heard.calls > 0; }, 0.05f));
  EXPECT_FALSE(heard.success);
  EXPECT_TRUE(peer.PathsOf(1107).empty());  // the redirect's target was never asked
  EXPECT_EQ(peer.Server().RequestCount(), 2u);
}

TEST_F(WebRequestManagerTest, ExpiredAccessTokenIsRefreshedAndTheSameRequestSentAgain) {
  auto account = SignIn();
  peer.ExpireAccessToken(account.accountId);
  std::string oldToken = CommonGlobalStateData::accessToken();
  Heard<GALauncherRewardListAck> heard;
  WebRequestManager::Send<GALauncherRewardListAck>(RewardListRequest(), heard.Callback());
  ASSERT_TRUE(StepUntil([&] { return heard.calls > 0; }));
  StepFrames(10);

  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(heard.calls, 1);
  ASSERT_TRUE(heard.answer);
  EXPECT_EQ(heard.answer->errCode, ErrCode::NONE);
  auto posts = peer.MessagesOf(3407);
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_EQ(posts[0]["accessToken"], oldToken);
  EXPECT_EQ(posts[1]["accessToken"], peer.GetAccount(account.accountId).accessToken);
  EXPECT_EQ(posts[1]["accessToken"], CommonGlobalStateData::accessToken());
  EXPECT_NE(posts[1]["accessToken"], oldToken);
  // Only the token changed.
  posts[0].erase("accessToken");
  posts[1].erase("accessToken");
  EXPECT_EQ(posts[0], posts[1]);
}

TEST_F(WebRequestManagerTest, ARequestWithoutATokenIsResentUnchangedAfterARefresh) {
  SignIn();
  peer.Inject({.kind = FaultKind::Code, .value = 2101, .msgType = 1107});
  Heard<PingAck> heard;
  WebRequestManager::Send<PingAck>(PingReq{}, heard.Callback());
  ASSERT_TRUE(StepUntil([&] { return heard.calls > 0; }));
  auto posts = peer.MessagesOf(1107);
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_EQ(posts[0], posts[1]);
  EXPECT_EQ(heard.answer->errCode, ErrCode::NONE);
}

TEST_F(WebRequestManagerTest, AServerThatRefusesEveryTokenEndsWithItsAnswer) {
  SignIn();
  peer.Inject({.kind = FaultKind::Code, .value = 2101, .msgType = 1107, .times = -1});
  Heard<PingAck> heard;
  WebRequestManager::Send<PingAck>(PingReq{}, heard.Callback());
  ASSERT_TRUE(StepUntil([&] { return heard.calls > 0; }));
  EXPECT_EQ(peer.MessagesOf(1107).size(), 10u);
  EXPECT_EQ(refreshes, 10);
  ASSERT_TRUE(heard.answer);
  EXPECT_EQ(heard.answer->errCode, ErrCode::TVPS_EXPIRED_ACCESS_TOKEN);
}

TEST_F(WebRequestManagerTest, AFailedRefreshShowsTheCodeAndRestartsWithoutCallingBack) {
  struct Case {
    const char* name;
    std::function<void(const std::string& accountId)> breakRefresh;
    std::string boxText;
    bool accountCleared;
  };
  const Case cases[] = {
      {"device gone", [this](const std::string& id) { peer.ForgetDevices(id); }, "TVPS_DEVICE_NOT_FOUND",
       true},
      {"refresh token expired", [this](const std::string& id) { peer.ExpireRefreshToken(id); },
       "TVPS_EXPIRED_REFRESH_TOKEN", true},
      {"refused",
       [this](const std::string&) { peer.Inject({.kind = FaultKind::Code, .value = 2104, .msgType = 3203}); },
       "TVPS_ITEM_NOT_FOUND", false},
  };
  for (const auto& c : cases) {
    restarts = 0;
    peer.ClearFaults();
    ConfigPlayerPrefs::setString(CONFIGIDX::GLOBAL_ACCOUNT, "{\"stored\":true}");
    auto account = SignIn(std::string("acc-") + c.name);
    peer.ExpireAccessToken(account.accountId);
    std::size_t postsBefore = peer.MessagesOf(3407).size();
    c.breakRefresh(account.accountId);
    Heard<GALauncherRewardListAck> heard;
    WebRequestManager::Send<GALauncherRewardListAck>(RewardListRequest(), heard.Callback());
    ASSERT_TRUE(WaitForBox()) << c.name;
    EXPECT_EQ(BoxText(), c.boxText) << c.name;
    EXPECT_EQ(restarts, 0) << c.name;
    PressOk();
    if (MessageBoxPopup::IsShowing()) {
      // A refresh that reported its code: the client shows it again and restarts on OK.
      EXPECT_EQ(BoxText(), c.boxText) << c.name;
      PressOk();
    }
    EXPECT_EQ(restarts, 1) << c.name;
    EXPECT_EQ(ConfigPlayerPrefs::getString(CONFIGIDX::GLOBAL_ACCOUNT).empty(), c.accountCleared) << c.name;
    StepFrames(20);
    EXPECT_EQ(heard.calls, 0) << c.name;
    EXPECT_EQ(peer.MessagesOf(3407).size(), postsBefore + 1) << c.name;
  }
}

TEST_F(WebRequestManagerTest, ExpiredRefreshTokenClearsTheStoredAccountOnlyWhenSomeoneListens) {
  ConfigPlayerPrefs::setString(CONFIGIDX::GLOBAL_ACCOUNT, "{\"stored\":true}");
  peer.Inject({.kind = FaultKind::Code, .value = 2206, .msgType = 1107, .times = -1});
  // Without a callback the answer is not looked at.
  WebRequestManager::Send<PingAck>(PingReq{}, nullptr);
  ASSERT_TRUE(StepUntil([&] { return peer.MessagesOf(1107).size() == 1; }));
  StepFrames(30);
  EXPECT_FALSE(MessageBoxPopup::IsShowing());
  EXPECT_FALSE(ConfigPlayerPrefs::getString(CONFIGIDX::GLOBAL_ACCOUNT).empty());

  Heard<PingAck> heard;
  WebRequestManager::Send<PingAck>(PingReq{}, heard.Callback());
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "TVPS_EXPIRED_REFRESH_TOKEN");
  PressOk();
  EXPECT_EQ(restarts, 1);
  EXPECT_TRUE(ConfigPlayerPrefs::getString(CONFIGIDX::GLOBAL_ACCOUNT).empty());
  EXPECT_EQ(heard.calls, 0);
}

TEST_F(WebRequestManagerTest, OtherCodesReachTheCallerAsSuccessfulExchanges) {
  for (int code : {1002, 1024, 2203, 2205, 2207, 1001}) {
    peer.ClearFaults();
    peer.Inject({.kind = FaultKind::Code, .value = code});
    Heard<PingAck> heard;
    WebRequestManager::Send<PingAck>(PingReq{}, heard.Callback());
    ASSERT_TRUE(StepUntil([&] { return heard.calls > 0; })) << code;
    EXPECT_TRUE(heard.success) << code;
    ASSERT_TRUE(heard.answer) << code;
    EXPECT_EQ(static_cast<int>(heard.answer->errCode), code);
    EXPECT_FALSE(MessageBoxPopup::IsShowing()) << code;
  }
}

TEST_F(WebRequestManagerTest, SignInAnswersCarryTheVerificationCodesToTheSignInScreens) {
  Peers::MessageServerPeer::Account account;
  account.accountId = "acc-v";
  account.email = "new@example.com";
  account.phoneNr = "+6512345678";
  account.pw = "pw-1";
  account.emailVerified = false;
  account.phoneVerified = false;
  peer.AddAccount(account);
  peer.AddAccount({.accountId = "acc-ok", .email = "ok@example.com", .pw = "pw-2"});
  struct Case {
    const char* name;
    std::string email, phone, pw;
    ErrCode code;
  };
  for (const auto& c :
       {Case{"verified", "ok@example.com", "", "pw-2", ErrCode::NONE},
        Case{"e-mail not verified", "new@example.com", "", "pw-1", ErrCode::TVPS_EMAIL_NOT_VERIFIED},
        Case{"phone not verified", "", "+6512345678", "pw-1", ErrCode::TVPS_PHONE_NUMBER_NOT_VERIFIED},
        Case{"wrong password", "ok@example.com", "", "nope", ErrCode::TVPS_INVALID_PASSWORD},
        Case{"unknown", "who@example.com", "", "pw", ErrCode::TVPS_INVALID_LOGIN}}) {
    Heard<GlobalAuthLoginAck> heard;
    if (c.phone.empty()) {
      GlobalAuthLoginReq request;
      request.email = c.email;
      request.pw = c.pw;
      request.deviceId = deviceId;
      WebRequestManager::Send<GlobalAuthLoginAck>(request, heard.Callback());
    } else {
      GlobalAuthLoginByPhoneNumberReq request;
      request.phoneNr = c.phone;
      request.pw = c.pw;
      request.deviceId = deviceId;
      WebRequestManager::Send<GlobalAuthLoginAck>(request, heard.Callback());
    }
    ASSERT_TRUE(StepUntil([&] { return heard.calls > 0; })) << c.name;
    EXPECT_TRUE(heard.success) << c.name;
    ASSERT_TRUE(heard.answer) << c.name;
    EXPECT_EQ(heard.answer->errCode, c.code) << c.name;
    EXPECT_EQ(heard.answer->accessToken.empty(), c.code != ErrCode::NONE) << c.name;
    EXPECT_FALSE(MessageBoxPopup::IsShowing()) << c.name;
  }
  auto signedIn = peer.GetAccount("acc-ok");
  EXPECT_EQ(signedIn.loginCount, 1);
  EXPECT_EQ(signedIn.devices.count(deviceId), 1u);
}

TEST_F(WebRequestManagerTest, EachExchangeKeepsTheAddressItStartedWith) {
  peer.Inject({.kind = FaultKind::Status, .value = 502, .msgType = 1107});
  Heard<PingAck> first;
  WebRequestManager::Send<PingAck>(PingReq{}, first.Callback());
  ASSERT_TRUE(StepUntil([&] { return peer.Server().RequestCount() == 1; }));
  // The address changes while the first exchange waits for its retry.
  ASSERT_TRUE(client->SetUri(peer.RegionUri("Asia")));
  EXPECT_FALSE(client->IsVersionUri());
  Heard<PingAck> second;
  WebRequestManager::Send<PingAck>(PingReq{}, second.Callback());
  ASSERT_TRUE(StepUntil([&] { return first.calls > 0 && second.calls > 0; }));
  EXPECT_TRUE(first.success);
  auto paths = peer.PathsOf(1107);
  ASSERT_EQ(paths.size(), 3u);
  EXPECT_EQ(std::count(paths.begin(), paths.end(), "/version/"), 2);
  EXPECT_EQ(std::count(paths.begin(), paths.end(), "/region/Asia/"), 1);

  // SendTo goes to its own address and leaves the client's alone.
  Heard<PingAck> third;
  WebRequestManager::SendTo<PingAck>(peer.RegionUri("Europe"), PingReq{}, third.Callback());
  ASSERT_TRUE(StepUntil([&] { return third.calls > 0; }));
  EXPECT_EQ(peer.PathsOf(1107).back(), "/region/Europe/");
  EXPECT_EQ(client->Uri(), peer.RegionUri("Asia"));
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
      {"error object", Fault{.kind = FaultKind::Code, .value = 1016}, false},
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
