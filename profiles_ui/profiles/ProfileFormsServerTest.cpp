// The renewal form fixture's child on the server, apart from the tests as it builds the peer's
// records.
#include <nlohmann/json.hpp>

#include "accounts/profiles/ServerProfileTest.h"
#include "profiles_ui/profiles/ProfileFormsTest.h"

Peers::MessageServerPeer::Json ProfileFormsTest::ServerChildJson(int gender) {
  return ServerChildJson(gender, {});
}

Peers::MessageServerPeer::Json ProfileFormsTest::ServerChildJson(int gender,
                                                                 Peers::MessageServerPeer::Json extra) {
  auto json = ServerProfile("p-1", "Mia", 100);
  json["gender"] = gender;
  for (auto& [key, value] : extra.items()) json[key] = value;
  return json;
}

ProfileRef ProfileFormsTest::ServerStore(Peers::MessageServerPeer::Json profile) {
  auto account = SignIn();
  accountId = account.accountId;
  peer.AddProfile(account.accountId, profile);
  auto& store = Make<PM_Common_Online>();
  Outcome init;
  store.OnInitialize(init.Success(), init.Failed());
  EXPECT_TRUE(Done(init));
  return store.CurrentProfile();
}

size_t ProfileFormsTest::Edits() const { return peer.MessagesOf(1325).size(); }
