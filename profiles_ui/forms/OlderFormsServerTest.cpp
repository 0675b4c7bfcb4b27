// The older form fixture's server store, apart from the tests as it reads the peer's records.
#include "profiles_ui/forms/OlderFormsTest.h"

namespace ProfilesUi {

ProfileRef OlderFormsTest::ServerStore(const JsonText& profile) {
  auto account = SignIn();
  AddProfile(peer, account.accountId, profile);
  auto& store = Make<PM_Common_Online>();
  Outcome init;
  store.OnInitialize(init.Success(), init.Failed());
  EXPECT_TRUE(Done(init));
  return store.GetProfileUUID(profile["profId"].get<std::string>());
}

}  // namespace ProfilesUi
