// The renewal form fixture's child on the server, apart from the tests as it builds the peer's
// records.
#include "profiles_ui/profiles/ProfileFormsTest.h"

namespace ProfilesUi {

JsonText ProfileFormsTest::ServerChildJson(int gender, const JsonText& extra) {
  return ServerProfileText("p-1", "Mia", 100).With("gender", gender).With(extra);
}

ProfileRef ProfileFormsTest::ServerStore(const JsonText& profile) {
  auto account = SignIn();
  accountId = account.accountId;
  AddProfile(peer, account.accountId, profile);
  auto& store = Make<PM_Common_Online>();
  Outcome init;
  store.OnInitialize(init.Success(), init.Failed());
  EXPECT_TRUE(Done(init));
  return store.CurrentProfile();
}

size_t ProfileFormsTest::Edits() const { return SentOf(peer, 1325).size(); }

}  // namespace ProfilesUi
