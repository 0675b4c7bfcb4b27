#include "accounts/terms/TermsPopup.h"
#include "accounts/terms/TermsTitle.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include "accounts/AccountsTest.h"
#include "engine/localization/LocalizedTextManager.h"
#include "masterdata/tables/UiTables.h"

using Common::TermsPopup;

class TermsPopupTest : public AccountsTest {
 protected:
  void SetUp() override {
    AccountsTest::SetUp();
    LocalizedTextManager::SetLanguage(Engine::SystemLanguage::English);
    AccountsHooks::Current().setRecordLogging = [this](bool on) { logging.push_back(on); };
    AccountsHooks::Current().openAppSettings = [this] { ++settingsOpened; };
  }
  // Agreement rows: (title key, article, essential) in table order, all in English.
  void LoadAgreements(const std::vector<std::tuple<std::string, std::string, int>>& rows) {
    auto path = install.Folder().Path() + "/agreements.sqlite";
    {
      SQLite::Database db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
      db.exec(
          "CREATE TABLE ui_agreements (ui_agreements_mid INTEGER, version INTEGER, type INTEGER, language "
          "INTEGER, title_text TEXT, title_text_key TEXT, article TEXT, essential INTEGER)");
      int mid = 1;
      for (const auto& [key, article, essential] : rows) {
        SQLite::Statement insert(db, "INSERT INTO ui_agreements VALUES (?, 1, 0, ?, ?, ?, ?, ?)");
        insert.bind(1, mid++);
        insert.bind(2, static_cast<int>(Engine::SystemLanguage::English));
        insert.bind(3, key + " headline");
        insert.bind(4, key);
        insert.bind(5, article);
        insert.bind(6, essential);
        insert.exec();
      }
    }
    SQLite::Database db(path, SQLite::OPEN_READONLY);
    ASSERT_TRUE(Orvane::MasterTableUIAgreements::Load(db));
  }
  TermsPopup* Open() {
    auto* popup = TermsPopup::Create([this] { ++closed; });
    Step();
    return popup;
  }
  std::vector<bool> logging;
  int settingsOpened = 0;
  int closed = 0;
};

TEST_F(TermsPopupTest, ConfirmNeedsEveryEssentialAgreementAndSendsTheConsentAsTicked) {
  LoadAgreements({{"TERMS_OF_USE", "a", 1},
                  {"TERMS_OF_USE", "b", 1},
                  {"PRIVACY_POLICY", "c", 1},
                  {"DATA_COLLECTION", "d", 0}});
  auto* popup = Open();
  ASSERT_EQ(popup->termsInfo.size(), 3u);
  EXPECT_EQ(popup->termsInfo[0].contents, (std::vector<std::string>{"a", "b"}));
  EXPECT_FALSE(popup->confirmButton->interactable());
  popup->termsTitles[0]->CheckOn(true);
  EXPECT_FALSE(popup->confirmButton->interactable());
  popup->termsTitles[1]->CheckOn(true);
  EXPECT_TRUE(popup->confirmButton->interactable());
  EXPECT_TRUE(popup->agreeChild->activeSelf());

  // Agree-to-all with everything essential checked unchecks every row.
  popup->OnClickAgree();
  EXPECT_FALSE(popup->confirmButton->interactable());
  popup->OnClickAgree();
  EXPECT_TRUE(popup->termsTitles[2]->IsOn());
  popup->termsTitles[2]->CheckOn(false);

  popup->OnClickSubmit();
  EXPECT_EQ(closed, 1);
  ASSERT_TRUE(StepUntil([&] { return !logging.empty(); }));
  auto sent = peer.MessagesOf(2803).back();
  EXPECT_EQ(sent["termsOfService"], true);
  EXPECT_EQ(sent["privacyPolicy"], true);
  EXPECT_EQ(sent["dataPrivacy"], false);
  // Without the data-collection consent the records stay on the device.
  EXPECT_EQ(logging, (std::vector<bool>{false}));
  EXPECT_EQ(ConfigPlayerPrefs::getInt(CONFIGIDX::PRIVACY_POLICY), 1);
}

TEST_F(TermsPopupTest, ARefusedConsentSwitchesNothingOn) {
  LoadAgreements({{"TERMS_OF_USE", "a", 1}, {"PRIVACY_POLICY", "c", 1}, {"DATA_COLLECTION", "d", 0}});
  peer.Inject(Peers::MessageServerPeer::Fault{
      .kind = Peers::MessageServerPeer::FaultKind::Code, .value = 1025, .msgType = 2803});
  auto* popup = Open();
  popup->OnClickAgree();
  popup->OnClickSubmit();
  ASSERT_TRUE(WaitForBox());
  EXPECT_TRUE(logging.empty());
  EXPECT_EQ(ConfigPlayerPrefs::getInt(CONFIGIDX::PRIVACY_POLICY), 0);
}

TEST_F(TermsPopupTest, TheNotificationAgreement) {
  LoadAgreements({{"TERMS_OF_USE", "a", 1}, {"PUSH_NOTIFICATION_OPTIONAL", "n", 0}});
  int asked = 0;
  AccountsHooks::Current().requestPushAuthorization = [&](std::function<void(bool)> answer) {
    ++asked;
    answer(false);
  };
  auto* popup = Open();
  popup->termsTitles[0]->CheckOn(true);
  popup->OnClickSubmit();
  EXPECT_EQ(settingsOpened, 1);
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(closed, 1);

  auto* second = Open();
  second->OnClickAgree();
  second->OnClickSubmit();
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(closed, 2);
}
