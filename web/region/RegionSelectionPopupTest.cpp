/*
 * Opens the region popup against a peer server and checks the pings, the order of the list, the
 * confirmation and the failure box. Ping times are made exact by holding answers at the peer while
 * a known number of frames passes. Tests that do not hold answers leave open which region is
 * fastest and read the choice from the popup. The save action given to Show collects the confirmed
 * regions in `saved`.
 */
#include "web/region/RegionSelectionPopup.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "platform/scene/SceneManager.h"
#include "services/servers/LoopbackHttpServer.h"
#include "web/MessageServerTest.h"
#include "web/region/ScrollingRegioinSelection.h"

namespace {

using FaultKind = Peers::MessageServerPeer::FaultKind;

class RegionSelectionPopupTest : public MessageServerTest {
 protected:
  regionURL Region(const std::string& name) {
    return regionURL{name, peer.RegionUri(name), peer.DataCollectionUri(name)};
  }
  void Show(std::vector<regionURL> regions) {
    RegionSelectionPopup::Show(std::move(regions),
                               [this](const regionURL& region) { saved.push_back(region); });
  }
  // Finds the popup by its canvas, which is named after the scene. The result is null until the
  // scene has been built, so waiting code has to test it.
  static RegionSelectionPopup* Popup() {
    auto* root = Engine::GameObject::Find(RegionSelectionPopup::kSceneName);
    return root ? root->GetComponent<RegionSelectionPopup>() : nullptr;
  }
  static bool Loaded() { return Engine::SceneManager::IsSceneLoaded(RegionSelectionPopup::kSceneName); }

  // Holds each region's ping answer until the test has let `millis` of frames pass, so that the
  // pings take that long in the frame clock; frames outside the held time take no time.
  void PingInTurn(const std::vector<std::pair<std::string, int>>& regions) {
    // The holds are all placed before the first wait, so no region can answer before its time has
    // been counted.
    for (const auto& [name, millis] : regions)
      peer.Inject({.kind = FaultKind::Hold, .gate = name, .msgType = 1107, .path = "/region/" + name + "/"});
    // The regions must come in the order in which the popup pings them, because each wait looks
    // for its region in the latest ping. The popup sends the next ping only after the gate for the
    // current one has opened.
    for (const auto& [name, millis] : regions) {
      std::string path = "/region/" + name + "/";
      ASSERT_TRUE(
          StepUntil([&] { return !peer.PathsOf(1107).empty() && peer.PathsOf(1107).back() == path; }, 0.0f))
          << name;
      // With 350 millis this runs 350 frames of 0.001 s, so the popup measures 0.35 s and lists
      // 350.
      StepFrames(millis, 0.001f);
      peer.Server().OpenGate(name);
    }
  }
  // Waits until the list has been built.
  bool WaitForList(float dt = 0.01f) {
    return StepUntil([] { return Popup() && !Popup()->pingNregionDic.empty(); }, dt);
  }

  std::vector<regionURL> saved;
};

TEST_F(RegionSelectionPopupTest, PingsEveryRegionAndListsTheFastestFirst) {
  Show({Region("A"), Region("B"), Region("C")});
  PingInTurn({{"A", 350}, {"B", 120}, {"C", 620}});
  // Frames of zero length keep the time of "C" at 620 while its answer is still on the way.
  ASSERT_TRUE(WaitForList(0.0f));
  auto* popup = Popup();

  std::vector<std::string> order;
  for (const auto& [time, name] : popup->pingNregionDic) order.push_back(name);
  EXPECT_EQ(order, (std::vector<std::string>{"B", "A", "C"}));
  EXPECT_EQ(popup->SelectedRegion(), "B");
  // Rounding to whole milliseconds removes the small error of adding up many short frames.
  EXPECT_FLOAT_EQ(popup->pingNregionDic[0].first, 120);
  EXPECT_EQ(popup->mainRegionText->text(), "");  // preselecting does not change the main text
  // Each ping went through the client's address, set to its region; the last region pinged stays.
  EXPECT_EQ(peer.PathsOf(1107), (std::vector<std::string>{"/region/A/", "/region/B/", "/region/C/"}));
  EXPECT_EQ(client->Uri(), peer.RegionUri("C"));
  EXPECT_FALSE(client->IsVersionUri());

  popup->OnClickedRegionSelectPopupButton();
  Settle();
  const auto& entries = popup->scrollingScript->regionObjects;
  ASSERT_EQ(entries.size(), 3u);
  struct Expect {
    std::string name;
    int mark;
    float y;
  };
  // Entries lie 80 units apart going down. 120 is below 200 and gets mark 0, 350 lies between the
  // limits and gets mark 1, and 620 is above 500 and gets mark 2.
  const Expect expected[] = {{"B", 0, 0}, {"A", 1, -80}, {"C", 2, -160}};
  for (std::size_t i = 0; i < entries.size(); ++i) {
    auto* entry = entries[i].Get();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->name(), "Region_" + expected[i].name);
    EXPECT_EQ(entry->GetComponent<Engine::Text>()->text(), expected[i].name);
    auto* rect = static_cast<Engine::RectTransform*>(entry->transform());
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, expected[i].y);
    std::string pingText =
        entry->transform()->GetChild(0)->gameObject()->GetComponent<Engine::Text>()->text();
    EXPECT_EQ(pingText, std::to_string(std::array{120, 350, 620}[i]) + "ms");
    auto* marks = entry->transform()->GetChild(1);
    for (int m = 0; m < 3; ++m)
      EXPECT_EQ(marks->GetChild(m)->gameObject()->activeSelf(), m == expected[i].mark)
          << expected[i].name << m;
  }
}

