// The options page's cellular data row, on the device and on the server.
#include <gtest/gtest.h>

#include "accounts/profiles/PeerJsonTest.h"
#include "profiles_ui/settings/SettingsPagesTest.h"

namespace ProfilesUi {

namespace {

using Peers::MessageServerPeer;

// Without a session, a press towards on goes through the message box: No leaves the toggle off and
// the stored value at 0, OK turns both on. The press back to off is expected to take effect with
// no box answered.
TEST_F(SettingsPagesTest, CellularWithoutSignInIsStoredOnTheDeviceAndNoKeepsItOff) {
  // With the key gone, the HasKey check below can hold only if opening the page writes it.
  Engine::Preferences::DeleteKey("USE_CELLULAR");
  auto* page = OpenOptions();
  ASSERT_TRUE(Engine::Preferences::HasKey("USE_CELLULAR"));
  EXPECT_FALSE(page->celluarToggle->isOn());
  Press(page->celluarToggle.Get());
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), Text("CELLULAR_DATA_CONTENT"));
  MessageBoxPopup::ClickNoButton();
  Settle();
  EXPECT_FALSE(page->celluarToggle->isOn());
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(Engine::Preferences::GetInt("USE_CELLULAR", -1), 0);
  Press(page->celluarToggle.Get());
  ASSERT_TRUE(WaitForBox());
  PressOk();
  EXPECT_TRUE(page->celluarToggle->isOn());
  EXPECT_TRUE(CommonGlobalStateData::usingCellular());
  EXPECT_EQ(Engine::Preferences::GetInt("USE_CELLULAR", -1), 1);
  Press(page->celluarToggle.Get());
  EXPECT_FALSE(CommonGlobalStateData::usingCellular());
  EXPECT_EQ(Engine::Preferences::GetInt("USE_CELLULAR", -1), 0);
}

TEST_F(SettingsPagesTest, CellularSignedInIsSavedOnTheServerAndARefusalRestoresIt) {
  OpenEmbeddedSession();
  Engine::Preferences::SetInt("USE_CELLULAR", 0);
  CommonGlobalStateData::usingCellular() = false;
  auto* page = OpenOptions();
  Press(page->celluarToggle.Get());
  ASSERT_TRUE(WaitForBox());
  PressOk();
  ASSERT_TRUE(StepUntil([&] { return SentOf(peer, 1211).size() == 1; }));
  // The request can be seen before its answer has been handled, so the stored value gets a wait of
  // its own.
  ASSERT_TRUE(StepUntil([] { return Engine::Preferences::GetInt("USE_CELLULAR", -1) == 1; }));
  EXPECT_EQ(SentOf(peer, 1211)[0]["useCellular"], 1);
  EXPECT_TRUE(page->celluarToggle->isOn());

  // The server answers an error code: the choice goes back and nothing is stored.
  peer.Inject(
      MessageServerPeer::Fault{.kind = MessageServerPeer::FaultKind::Code, .value = 1025, .msgType = 1211});
  // The fault is injected before this press so that it meets the second 1211 request, the one that
  // turns the setting off.
  Press(page->celluarToggle.Get());
  ASSERT_TRUE(StepUntil([&] { return SentOf(peer, 1211).size() == 2; }));
  EXPECT_EQ(SentOf(peer, 1211)[1]["useCellular"], 0);
  // The answer's box, then the choice goes back.
  ASSERT_TRUE(
      StepUntil([] { return MessageBoxPopup::IsShowing() || CommonGlobalStateData::usingCellular(); }));
  // Either condition may have ended the wait, so the box is dismissed only when it is there.
  if (MessageBoxPopup::IsShowing()) PressOk();
  ASSERT_TRUE(StepUntil([] { return CommonGlobalStateData::usingCellular(); }));
  Settle();
  EXPECT_TRUE(page->celluarToggle->isOn());
  EXPECT_EQ(Engine::Preferences::GetInt("USE_CELLULAR", -1), 1);
}

}  // namespace

}  // namespace ProfilesUi
