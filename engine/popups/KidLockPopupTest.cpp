/*
 * Drives the gate through its real scenes: show it, let it load with Settle, tap buttons by path,
 * then compare the callback's results and the statics. Where the order of presses matters, Deal
 * replaces the random draw with fixed numbers. The tests cover the draw, unlocking, a wrong press,
 * closing, one-time texts and the Steam edition.
 */
#include "engine/popups/KidLockPopup.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/popups/PopupSceneTest.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/widgets/ThemeCharacters.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Image.h"

namespace {

class KidLockPopupTest : public PopupTest {
 protected:
  // Built from currentScene, so the same path works for whichever gate was shown last.
  static std::string Button(int k) {
    return std::string(*KidLockPopup::currentScene) + "/Panel/ButtonGrid/NumberButton" + std::to_string(k);
  }
  static std::vector<int> Captions() {
    std::vector<int> out;
    for (int k = 0; k < 3; ++k)
      out.push_back(static_cast<int>(*Engine::TryParseInt64(TextAt(Button(k) + "/Text"))));
    return out;
  }
  // Puts the numbers 17, 4 and 63 on the three buttons.
  static void Deal() {
    *KidLockPopup::numberChoiceList = {17, 4, 63};
    *KidLockPopup::numberSortValueList = {4, 17, 63};
    // The captions have to change with the lists, because a press is read from the caption and
    // checked against the sorted list. pressCount is left alone, so this belongs before the first
    // press.
    auto* gate = Object(*KidLockPopup::currentScene)->GetComponent<KidLockPopup>();
    for (int k = 0; k < 3; ++k)
      gate->numberTextArray[k]->SetText(std::to_string((*KidLockPopup::numberChoiceList)[k]));
  }
};

TEST_F(KidLockPopupTest, ThreeDistinctNumbersFromOneTo99SortedForPressing) {
  // The draw is random, so the rules are checked over twenty showings.
  for (int showing = 0; showing < 20; ++showing) {
    KidLockPopup::ShowKidsLockPopup(nullptr);
    Settle();
    auto captions = Captions();
    EXPECT_EQ(captions, *KidLockPopup::numberChoiceList);
    auto sorted = captions;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(*KidLockPopup::numberSortValueList, sorted);
    // In a sorted list equal numbers are neighbours, so finding no equal pair proves that all
    // three differ.
    EXPECT_TRUE(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end());
    EXPECT_GE(sorted.front(), 1);
    EXPECT_LE(sorted.back(), 99);
    Tap(*KidLockPopup::currentScene + "/Panel/CloseButton");
    Settle();
  }
}

TEST_F(KidLockPopupTest, PressingSmallestToLargestUnlocksOnce) {
  std::vector<bool> results;
  // Collecting each call, not just the last value, also shows that the callback ran exactly once.
  KidLockPopup::ShowKidsLockPopup([&](bool ok) { results.push_back(ok); });
  Settle();
  Deal();
  Tap(Button(1));  // 4
  Tap(Button(0));  // 17
  EXPECT_EQ(*KidLockPopup::pressCount, 2);
  EXPECT_TRUE(results.empty());
  Tap(Button(2));  // 63
  // Checked before Settle, since the report comes during the press and doesn't wait for the
  // unload.
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_TRUE(KidLockPopup::KidsUnLock());
  Settle();
  EXPECT_FALSE(Loaded("KidsLockPopupScene"));
}

TEST_F(KidLockPopupTest, AWrongPressDrawsNewNumbersAndRestartsTheCount) {
  KidLockPopup::ShowKidsLockPopup(nullptr);
  Settle();
  Deal();
  Tap(Button(1));  // 4: right
  EXPECT_EQ(*KidLockPopup::pressCount, 1);
  // 63 is one of the three numbers but not the next in order, and that alone restarts the puzzle.
  Tap(Button(2));  // 63: wrong, 17 was next
  EXPECT_EQ(*KidLockPopup::pressCount, 0);
  EXPECT_NE(*KidLockPopup::numberChoiceList, (std::vector<int>{17, 4, 63}));
  EXPECT_EQ(Captions(), *KidLockPopup::numberChoiceList);
}

TEST_F(KidLockPopupTest, CloseReportsFalse) {
  std::vector<bool> results;
  KidLockPopup::ShowTownKidsLockPopup([&](bool ok) { results.push_back(ok); });
  Settle();
  EXPECT_EQ(*KidLockPopup::currentScene, "NewKidsLockPopup");
  Tap("NewKidsLockPopup/Panel/CloseButton");
  // Closing reports during the tap too, while the scene itself is gone only after Settle.
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_FALSE(KidLockPopup::KidsUnLock());
  Settle();
  EXPECT_FALSE(Loaded("NewKidsLockPopup"));
}

TEST_F(KidLockPopupTest, AReadyTitleShowsOnceThenTheSceneTitleAgain) {
  KidLockPopup::ShowKidsLockPopup("Grown-ups only", "Press the numbers", nullptr, false);
  Settle();
  EXPECT_EQ(TextAt("KidsLockPopupScene/Panel/TitleText"), "Grown-ups only");
  EXPECT_EQ(TextAt("KidsLockPopupScene/Panel/ContentText"), "Press the numbers");
  Tap("KidsLockPopupScene/Panel/CloseButton");
  Settle();
  // No texts are passed this time, so the title comes from the scene's own key again.
  KidLockPopup::ShowKidsLockPopup(nullptr);
  Settle();
  EXPECT_EQ(TextAt("KidsLockPopupScene/Panel/TitleText"), "For parents");
  Tap("KidsLockPopupScene/Panel/CloseButton");
  Settle();
  // A title key goes to the label's displayer, which shows its text.
  KidLockPopup::ShowKidsLockPopup("settings", "", nullptr, true);
  Settle();
  EXPECT_EQ(TextAt("KidsLockPopupScene/Panel/TitleText"), "Settings");
  // The content was empty, so the label keeps the scene's own text even though the title was
  // replaced.
  EXPECT_EQ(TextAt("KidsLockPopupScene/Panel/ContentText"),
            "Press the numbers from the smallest to the largest.");
  EXPECT_TRUE(KidLockPopup::title->empty());
}

TEST_F(KidLockPopupTest, TheSteamEditionHidesTheCat) {
  // Any value other than "Steam" keeps the cat, and "Songs" stands for that case.
  for (const char* edition : {"Songs", "Steam"}) {
    *CommonGlobalStateData::appIdentificationMid = edition;
    KidLockPopup::ShowKidsLockPopup(nullptr);
    Settle();
    bool steam = std::string(edition) == "Steam";
    // A hidden cat is looked up as null, so this must be true for Steam and false otherwise.
    EXPECT_EQ(Object("KidsLockPopupScene/Panel/CatBody") == nullptr, steam) << edition;
    // Elsewhere the cat beside the puzzle is kesh.
    if (auto* cat = Object("KidsLockPopupScene/Panel/CatBody")) {
      EXPECT_EQ(cat->GetComponent<Engine::Image>()->sprite(), EngineCore::UI::Theme::CharacterSprite("kesh"));
    }
    Tap("KidsLockPopupScene/Panel/CloseButton");
    Settle();
  }
}

}  // namespace
