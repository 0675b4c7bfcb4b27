/*
 * Drives the Korean server's routines on the accounts' host against the test message server,
 * pressing OK on each box that stops them. Texts of the boxes and the restart count show which
 * branch a routine took.
 */
#include "accounts/embed/EmbedWebServer.h"
#include "accounts/hooks/FakeContentEditionTest.h"
#include "engine/state/CommonGlobalStateData.h"

#include "accounts/AccountsTest.h"
#include "accounts/hooks/RoutineHost.h"
#include "accounts/profiles/EmbeddedProfileStores.h"
#include "accounts/profiles/ProfileManager.h"
#include "appbase/navigation/FakeAppNavigatorTest.h"
#include "engine/state/SettingsEditionTest.h"

using Common::EmbedWebServer;
using Common::KR_EmbedWebServer;

class EmbedWebServerTest : public AccountsTest {
 protected:
  // Steps until the routine finishes or a restart is counted, recording and confirming boxes on
  // the way. The restart count is not cleared here, so after a restart a second call in the same
  // test would not wait.
  void Run(Engine::Routine routine) {
    bool done = false;
    // The lambda captures nothing: it is destroyed at the end of this statement, while its
    // parameters live on in the routine's own frame.
    AccountsRoutines::Host()->StartRoutine([](Engine::Routine inner, bool* flag) -> Engine::Routine {
      co_await inner;
      *flag = true;
    }(std::move(routine), &done));
    // A restart would end the routine: the test stops waiting then.
    while (!done && restarts == 0) {
      ASSERT_TRUE(StepUntil([&] { return done || MessageBoxPopup::IsShowing(); }));
      if (!done) {
        boxes.push_back(BoxText());
        PressOk();
      }
    }
  }
  // Collects the texts of all runs in one test, so a later expectation includes earlier boxes.
  std::vector<std::string> boxes;
};

TEST_F(EmbedWebServerTest, OnlyTheKoreanEditionHasTheServer) {
  FakeContentEdition::Install(1);
  // Null is not remembered, which lets the switch to type 3 below take effect; the second request
  // then returns the same server.
  EXPECT_EQ(EmbedWebServer::Instance(), nullptr);
  FakeContentEdition::Install(3);
  auto* server = EmbedWebServer::Instance();
  ASSERT_TRUE(server);
  EXPECT_EQ(EmbedWebServer::Instance(), server);
}

TEST_F(EmbedWebServerTest, UpdateInitialisesTheProfileStore) {
  UseSettingsEdition(AccountType::KoreaEmbed);
  ProfileManager::Install(std::make_unique<PM_Korea_Embed>());
  WriteFile(SharedProfileFolder("Vesk_KoreaEmbed", "NotAccount/") + "kid.profile",
            "kid;img;BOY;Kim;2018;1;0\n");
  KR_EmbedWebServer server;
  Run(server.Update(false, true));
  // No session is open yet, so the profile comes from the file in the NotAccount folder.
  EXPECT_TRUE(ProfileManager::Instance()->IsInitialize());
  EXPECT_TRUE(ProfileManager::Instance()->IsProfile("kid"));
  EXPECT_TRUE(boxes.empty());

  // A signed-in session whose server list is empty: the no-profile box resets and restarts.
  OpenEmbeddedSession();
  Run(server.Update(false, false));
  EXPECT_EQ(boxes, (std::vector<std::string>{"EMBED_KR_NO_PROFILE"}));
  EXPECT_EQ(restarts, 1);
  EXPECT_TRUE(CommonGlobalStateData::sessionSet->IsNullOrEmpty());
}

TEST_F(EmbedWebServerTest, VersionCheck) {
  KR_EmbedWebServer server;
  peer.SetPhase("embed-kr");
  peer.SetRegions(std::vector<std::string>{"Korea"});
  Run(server.VersionCheck());
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(ConfigPlayerPrefs::getString(CONFIGIDX::SERVER_PHASE), "embed-kr");
  EXPECT_EQ(client->Uri(), peer.RegionUri("Korea"));
  EXPECT_EQ(client->phase, "embed-kr");

  // A new version is needed: the box, then nothing changes.
  peer.RequireVersion("v999");
  peer.SetPhase("other");
  Run(server.VersionCheck());
  EXPECT_EQ(boxes, (std::vector<std::string>{"A new version is available. Please update."}));
  // The peer now offers "other", but the upgrade branch ends before the phase is taken over.
  EXPECT_EQ(client->phase, "embed-kr");
}

TEST_F(EmbedWebServerTest, AFailedProfileCheckAfterAnAccountChangeOpensTheKidsInformation) {
  auto* root = Engine::GameObject::Create("Root")->AddComponent<FakeAppNavigator>();
  KR_EmbedWebServer::OnProfileCheckFailedAfterAccountChange();
  EXPECT_EQ(root->entered, (std::vector<SceneLevel>{SceneLevel::Settings_KidsInformation}));
}
