/*
 * Sets up the fixture that the manager tests share, then tests the message box and partner
 * sign-in. A sign-in sends the account, device and refresh token; success keeps the session in
 * both the store and the preferences, while a failure reports false and saves no session in the
 * store. Of the failures tried, only the expired token shows a box before its report.
 */
#include <nlohmann/json.hpp>

#include "web/CommonWebServerManager.h"

#include "web/CommonWebServerManagerTest.h"

CommonWebServerManagerTest::CommonWebServerManagerTest() = default;
CommonWebServerManagerTest::~CommonWebServerManagerTest() = default;
void CommonWebServerManagerTest::SetUp() {
  // The base set-up comes first because it resets the world that the two fakes are then installed
  // in. The peer knows no session "no-session"; a test that needs a real one calls OpenSession.
  MessageServerTest::SetUp();
  sessions = FakeSessionStore::Install("no-session", "acc-1");
  profileStore = FakeCurrentProfile::Install("");
}

namespace {

TEST_F(CommonWebServerManagerTest, ShowMessageBoxAddsTheDetailInASmallerSizeAndRestarts) {
  CommonWebServerManager::ShowMessageBox("DNS_FAILURE", "Timeout was reached");
  Settle();
  EXPECT_EQ(BoxText(), "DNS_FAILURE\n<size=24>(Timeout was reached)</size>");
  PressOk();
  EXPECT_EQ(restarts, 1);
  // An empty detail leaves out the whole second line, brackets and size tag included.
  CommonWebServerManager::ShowMessageBox("SYS_DB_ERROR", "");
  Settle();
  EXPECT_EQ(BoxText(), "SYS_DB_ERROR");
}

TEST_F(CommonWebServerManagerTest, PartnerSignInOpensASession) {
  auto account = SignIn("acc-1");
  std::optional<bool> login;
  Manager().HoplarkLoginCheck({account.accountId, deviceId, account.refreshToken},
                              [&](bool ok) { login = ok; });
  ASSERT_TRUE(StepUntil([&] { return login.has_value(); }));
  EXPECT_TRUE(*login);
  auto sent = peer.MessagesOf(1245).back();
  EXPECT_EQ(sent["accountId"], account.accountId);
  EXPECT_EQ(sent["refreshToken"], account.refreshToken);
  EXPECT_EQ(sent["accountType"], 1);
  // Stops here when nothing was saved, since the lines below read through the optional.
  ASSERT_TRUE(sessions->saved);
  EXPECT_EQ(sessions->saved->second, account.accountId);
  EXPECT_EQ(ConfigPlayerPrefs::getString(CONFIGIDX::SESSION), sessions->saved->first);
  EXPECT_EQ(ConfigPlayerPrefs::getString(CONFIGIDX::LOGIN_ACCID), account.accountId);
}

TEST_F(CommonWebServerManagerTest, PartnerSignInReportsEveryFailure) {
  auto account = SignIn("acc-1");
  struct Case {
    const char* name;
    std::string refreshToken;
    std::optional<Peers::MessageServerPeer::Fault> fault;
    const char* box;  // shown before the report, or none
  };
  const Case cases[] = {
      {"expired hand-over", "stale", std::nullopt, "SYS_TOKEN_EXPIRED"},
      {"other code", account.refreshToken,
       Peers::MessageServerPeer::Fault{.kind = FaultKind::Code, .value = 1016}, nullptr},
      {"no answer", account.refreshToken,
       Peers::MessageServerPeer::Fault{.kind = FaultKind::Status, .value = 500, .times = -1}, nullptr},
  };
  client->reTryCount = 1;
  for (const auto& c : cases) {
    // Drops what an earlier case injected, so that each one meets only its own fault.
    peer.ClearFaults();
    if (c.fault) peer.Inject(*c.fault);
    std::optional<bool> login;
    Manager().HoplarkLoginCheck({account.accountId, deviceId, c.refreshToken}, [&](bool ok) { login = ok; });
    if (c.box) {
      ASSERT_TRUE(WaitForBox()) << c.name;
      EXPECT_EQ(BoxText(), c.box);
      EXPECT_FALSE(login) << c.name;
      PressOk();
    }
    ASSERT_TRUE(StepUntil([&] { return login.has_value(); })) << c.name;
    EXPECT_FALSE(*login) << c.name;
    EXPECT_FALSE(MessageBoxPopup::IsShowing()) << c.name;
  }
  EXPECT_EQ(restarts, 0);
  // Checked once after the loop: none of the three failures may have saved a session.
  EXPECT_FALSE(sessions->saved);
}

}  // namespace
