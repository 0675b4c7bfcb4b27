// The fixture's steps on the server, apart from the rest as they build the peer's records.
#include "accounts/profiles/PeerJsonTest.h"
#include "profiles_ui/profiles/ProfileScreensTest.h"

namespace ProfilesUi {

ProfileRef ProfileScreensTest::ServerChild(const std::string& name) {
  auto account = SignIn();
  accountId = account.accountId;
  AddProfile(peer, account.accountId, ServerProfileText("p-1", name, 100));
  auto& store = Make<PM_Common_Online>();
  Outcome init;
  store.OnInitialize(init.Success(), init.Failed());
  EXPECT_TRUE(Done(init));
  return store.CurrentProfile();
}

int ProfileScreensTest::ServerLevel() {
  for (auto& profile : ProfilesOf(peer, accountId))
    if (profile["profId"] == "p-1") return profile["englishLevel"].get<int>();
  return -1;
}

}  // namespace ProfilesUi
