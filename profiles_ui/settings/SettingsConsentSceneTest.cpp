// The consent pages' popup scene: shown over the current screens with the sample agreements, it
// asks the platform's notification permission and closes itself, running its completion once.
#include <gtest/gtest.h>

#include <memory>

#include "accounts/hooks/PushAuthorization.h"
#include "profiles_ui/settings/SettingsPopupsTest.h"

namespace ProfilesUi {

namespace {

// Grants the permission inside the request itself, without waiting for a step. That is why the
// scene test can check the completion count straight after the press. The counter shows whether
// the platform was asked at all.
struct Permission : IPushAuthorization {
  int asked = 0;
  void RequestPushAuthorization(std::function<void(bool)> answer) override {
    ++asked;
    answer(true);
  }
};

class SettingsConsentSceneTest : public SettingsPopupsTest {
 protected:
  void TearDown() override {
    // The installed service is shared by all tests, so it is taken out here; the test that runs
    // without a permission service relies on none being left behind.
    IPushAuthorization::Install(nullptr);
    SettingsPopupsTest::TearDown();
  }
  // The completion keeps a reference to the caller's counter, so that variable has to outlive the
  // popup. The result can be null when the popup does not appear, and callers assert on it before
  // use.
  PrivacyPolicyPopup* ShowPopup(int& completed) {
    PrivacyPolicyPopup::Show([&completed] { ++completed; });
    return WaitFor<PrivacyPolicyPopup>();
  }
  // Returns the texts the page created, in creation order. A page without an "Agreements" child
  // gives an empty list, so a missing block shows up as a failed comparison and not as a crash.
  static std::vector<std::string> Articles(PrivacyPolicyPopup* popup, int page) {
    std::vector<std::string> out;
    auto* block = popup->popup_obj[page]->transform()->Find("Agreements");
    if (!block) return out;
    for (auto& text : block->gameObject()->GetComponent<UIPrivacypolicyCreater>()->created)
      out.push_back(text->text());
    return out;
  }
  // Through the three agreement pages to the push page, the consent saved.
  bool AgreeToAll(PrivacyPolicyPopup* popup) {
    // Pages 0 and 1 move on by their toggle alone: toggle 0 leads to page 1 and toggle 1 to page
    // 2. Page 2 also needs the Continue button, so it is handled after the loop.
    for (int page = 0; page < 2; ++page) {
      Press(popup->toggleArray[page].Get());
      if (!StepUntil([&] { return popup->PageShown() == page + 1; })) return false;
    }
    Press(popup->toggleArray[2].Get());
    Press(popup->dataCollectionContinueButton.Get());
    // Page 3 appears only once the consent went through, so callers may read the stored value as
    // soon as this returns true.
    if (!StepUntil([&] { return popup->PageShown() == 3; })) return false;
    Press(popup->toggleArray[3].Get());
    return true;
  }
};

TEST_F(SettingsConsentSceneTest, TheSceneShowsTheSampleAgreementsAsksThePermissionAndClosesOnce) {
  ConfigPlayerPrefs::DeleteKey(Engine::EnumName(CONFIGIDX::PRIVACY_POLICY));
  // Held here as well as by the installed service, so the test can still read the count after the
  // popup has closed.
  auto permission = std::make_shared<Permission>();
  IPushAuthorization::Install(permission);
  int completed = 0;
  auto* popup = ShowPopup(completed);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(PrivacyPolicyPopup::IsShowing());
  EXPECT_EQ(popup->gameObject()->scene().name(), PrivacyPolicyPopup::sceneName);
  EXPECT_EQ(Articles(popup, 0),
            (std::vector<std::string>{"Article 1. These terms govern the use of the Lumeno app.",
                                      "Article 2. A parent or guardian manages the account."}));
  EXPECT_EQ(Articles(popup, 1), std::vector<std::string>{"We keep only the data needed to run the lessons."});
  EXPECT_EQ(Articles(popup, 2), std::vector<std::string>{"Learning events are used to suggest reviews."});

  ASSERT_TRUE(AgreeToAll(popup));
  EXPECT_EQ(ConfigPlayerPrefs::getInt(CONFIGIDX::PRIVACY_POLICY), 1);
  Press(popup->pushNotificationAcceptButton.Get());
  EXPECT_EQ(permission->asked, 1);
  EXPECT_EQ(completed, 1);
  // The completion has already run at this point, but the scene goes away some steps later, hence
  // the wait before looking for leftover popups.
  ASSERT_TRUE(StepUntil([] { return !PrivacyPolicyPopup::IsShowing(); }));
  EXPECT_EQ(Engine::FindObjectOfType<PrivacyPolicyPopup>(), nullptr);

  // Shown again after the consent, it opens at the push page; declining closes it too, and the
  // completion of the first showing does not run again.
  int again = 0;
  popup = ShowPopup(again);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->PageShown(), 3);
  Press(popup->toggleArray[3].Get());
  // Declining is called directly with false. It counts as a completion, but the permission count
  // stays at 1 because the platform is not asked.
  popup->OnClickPushNotificaion(false);
  EXPECT_EQ(again, 1);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(permission->asked, 1);
  ASSERT_TRUE(StepUntil([] { return !PrivacyPolicyPopup::IsShowing(); }));
}

TEST_F(SettingsConsentSceneTest, WithoutThePlatformsPermissionServiceAgreeingStillCloses) {
  // With the consent already stored the popup opens on the push page, so toggle 3 can be pressed
  // without going through the agreements first.
  ConfigPlayerPrefs::setInt(CONFIGIDX::PRIVACY_POLICY, 1);
  int completed = 0;
  auto* popup = ShowPopup(completed);
  ASSERT_NE(popup, nullptr);
  Press(popup->toggleArray[3].Get());
  Press(popup->pushNotificationAcceptButton.Get());
  EXPECT_EQ(completed, 1);
  ASSERT_TRUE(StepUntil([] { return !PrivacyPolicyPopup::IsShowing(); }));
}

}  // namespace

}  // namespace ProfilesUi
