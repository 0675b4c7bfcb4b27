#include "accounts/service/AccountSession.h"

#include <thread>

#include "accounts/service/AccountManagerTest.h"
#include "web/FakeSignedInTest.h"

TEST_F(AccountManagerTest, TheSignedInSessionIsTheAccountsOwn) {
  // Installed by the accounts' start-up wiring; signed out it answers empty.
  const SignedInSession& session = SignedInSession::Current();
  EXPECT_NE(dynamic_cast<const Common::AccountSession*>(&session), nullptr);
  EXPECT_EQ(session.AccessToken(), "");
  EXPECT_EQ(session.AccountId(), "");

  AddUser("acc-1", "mum@example.com");
  SignInAs("mum@example.com");
  FakeCurrentProfile::Install("p-1");
  auto account = peer.GetAccount("acc-1");
  EXPECT_EQ(session.AccessToken(), account.accessToken);
  EXPECT_EQ(session.RefreshToken(), AccountManager::Current().refreshToken);
  EXPECT_FALSE(session.RefreshToken().empty());
  EXPECT_EQ(session.AccountId(), "acc-1");
  EXPECT_EQ(session.ProfileId(), "p-1");
  // Other threads read the token the main thread read last.
  std::string seen;
  std::thread([&] { seen = session.AccessToken(); }).join();
  EXPECT_EQ(seen, account.accessToken);

  // A refresh ends with the new token, which is then the session's on every thread.
  peer.ExpireAccessToken("acc-1");
  auto refreshed = session.Refresh();
  ASSERT_TRUE(StepUntil([&] { return refreshed.IsCompleted(); }));
  ASSERT_TRUE(refreshed.Result());
  EXPECT_EQ(*refreshed.Result(), peer.GetAccount("acc-1").accessToken);
  EXPECT_NE(*refreshed.Result(), account.accessToken);
  std::thread([&] { seen = session.AccessToken(); }).join();
  EXPECT_EQ(seen, *refreshed.Result());
}

TEST_F(AccountManagerTest, WithoutASessionNothingIsSignedInOrRefreshed) {
  SignedInSession::Install(nullptr);
  CommonGlobalStateData::accessToken() = "stale";
  const SignedInSession& session = SignedInSession::Current();
  EXPECT_EQ(session.AccessToken(), "");
  EXPECT_EQ(session.RefreshToken(), "");
  EXPECT_EQ(session.ProfileId(), "");
  auto refreshed = session.Refresh();
  ASSERT_TRUE(refreshed.IsCompleted());
  EXPECT_FALSE(refreshed.Result());
}
