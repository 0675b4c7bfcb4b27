// The consent pages: what they save and what a refusal leaves.
#include <gtest/gtest.h>

#include "accounts/profiles/PeerJsonTest.h"
#include "profiles_ui/settings/SettingsPopupsTest.h"

namespace ProfilesUi {

namespace {

namespace Kit = Activities::SceneKit;
using FaultKind = Peers::MessageServerPeer::FaultKind;

// ---- consent pages and agreement texts ----

TEST_F(SettingsPopupsTest, ConsentPagesAdvanceSaveTheConsentAndStartAtThePushPageAfterwards) {
  // The stored consent decides which page the popup opens on, so the key is removed before the
  // popup is built. Left over from another test, it would make the popup start at page 3, as the
  // second popup at the end of this test does.
  ConfigPlayerPrefs::DeleteKey(Engine::EnumName(CONFIGIDX::PRIVACY_POLICY));
  auto* canvas = Kit::Canvas("Canvas");
  auto* popup = SettingsScenes::MakePrivacyPolicy(canvas->transform(), {0, 1, 2});
  int completed = 0;
  popup->onComplete = [&] { ++completed; };
  Step();
  // Gathers the index of each active page. Comparing the result with a one-element list therefore
  // checks two things at once: the expected page is shown, and no other page is left active beside
  // it.
  auto shown = [&] {
    std::vector<int> pages;
    for (size_t i = 0; i < popup->popup_obj.size(); ++i)
      if (popup->popup_obj[i]->activeSelf()) pages.push_back(static_cast<int>(i));
    return pages;
  };
  EXPECT_EQ(shown(), std::vector<int>{0});
  EXPECT_FALSE(popup->dataCollectionContinueButton->interactable());
  Press(popup->toggleArray[0].Get());
  EXPECT_TRUE(popup->termsOfService);
  EXPECT_FALSE(popup->toggleArray[0]->interactable());
  // The page change takes some steps after the press, so the test polls for it instead of checking
  // at once.
  ASSERT_TRUE(StepUntil([&] { return shown() == std::vector<int>{1}; }));
  Press(popup->toggleArray[1].Get());
  ASSERT_TRUE(StepUntil([&] { return shown() == std::vector<int>{2}; }));

  // Continue answers only while the data-collection toggle is on.
  Press(popup->dataCollectionContinueButton.Get());
  Settle();
  EXPECT_TRUE(SentOf(peer, 2803).empty());
  // Logging is switched off just before the consent is given, so that finding it on afterwards
  // shows that saving the consent switched it on. With no log manager both halves are skipped.
  if (auto* log = LogManager::Instance()) log->SetLogEnabled(false);
  Press(popup->toggleArray[2].Get());
  EXPECT_TRUE(popup->dataCollectionContinueButton->interactable());
  Press(popup->dataCollectionContinueButton.Get());
  EXPECT_FALSE(popup->toggleArray[2]->interactable());
  ASSERT_TRUE(StepUntil([&] { return shown() == std::vector<int>{3}; }));
  // The count is asserted, not just expected, because the next line indexes the first element.
  ASSERT_EQ(SentOf(peer, 2803).size(), 1u);
  auto sent = SentOf(peer, 2803)[0];
  EXPECT_EQ(sent["termsOfService"], true);
  EXPECT_EQ(sent["privacyPolicy"], true);
  EXPECT_EQ(sent["dataPrivacy"], true);
  EXPECT_EQ(ConfigPlayerPrefs::getInt(CONFIGIDX::PRIVACY_POLICY), 1);
  if (auto* log = LogManager::Instance()) {
    EXPECT_TRUE(log->LogEnabled());
  }

  // Agreeing without a permission hook does nothing; with one, the popup closes.
  Press(popup->toggleArray[3].Get());
  Press(popup->pushNotificationAcceptButton.Get());
  Settle();
  EXPECT_EQ(completed, 0);
  int asked = 0;
  *PrivacyPolicyPopup::OnRequestPushAuthorization = [&](std::function<void(bool)> answer) {
    // The hook refuses, yet the popup is still expected to complete and close: the answer to the
    // permission question does not hold the user on the page.
    ++asked;
    answer(false);
  };
  Press(popup->pushNotificationAcceptButton.Get());
  Settle();
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  *PrivacyPolicyPopup::OnRequestPushAuthorization = nullptr;

  // Once saved, a second opening shows only the push page.
  auto* again = SettingsScenes::MakePrivacyPolicy(canvas->transform(), {0, 1, 2});
  Step();
  EXPECT_EQ(again->PageShown(), 3);
  EXPECT_TRUE(again->popup_obj[3]->activeSelf());
  EXPECT_FALSE(again->popup_obj[0]->activeSelf());
}

TEST_F(SettingsPopupsTest, ARefusedConsentStoresNothingAndShowsTheRestartBox) {
  ConfigPlayerPrefs::DeleteKey(Engine::EnumName(CONFIGIDX::PRIVACY_POLICY));
  auto* popup = SettingsScenes::MakePrivacyPolicy(Kit::Canvas("Canvas")->transform(), {0, 1, 2});
  // Set before the first step, so the popup starts on the data-collection page and the first two
  // toggles need no presses.
  popup->popupState = 2;
  Step();
  // Injected before Continue is pressed, so that the consent request meets the failure.
  peer.Inject({.kind = FaultKind::Code, .value = 1025, .msgType = 2803});
  Press(popup->toggleArray[2].Get());
  Press(popup->dataCollectionContinueButton.Get());
  ASSERT_TRUE(WaitForBox());
  // Asks whether the key exists instead of reading its value, since a stored 0 would also be wrong
  // here. The page checks below add that the popup stays on page 2 and does not move on to the
  // push page.
  EXPECT_FALSE(ConfigPlayerPrefs::hasKey(CONFIGIDX::PRIVACY_POLICY));
  EXPECT_TRUE(popup->popup_obj[2]->activeSelf());
  EXPECT_EQ(popup->PageShown(), 2);
}

}  // namespace

}  // namespace ProfilesUi
