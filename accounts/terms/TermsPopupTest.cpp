/*
 * Drives the consent popup, its rows, the terms view and the settings buttons in a running scene
 * against a test peer. Tests that need agreements write a small table first, then open what they
 * examine and step frames, because Start, the layout routine and the service's answer come after
 * the call that causes them. The fixture's closed counter, record log and settings page show what
 * a submitted popup did. The tests that expect the log switch to move first set it the other way.
 */
#include "accounts/terms/TermsButtons.h"
#include "accounts/terms/TermsContent.h"
#include "accounts/terms/TermsPopup.h"
#include "accounts/terms/TermsTitle.h"
#include "engine/popups/KidLockPopup.h"
#include "engine/popups/PopupSceneKit.h"
#include "platform/scene/SceneManager.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include "accounts/AccountsTest.h"
#include "accounts/hooks/AppSettingsPage.h"
#include "accounts/hooks/PushAuthorization.h"
#include "accounts/profiles/PeerJsonTest.h"
#include "engine/localization/LocalizedTextManager.h"
#include "masterdata/tables/UiTables.h"
#include "records/log/LogManager.h"

using Common::TermsPopup;

class TermsPopupTest : public AccountsTest {
 protected:
  void SetUp() override {
    AccountsTest::SetUp();
    // Must match the language written into the rows, since LoadData skips rows of another
    // language.
    LocalizedTextManager::SetLanguage(Engine::SystemLanguage::English);
    log = Engine::GameObject::Create("LogManager")->AddComponent<LogManager>();
    settingsPage = std::make_shared<SettingsPage>();
    IAppSettingsPage::Install(settingsPage);
  }
  // Agreement rows: (title key, article, essential) in table order, all in English.
  void LoadAgreements(const std::vector<std::tuple<std::string, std::string, int>>& rows) {
    auto path = install.Folder().Path() + "/agreements.sqlite";
    {
      // The writing connection closes at the end of this block, before the file is opened again
      // read-only for the table loader.
      SQLite::Database db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
      db.exec(
          "CREATE TABLE ui_agreements (ui_agreements_mid INTEGER, version INTEGER, type INTEGER, language "
          "INTEGER, title_text TEXT, title_text_key TEXT, article TEXT, essential INTEGER)");
      int mid = 1;
      for (const auto& [key, article, essential] : rows) {
        // The literals 1 and 0 fill version and type, so the first placeholder is the mid and the
        // second the language; SQLite counts placeholders from 1.
        SQLite::Statement insert(db, "INSERT INTO ui_agreements VALUES (?, 1, 0, ?, ?, ?, ?, ?)");
        insert.bind(1, mid++);
        insert.bind(2, static_cast<int>(Engine::SystemLanguage::English));
        // Differs from the key, so a test can tell which of the two a view shows.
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
    // Start builds the rows on this step; before it, termsInfo and termsTitles are empty.
    Step();
    return popup;
  }
  // The platform settings page, counting its openings.
  struct SettingsPage : IAppSettingsPage {
    int opened = 0;
    void OpenAppSettings() override { ++opened; }
  };
  // Accepted when the stored consent is set: the record log is switched in the same answer.
  static bool Accepted() { return ConfigPlayerPrefs::getInt(CONFIGIDX::PRIVACY_POLICY) == 1; }
  LogManager* log = nullptr;
  std::shared_ptr<SettingsPage> settingsPage;
  // Goes up once for each onComplete, summed over the popups a test opens.
  int closed = 0;
};

TEST_F(TermsPopupTest, ConfirmNeedsEveryEssentialAgreementAndSendsTheConsentAsTicked) {
  LoadAgreements({{"TERMS_OF_USE", "a", 1},
                  {"TERMS_OF_USE", "b", 1},
                  {"PRIVACY_POLICY", "c", 1},
                  {"DATA_COLLECTION", "d", 0}});
  auto* popup = Open();
  // Four records make three agreements, as the two TERMS_OF_USE articles merge.
  ASSERT_EQ(popup->termsInfo.size(), 3u);
  EXPECT_EQ(popup->termsInfo[0].contents, (std::vector<std::string>{"a", "b"}));
  EXPECT_FALSE(popup->confirmButton->interactable());
  popup->termsTitles[0]->CheckOn(true);
  // Row 1 is essential and still off. Once it is ticked, the optional row 2 does not hold the
  // button back.
  EXPECT_FALSE(popup->confirmButton->interactable());
  popup->termsTitles[1]->CheckOn(true);
  EXPECT_TRUE(popup->confirmButton->interactable());
  EXPECT_TRUE(popup->agreeChild->activeSelf());

  // Agree-to-all with everything essential checked unchecks every row.
  popup->OnClickAgree();
  EXPECT_FALSE(popup->confirmButton->interactable());
  // The mark is hidden now, so this press ticks all three rows; the optional one is then unticked
  // to make the consent differ between agreements.
  popup->OnClickAgree();
  EXPECT_TRUE(popup->termsTitles[2]->IsOn());
  popup->termsTitles[2]->CheckOn(false);

  // Starts on, so the false at the end shows that the accepted answer switched it off.
  log->SetLogEnabled(true);
  popup->OnClickSubmit();
  // The popup closes on submitting, before the service's answer has been waited for.
  EXPECT_EQ(closed, 1);
  ASSERT_TRUE(StepUntil(Accepted));
  auto sent = SentOf(peer, 2803).back();
  EXPECT_EQ(sent["termsOfService"], true);
  EXPECT_EQ(sent["privacyPolicy"], true);
  EXPECT_EQ(sent["dataPrivacy"], false);
  // Without the data-collection consent the records stay on the device.
  EXPECT_FALSE(log->LogEnabled());
}

TEST_F(TermsPopupTest, ARefusedConsentSwitchesNothingOn) {
  LoadAgreements({{"TERMS_OF_USE", "a", 1}, {"PRIVACY_POLICY", "c", 1}, {"DATA_COLLECTION", "d", 0}});
  // The peer answers this message type with an error code, so the consent is refused.
  peer.Inject(Peers::MessageServerPeer::Fault{
      .kind = Peers::MessageServerPeer::FaultKind::Code, .value = 1025, .msgType = 2803});
  log->SetLogEnabled(false);
  auto* popup = Open();
  // Ticks data collection as well: an accepted consent would switch the log on.
  popup->OnClickAgree();
  popup->OnClickSubmit();
  // Both values below already hold before any answer, so the test first waits for the refusal to
  // show.
  ASSERT_TRUE(WaitForBox());
  EXPECT_FALSE(log->LogEnabled());
  EXPECT_EQ(ConfigPlayerPrefs::getInt(CONFIGIDX::PRIVACY_POLICY), 0);
}

// Covers three routes of OnClickSubmit: agreement unticked, ticked with a permission service
// installed, and ticked without one.
TEST_F(TermsPopupTest, TheNotificationAgreement) {
  LoadAgreements({{"TERMS_OF_USE", "a", 1}, {"PUSH_NOTIFICATION_OPTIONAL", "n", 0}});
  struct Permission : IPushAuthorization {
    int asked = 0;
    void RequestPushAuthorization(std::function<void(bool)> answer) override {
      ++asked;
      // Refuses at once; the popup must close all the same.
      answer(false);
    }
  };
  auto permission = std::make_shared<Permission>();
  IPushAuthorization::Install(permission);
  const int& asked = permission->asked;
  auto* popup = Open();
  popup->termsTitles[0]->CheckOn(true);
  // The notification row is off, so the app settings open and the permission is not asked for.
  popup->OnClickSubmit();
  EXPECT_EQ(settingsPage->opened, 1);
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(closed, 1);

  auto* second = Open();
  second->OnClickAgree();
  second->OnClickSubmit();
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(closed, 2);

  // Checked, but no registerer to ask: the popup stays open.
  IPushAuthorization::Install(nullptr);
  auto* third = Open();
  third->OnClickAgree();
  third->OnClickSubmit();
  EXPECT_EQ(closed, 2);
  EXPECT_TRUE(third->gameObject()->activeSelf());
}

TEST_F(TermsPopupTest, RowsFlipTheirCheckAndColours) {
  Common::TermsInfo optional("OPTIONAL", "Optional", "text", false);
  Common::TermsInfo needed("NEEDED", "Needed", "text", true);
  auto* parent = Engine::GameObject::Create("Rows")->AddComponent<Engine::RectTransform>();
  auto* row = Common::TermsTitle::Create(parent, {0, 0});
  // Position 3 differs from the row's default 0 and from the -1 below, so the check proves that
  // the content button hands back the row's own index.
  row->SetTermsTitle(3, optional);
  int changes = 0;
  int opened = -1;
  row->SetUiEvent([&](int index) { opened = index; }, [&] { ++changes; });
  EXPECT_EQ(row->title->text(), "OPTIONAL");
  EXPECT_TRUE(row->Passable());
  row->contentBtn->Press();
  EXPECT_EQ(opened, 3);
  row->checkButton->Press();
  EXPECT_TRUE(row->IsOn());
  EXPECT_EQ(row->checkImg->color(), row->onColor);
  EXPECT_EQ(changes, 1);
  // Forcing an agreed row keeps it agreed and runs the hook twice.
  row->CheckOn(true);
  EXPECT_TRUE(row->IsOn());
  // One change from the press plus two from CheckOn make three.
  EXPECT_EQ(changes, 3);
  row->checkButton->Press();
  EXPECT_EQ(row->title->color(), row->offColor);

  // The row, unticked by the last press, now carries an essential agreement and no longer passes.
  row->SetTermsTitle(0, needed);
  EXPECT_FALSE(row->IsOn());
  EXPECT_FALSE(row->Passable());
  row->CheckOn(true);
  EXPECT_TRUE(row->Passable());
}

TEST_F(TermsPopupTest, TheContentButtonShowsTheWholeAgreementOneParagraphPerFrame) {
  // The privacy record stands between the two terms records, yet the terms form entry 0 with both
  // articles and privacy forms entry 1.
  LoadAgreements({{"TERMS_OF_USE", "first", 1}, {"PRIVACY_POLICY", "p", 1}, {"TERMS_OF_USE", "second", 1}});
  auto* popup = Open();
  ASSERT_TRUE(popup->termsContent);
  EXPECT_FALSE(popup->termsContent->gameObject()->activeSelf());
  // The view starts when first shown; the agreement asked for stays, not the settings' type.
  popup->termsTitles[1]->contentBtn->Press();
  StepFrames(3);
  EXPECT_EQ(popup->termsContent->title->text(), CommonExtension::ToLocalizedText("PRIVACY_POLICY headline"));
  popup->termsTitles[0]->contentBtn->Press();
  auto* view = popup->termsContent.Get();
  EXPECT_TRUE(view->gameObject()->activeSelf());
  EXPECT_EQ(view->title->text(), CommonExtension::ToLocalizedText("TERMS_OF_USE headline"));
  // The old paragraph goes at once, while the first new one waits for the end of the frame.
  EXPECT_EQ(view->contentView->childCount(), 0);
  Step();
  EXPECT_EQ(view->contentView->childCount(), 1);
  Step();
  ASSERT_EQ(view->contentView->childCount(), 2);
  // The second paragraph exists by now but gets its height one frame after it was added.
  Step();
  auto* second = view->contentView->GetChild(1)->gameObject()->GetComponent<Engine::Text>();
  EXPECT_EQ(second->text(), "second");
  EXPECT_TRUE(second->resizeTextForBestFit);
  EXPECT_FLOAT_EQ(second->rectTransform()->sizeDelta().y, second->preferredHeight());
  // The paragraphs stand one under the other, from the top of the view.
  StepFrames(2);
  // GetWorldCorners starts at the bottom left and goes clockwise, so [0] is a bottom corner and
  // [1] a top one.
  Engine::Vector3 firstCorners[4], secondCorners[4];
  view->contentView->GetChild(0)->gameObject()->GetComponent<Engine::RectTransform>()->GetWorldCorners(
      firstCorners);
  second->rectTransform()->GetWorldCorners(secondCorners);
  EXPECT_LE(secondCorners[1].y, firstCorners[0].y)
      << "the second paragraph's top is under the first's bottom";
  // Another agreement replaces the paragraphs.
  popup->termsTitles[1]->contentBtn->Press();
  StepFrames(3);
  ASSERT_EQ(view->contentView->childCount(), 1);
  EXPECT_EQ(view->contentView->GetChild(0)->gameObject()->GetComponent<Engine::Text>()->text(), "p");
  EXPECT_EQ(view->title->text(), CommonExtension::ToLocalizedText("PRIVACY_POLICY headline"));
}

TEST_F(TermsPopupTest, AConfirmedConsentIsKeptForTheSignUp) {
  LoadAgreements({{"TERMS_OF_USE", "a", 1}, {"PRIVACY_POLICY", "c", 1}, {"DATA_COLLECTION", "d", 0}});
  auto* popup = Open();
  log->SetLogEnabled(false);
  popup->OnClickAgree();
  popup->OnClickSubmit();
  ASSERT_TRUE(StepUntil(Accepted));
  // The rows were all off, so agree-to-all ticked data collection too: the log goes on and "1" is
  // stored.
  EXPECT_TRUE(log->LogEnabled());
  EXPECT_EQ(ConfigPlayerPrefs::getString(TermsPopup::kDataCollectionConsentKey), "1");
}

TEST_F(TermsPopupTest, TheSettingsButtons) {
  LoadAgreements({{"TERMS_OF_USE", "a", 1}, {"PRIVACY_POLICY", "c", 1}, {"DATA_COLLECTION", "d", 0}});
  // Loading the scene by name needs its builder, so it is registered before a button is tapped.
  Engine::SceneManager::RegisterScene(Common::TermsContent::kSceneName, &Common::TermsContent::BuildScene);
  auto* go = Engine::GameObject::Create("Settings");
  auto* buttons = go->AddComponent<Common::TermsButtons>();
  auto* canvas = PopupSceneKit::MakeCanvas("SettingsCanvas", 0);
  buttons->termsOfUseButton = PopupSceneKit::MakeButton("TermsOfUse", canvas, {0, 200}, {300, 90});
  buttons->privacyPolicyButton = PopupSceneKit::MakeButton("Privacy", canvas, {0, 0}, {300, 90});
  buttons->dataCollectionButton = PopupSceneKit::MakeButton("DataCollection", canvas, {0, -200}, {300, 90});
  Step();

  // Data collection: the terms view with the third agreement; its back button unloads it.
  Tap("SettingsCanvas/DataCollection");
  Settle();
  ASSERT_TRUE(Loaded(Common::TermsContent::kSceneName));
  StepFrames(3);
  // The scene shows the title key; the headline would read "DATA_COLLECTION headline".
  EXPECT_EQ(TextAt("TermsView/Terms_ContentView/Title"), "DATA_COLLECTION");
  EXPECT_EQ(Object("TermsView/Terms_ContentView/Viewport/ContentView")->transform()->childCount(), 1);
  Tap("TermsView/Terms_ContentView/BackButton");
  Settle();
  EXPECT_FALSE(Loaded(Common::TermsContent::kSceneName));

  // The privacy policy: the parental gate first; closing it opens nothing.
  *Common::TermsButtons::privacyNoticeUrl = "https://privacy.test/notice";
  Tap("SettingsCanvas/Privacy");
  Settle();
  ASSERT_TRUE(Loaded(KidLockPopup::kSceneName));
  (*KidLockPopup::kidsUnlock)(false);
  // The gate's hook is called by hand with both results: false opens no page, true opens the
  // configured one.
  EXPECT_TRUE(Engine::Application::OpenedURLs().empty());
  (*KidLockPopup::kidsUnlock)(true);
  EXPECT_EQ(Engine::Application::OpenedURLs(), (std::vector<std::string>{"https://privacy.test/notice"}));
}

TEST_F(TermsPopupTest, ATermsViewWithoutItsAgreementStaysEmpty) {
  // One agreement fills position 0, while the type chosen below asks for position 2.
  LoadAgreements({{"TERMS_OF_USE", "a", 1}});
  *Common::TermsButtons::termsType = Common::TermsType::DataCollection;
  auto* view = Common::TermsContent::Create(PopupSceneKit::MakeCanvas("View", 0), true);
  // Three frames are enough for a paragraph to appear, so the empty column is not just a matter of
  // looking too early.
  StepFrames(3);
  EXPECT_EQ(view->title->text(), "");
  EXPECT_EQ(view->contentView->childCount(), 0);
}