TEST_F(RegionSelectionPopupTest, RegionsThatFailTheirPingAreLeftOut) {
  // "B" answers with an error code and "C" with a failing HTTP status; both end without an entry,
  // but only the second is posted again.
  peer.Inject({.kind = FaultKind::Code, .value = 1025, .msgType = 1107, .path = "/region/B/"});
  peer.Inject({.kind = FaultKind::Status, .value = 500, .msgType = 1107, .path = "/region/C/", .times = -1});
  client->reTryCount = 2;
  Show({Region("A"), Region("B"), Region("C")});
  ASSERT_TRUE(WaitForList());
  ASSERT_EQ(Popup()->pingNregionDic.size(), 1u);
  EXPECT_EQ(Popup()->pingNregionDic[0].second, "A");
  // One post for "A", one for "B" and two for "C" make four.
  EXPECT_EQ(peer.PathsOf(1107).size(), 4u);  // C was posted twice
}

TEST_F(RegionSelectionPopupTest, NoRegionAnsweringShowsDnsFailureAndRestarts) {
  // Both regions answer with the error code, so the ping list stays empty and the routine ends in
  // the failure box instead of building a list.
  peer.Inject({.kind = FaultKind::Code, .value = 1025, .msgType = 1107, .times = -1});
  Show({Region("A"), Region("B")});
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "Cannot connect to the network.");
  EXPECT_TRUE(Popup()->pingNregionDic.empty());
  PressOk();
  EXPECT_EQ(restarts, 1);
}

TEST_F(RegionSelectionPopupTest, SavingAsksForConfirmationAndHandsOverTheRegion) {
  Show({Region("A"), Region("B")});
  ASSERT_TRUE(WaitForList());
  auto* popup = Popup();

  // No keeps the popup and its choice.
  popup->OnClickedSaveButton();
  Settle();
  ASSERT_TRUE(MessageBoxPopup::IsShowing());
  EXPECT_EQ(BoxText(), "COMMON_POPUP_REGION_CONFIRM");
  // The ping times are not controlled here, so either region may be preselected and the test
  // remembers whichever it is.
  std::string choice = popup->SelectedRegion();
  MessageBoxPopup::ClickNoButton();
  Settle();
  EXPECT_TRUE(Loaded());
  EXPECT_EQ(popup->SelectedRegion(), choice);
  EXPECT_TRUE(saved.empty());

  // A choice that names no offered region does nothing.
  popup->selectedRegion = "Nowhere";
  // The box still appears, as the name is looked up only after OK; the lookup then finds nothing
  // and returns before the save actions are taken.
  popup->OnClickedSaveButton();
  Settle();
  PressOk();
  EXPECT_TRUE(Loaded());
  EXPECT_TRUE(saved.empty());

  // The picker: the select button takes the centred entry and hides the picker.
  popup->OnClickedRegionSelectPopupButton();
  Settle();
  EXPECT_TRUE(popup->regionSelectionPopup->activeSelf());
  // Called directly in place of a press on the select button; the entry in the centre is not known
  // in advance, so it is read back afterwards.
  popup->scrollingScript->OnclickSelectButton();
  EXPECT_FALSE(popup->regionSelectionPopup->activeSelf());
  std::string centred = popup->SelectedRegion();
  EXPECT_TRUE(centred == "A" || centred == "B") << centred;
  EXPECT_EQ(popup->mainRegionText->text(), centred);

  popup->OnClickedSaveButton();
  Settle();
  PressOk();
  // OK was pressed twice in this test, but only this press had a name from the list, so exactly
  // one region is handed over.
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].regionName, centred);
  EXPECT_EQ(saved[0].URI, peer.RegionUri(centred));
  EXPECT_FALSE(Loaded());
  EXPECT_FALSE(RegionSelectionPopup::HasSaveAction());
}

TEST_F(RegionSelectionPopupTest, ShowWhileLoadedDoesNothingAndAnEmptyListPingsNothing) {
  // The popup opened with an empty list must still be loaded when the second Show comes, which
  // therefore returns without replacing the list.
  Show({});
  Settle();
  ASSERT_TRUE(Loaded());
  Show({Region("A")});
  Settle();
  EXPECT_TRUE(RegionSelectionPopup::regionURLsList().empty());
  // Gives a ping routine, had one been started, frames in which to send.
  StepFrames(20);
  EXPECT_EQ(peer.Server().RequestCount(), 0u);
  EXPECT_FALSE(MessageBoxPopup::IsShowing());
}

TEST_F(RegionSelectionPopupTest, SignalMarksAndOrderOfEqualTimes) {
  struct Case {
    float ping;
    int mark;
  };
  // The pairs sit on both sides of the limits: 199.9 still gives 0, 200 and 500 both give 1, and
  // 500.1 gives 2.
  for (auto [ping, mark] :
       {Case{0, 0}, Case{199.9f, 0}, Case{200, 1}, Case{500, 1}, Case{500.1f, 2}, Case{5000, 2}})
    EXPECT_EQ(ScrollingRegioinSelection::PingStateImageSelect(ping), mark) << ping;

  // With no regions no ping routine runs, so nothing but the direct call below fills the list.
  Show({});
  Settle();
  auto* popup = Popup();
  popup->SortPingOrder({{300, "X"}, {100, "Y"}, {300, "Z"}});
  std::vector<std::string> order;
  for (const auto& [time, name] : popup->pingNregionDic) order.push_back(name);
  EXPECT_EQ(order, (std::vector<std::string>{"Y", "X", "Z"}));
  EXPECT_EQ(popup->SelectedRegion(), "Y");
}

}  // namespace
