/*
 * Covers what the client does with an answer's result code before the caller hears of it. An
 * expired access token leads to a refresh and another post of the same request; a failed refresh
 * or an expired refresh token leads to a message box whose OK restarts the app. Other codes are
 * handed on as successful exchanges. The fixture's refreshes and restarts counters and the peer's
 * log by message type show which path was taken.
 */
#include <nlohmann/json.hpp>

#include "web/WebRequestManager.h"

#include "web/WebRequestManagerTest.h"

namespace {

TEST_F(WebRequestManagerTest, ExpiredAccessTokenIsRefreshedAndTheSameRequestSentAgain) {
  auto account = SignIn();
  OwnChild();
  peer.ExpireAccessToken(account.accountId);
  // Taken before the send, because the refresh replaces the process-wide token.
  std::string oldToken = CommonGlobalStateData::accessToken();
  Heard<GALauncherRewardListAck> heard;
  WebRequestManager::Send<GALauncherRewardListAck>(RewardListRequest(), heard.Callback());
  ASSERT_TRUE(StepUntil([&] { return heard.calls > 0; }));
  // Ten more frames, so that a second callback or a needless second refresh would be counted.
  StepFrames(10);

  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(heard.calls, 1);
  ASSERT_TRUE(heard.answer);
  EXPECT_EQ(heard.answer->errCode, ErrCode::NONE);
  // The log holds both posts of the reward list request: the one refused for its token and the
  // repeat after the refresh.
  auto posts = peer.MessagesOf(3407);
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_EQ(posts[0]["accessToken"], oldToken);
  EXPECT_EQ(posts[1]["accessToken"], peer.GetAccount(account.accountId).accessToken);
  // The new token is also the process-wide one, so requests built later start out with it.
  EXPECT_EQ(posts[1]["accessToken"], CommonGlobalStateData::accessToken());
  EXPECT_NE(posts[1]["accessToken"], oldToken);
  // Only the token changed.
  posts[0].erase("accessToken");
  posts[1].erase("accessToken");
  EXPECT_EQ(posts[0], posts[1]);
}

TEST_F(WebRequestManagerTest, ARequestWithoutATokenIsResentUnchangedAfterARefresh) {
  SignIn();
  // The fault strikes one post of this type, so the second is answered normally. Code 2101 is the
  // expired access token, though a ping carries no token that could be replaced.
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
  // The number of posts is bounded, so a server that keeps refusing cannot hold the client in an
  // endless round of refreshes. After the tenth refusal the caller gets that last answer with its
  // code.
  EXPECT_EQ(peer.MessagesOf(1107).size(), 10u);
  // The last refusal is followed by a refresh too, so there are as many refreshes as posts, not
  // one fewer.
  EXPECT_EQ(refreshes, 10);
  ASSERT_TRUE(heard.answer);
  EXPECT_EQ(heard.answer->errCode, ErrCode::TVPS_EXPIRED_ACCESS_TOKEN);
}

TEST_F(WebRequestManagerTest, AFailedRefreshShowsTheCodeAndRestartsWithoutCallingBack) {
  struct Case {
    const char* name;
    // Run after the sign-in and just before the send, since it needs the id of an account that
    // exists by then.
    std::function<void(const std::string& accountId)> breakRefresh;
    std::string boxText;
    // Whether the stored account is gone after the restart. A lost device and an expired refresh
    // token clear it, so the user has to sign in anew; an ordinary refusal such as 2104 keeps it.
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
    // Each case signs in with an account of its own, so devices or tokens spoilt in one round do
    // not affect the next.
    auto account = SignIn(std::string("acc-") + c.name);
    peer.ExpireAccessToken(account.accountId);
    // The log runs on across the rounds, so the check at the end compares against the count before
    // this send.
    std::size_t postsBefore = peer.MessagesOf(3407).size();
    c.breakRefresh(account.accountId);
    Heard<GALauncherRewardListAck> heard;
    WebRequestManager::Send<GALauncherRewardListAck>(RewardListRequest(), heard.Callback());
    ASSERT_TRUE(WaitForBox()) << c.name;
    EXPECT_EQ(BoxText(), c.boxText) << c.name;
    // The box alone restarts nothing; that waits for OK.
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
    // One post was added: without a new token the refused request is not sent again, and its
    // callback never runs.
    EXPECT_EQ(peer.MessagesOf(3407).size(), postsBefore + 1) << c.name;
  }
}

TEST_F(WebRequestManagerTest, ExpiredRefreshTokenClearsTheStoredAccountOnlyWhenSomeoneListens) {
  ConfigPlayerPrefs::setString(CONFIGIDX::GLOBAL_ACCOUNT, "{\"stored\":true}");
  peer.Inject({.kind = FaultKind::Code, .value = 2206, .msgType = 1107, .times = -1});
  // Without a callback the answer is not looked at.
  WebRequestManager::Send<PingAck>(PingReq{}, nullptr);
  // Waits for the post to arrive at the server, as there is no callback to wait for. The 30 frames
  // after it give the answer time to come back and be ignored.
  ASSERT_TRUE(StepUntil([&] { return peer.MessagesOf(1107).size() == 1; }));
  StepFrames(30);
  EXPECT_FALSE(MessageBoxPopup::IsShowing());
  EXPECT_FALSE(ConfigPlayerPrefs::getString(CONFIGIDX::GLOBAL_ACCOUNT).empty());

  Heard<PingAck> heard;
  // The same fault is still in force, so the callback is the one difference from the send above.
  // Now code 2206 opens the box and clears the stored account.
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
    // success tells only that an answer was received and read. Callers must look at errCode
    // themselves; 1002, for instance, arrives here with success set and no box shown.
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
  // One account with both marks off: signing in by e-mail reports the e-mail code, signing in by
  // phone the phone code.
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
    // An empty phone selects the e-mail request. Both request types are answered by the same
    // record, so the checks below serve both.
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
    // An access token comes with code NONE alone; a refused sign-in must leave it empty.
    EXPECT_EQ(heard.answer->accessToken.empty(), c.code != ErrCode::NONE) << c.name;
    EXPECT_FALSE(MessageBoxPopup::IsShowing()) << c.name;
  }
  auto signedIn = peer.GetAccount("acc-ok");
  // Two cases address this account, but the one with the wrong password does not count as a login.
  EXPECT_EQ(signedIn.loginCount, 1);
  EXPECT_EQ(signedIn.devices.count(deviceId), 1u);
}

}  // namespace
