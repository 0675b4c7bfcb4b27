/*
 * Plays the placement test through its real scene by tapping buttons and stepping time, then
 * checks the level walk, the result page and what ends up in the profile. Open loads the scene,
 * Answer gives one answer and waits out the press, and Continue waits for the analysing panel
 * before it taps on. Tests that need a certain shape of question table load their own rows before
 * Open, because the manager reads the table in its Start. The navigator's recorded calls tell a
 * finished test, which adds a mode, from one that was left, which adds a back.
 */
#include "profiles_ui/profiles/PlacementTestManager.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "engine/popups/MessageBoxPopup.h"
#include "platform/runtime/Random.h"
#include "profiles_ui/profiles/PlacementTestResult.h"
#include "profiles_ui/profiles/ProfileScreensTest.h"
#include "tests/peers/TempFolder.h"

namespace ProfilesUi {

namespace {

using Orvane::MasterTableVazPlacementTest;

// Adds the steps of a placement test to the shared screen fixture. The helpers that wait use
// ASSERT, which returns only from the helper itself, so the calling test goes on after a failed
// wait.
class PlacementTestTest : public ProfileScreensTest {
 protected:
  PlacementTestManager* Open(int seed = 7) {
    Engine::SceneManager::LoadScene("PlacementTest");
    // Seeded before the step that runs Start, since Start already draws the first question.
    Engine::Random::InitState(seed);
    Step();
    auto* m = Engine::FindObjectOfType<PlacementTestManager>();
    EXPECT_NE(m, nullptr);
    return m;
  }
  // One answer: 'y' yes, 'n' no, 's' not sure; stepped until the press is over.
  void Answer(PlacementTestManager* m, char answer) {
    auto& button = answer == 'y' ? m->btnYes : answer == 'n' ? m->btnNo : m->btnSure;
    ActivityTest::Tap(ActivityTest::At(button->gameObject()));
    // isPressing falls in the same resume that counts the answer and draws the next question, so
    // once this wait ends the new level and question can be checked.
    ASSERT_TRUE(ActivityTest::StepUntil([m] { return !m->isPressing; }));
  }
  // Continue once the analysing overlay has gone.
  void Continue(PlacementTestManager* m) {
    ASSERT_TRUE(ActivityTest::StepUntil([m] { return !m->analyze->activeSelf(); }));
    ActivityTest::Tap(ActivityTest::At(m->resultPage->btnContinue->gameObject()));
  }
  // Rows of the question table, loaded from a file of their own.
  bool LoadQuestions(const std::vector<std::pair<int, ActivityTest::Row>>& rows) {
    return ActivityTest::LoadRows<MasterTableVazPlacementTest>(
        folder.Path() + "/questions.db", "vaz_placement_test", rows.front().second, rows, 1);
  }
  // The level names the description key as well, so the result page's text shows which step's row
  // it came from. Several keywords or pictures go into one string separated by semicolons, such as
  // "cat;dog".
  static ActivityTest::Row Question(const std::string& level, const std::string& keywords,
                                    const std::string& pictures) {
    return {{"level", level},
            {"ui_type", "2"},
            {"question", "PLACEMENT_QUESTION_FIND"},
            {"keyword", keywords},
            {"keyword_image", pictures},
            {"placed_level_text", "PLACEMENT_LEVEL_" + level},
            {"effect_audio", "sfx_button_pop"}};
  }
  Peers::TempFolder folder;
};

TEST_F(PlacementTestTest, WalksClampToTheScaleAndContinueStoresStepTimesTen) {
  struct Case {
    std::string answers;
    std::vector<int> steps;
    int stored;
  };
  // Each case lists the step after every answer, starting from 2. In "yynyy" the second yes stays
  // at 3, the no goes to 2 and the next yes returns to 3. "ysnyn" matches "ynnyn" because not sure
  // counts as no. The stored value is the last step times ten.
  for (const auto& c : {Case{"yyyyy", {3, 3, 3, 3, 3}, 30}, Case{"nnnnn", {1, 1, 1, 1, 1}, 10},
                        Case{"nynyn", {1, 2, 1, 2, 1}, 10}, Case{"ynyny", {3, 2, 3, 2, 3}, 30},
                        Case{"yynyy", {3, 3, 2, 3, 3}, 30}, Case{"sssss", {1, 1, 1, 1, 1}, 10},
                        Case{"ynnyn", {3, 2, 1, 2, 1}, 10},
                        Case{"nyyn"
                             "y",
                             {1, 2, 3, 2, 3},
                             30},
                        Case{"ysnyn", {3, 2, 1, 2, 1}, 10},
                        Case{"nyy"
                             "nn",
                             {1, 2, 3, 2, 1},
                             10}}) {
    SCOPED_TRACE(c.answers);
    auto record = DeviceChild("Mia");
    nav->modes.clear();
    auto* m = Open(static_cast<int>(c.answers.size() + c.stored));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->currentLevel, 2);
    for (size_t i = 0; i < c.answers.size(); ++i) {
      Answer(m, c.answers[i]);
      EXPECT_EQ(m->currentLevel, c.steps[i]) << "after answer " << i + 1;
      // The result appears, and back disappears, with the fifth answer and not earlier.
      EXPECT_EQ(m->result->activeSelf(), i == 4);
      EXPECT_EQ(m->btnBack->gameObject()->activeSelf(), i < 4);
    }
    // No (step, row, keyword) is drawn twice in one test: the sample has enough of each step.
    std::set<std::tuple<int, int, int>> drawn;
    for (auto& q : m->history) drawn.insert({q.level, q.questCount, q.keywordCount});
    EXPECT_EQ(drawn.size(), m->history.size());
    // One draw at the start and one after each of the five answers, the last of which only
    // supplies the result text.
    EXPECT_EQ(m->history.size(), 6u);
    EXPECT_EQ(m->resultPage->resultLevel, c.steps.back());
    // This holds only if the description is taken from the question drawn after the last answer;
    // the fifth question belongs to the step before it, which can differ.
    EXPECT_EQ(m->resultPage->substanceText->text(),
              Text(("PLACEMENT_LEVEL_" + std::to_string(c.steps.back())).c_str()));
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(m->resultPage->levelObjects[i]->activeSelf(), i + 1 == c.steps.back());
    // Nothing is stored before continue.
    EXPECT_EQ(record->englishLevel_packet(), 0);
    EXPECT_TRUE(m->analyze->activeSelf());
    ASSERT_TRUE(ActivityTest::StepUntil([m] { return !m->analyze->activeSelf(); }));
    Continue(m);
    EXPECT_EQ(ProfileManager::Instance()->CurrentProfile()->englishLevel_packet(), c.stored);
    EXPECT_EQ(record->englishLevel_packet(), c.stored);
    EXPECT_EQ(nav->modes, std::vector<PlayMode>{PlayMode::None});
  }
}

TEST_F(PlacementTestTest, ADoubleTapCountsOnceAndTheQuestionShowsTheChildsName) {
  struct Case {
    std::string name;
    std::string shown;
  };
  // Six letters fit; from seven on the name is cut to five letters and three dots, so "Sophia1"
  // becomes "Sophi...".
  for (const auto& c : {Case{"Sophie", "Sophie"}, Case{"Sophia1", "Sophi..."}, Case{"Amy", "Amy"}}) {
    DeviceChild(c.name);
    auto* m = Open();
    ASSERT_NE(m, nullptr);
    auto expected = CommonExtension::ToLocalizedText(m->questData->Question.value_or(""),
                                                     "<color=#9dbaff>" + c.shown + "</color>");
    EXPECT_EQ(m->titleText->text(), expected) << c.name;
    EXPECT_EQ(m->keywordText->text(), m->questData->Keyword[m->pickKeyword]);
    EXPECT_EQ(m->keywordText->gameObject()->activeSelf(), m->questData->UIType == 2);
  }
  // The scene of the last name is still open and unanswered, so the two taps act on a fresh test.
  // The second falls within the 0.3 seconds of the press and must be dropped: one answer counted,
  // one step up from 2 to 3.
  auto* m = Engine::FindObjectOfType<PlacementTestManager>();
  auto at = ActivityTest::At(m->btnYes->gameObject());
  ActivityTest::QuickTap(at);
  ActivityTest::QuickTap(at);
  ASSERT_TRUE(ActivityTest::StepUntil([m] { return !m->isPressing; }));
  EXPECT_EQ(m->testCount, 1);
  EXPECT_EQ(m->currentLevel, 3);
}

TEST_F(PlacementTestTest, BackAsksAndYesLeavesWithoutStoringAnything) {
  auto record = DeviceChild("Mia");
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  // One answer first, so that leaving is tried on a test already under way.
  Answer(m, 'y');
  ActivityTest::Tap(ActivityTest::At(m->btnBack->gameObject()));
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), Text("COMMON_PLACEMENT_QUIT"));
  // No must close the box and leave the test open, which is why back can be tapped a second time.
  MessageBoxPopup::ClickNoButton();
  Settle();
  EXPECT_FALSE(MessageBoxPopup::IsShowing());
  EXPECT_EQ(nav->backs, 0);
  ActivityTest::Tap(ActivityTest::At(m->btnBack->gameObject()));
  ASSERT_TRUE(WaitForBox());
  PressOk();
  EXPECT_EQ(nav->backs, 1);
  EXPECT_EQ(record->englishLevel_packet(), 0);
  // Leaving goes back to the scene below; an entry in modes would mean it had gone on as a
  // finished test does.
  EXPECT_TRUE(nav->modes.empty());
}

TEST_F(PlacementTestTest, ATableTooSmallForTheTestRepeatsQuestionsOnceEachIsUsed) {
  // One question for each step. The first no moves from 2 to 1 and every later draw finds the same
  // single row, so from the third draw on nothing unused is left. The draw loop has to accept a
  // repeat here, or the test would never return.
  ASSERT_TRUE(LoadQuestions({{1, Question("1", "cat", "placement/cat")},
                             {2, Question("2", "dog", "placement/dog")},
                             {3, Question("3", "sun", "placement/sun")}}));
  DeviceChild("Mia");
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  for (char answer : std::string("nnnnn")) Answer(m, answer);
  EXPECT_TRUE(m->result->activeSelf());
  EXPECT_EQ(m->resultPage->resultLevel, 1);
  EXPECT_EQ(nav->backs, 0);
}

TEST_F(PlacementTestTest, AStepWithoutQuestionsOrARowShortOfPicturesEndsTheTestAsBackDoes) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, ActivityTest::Row>> rows;
    std::string answers;
    const char* logged;
  };
  for (const auto& c :
       {Case{"no step 2", {{1, Question("1", "cat", "placement/cat")}}, "", "no question of level 2"},
        Case{"short row at step 3",
             {{1, Question("2", "cat;dog", "placement/cat;placement/dog")},
              {2, Question("3", "sun;fish", "placement/sun")}},
             "y",
             "has 2 keywords and 1 pictures"}}) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(LoadQuestions(c.rows));
    auto record = DeviceChild("Mia");
    // Both cases share one navigator, so the count of the previous case has to be cleared.
    nav->backs = 0;
    // Captured before Open because in the first case the error is logged during Start.
    Engine::LogCapture log;
    auto* m = Open();
    ASSERT_NE(m, nullptr);
    for (char answer : c.answers) Answer(m, answer);
    EXPECT_EQ(nav->backs, 1);
    EXPECT_TRUE(log.Contains(c.logged));
    EXPECT_EQ(record->englishLevel_packet(), 0);
  }
}

TEST_F(PlacementTestTest, OnTheServerTheLevelIsStoredAndARefusedSaveKeepsTheResultPage) {
  auto record = ServerChild("Mia");
  ASSERT_TRUE(record);
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  for (char answer : std::string("yyyyy")) Answer(m, answer);

  // Refused by an error code: its box, the record as it was, the result page stays.
  peer.Inject({.kind = Peers::MessageServerPeer::FaultKind::Code, .value = 1309, .msgType = 1325});
  Continue(m);
  ASSERT_TRUE(WaitForBox());
  PressOk();
  // Both the record and the current profile are checked, since a level written locally ahead of
  // the server's answer would show in either.
  EXPECT_EQ(record->englishLevel_packet(), 0);
  EXPECT_EQ(ProfileManager::Instance()->CurrentProfile()->englishLevel_packet(), 0);
  EXPECT_EQ(ServerLevel(), 0);
  EXPECT_TRUE(nav->modes.empty());

  // No answer: "DNS_FAILURE", nothing changes.
  peer.Inject({.kind = Peers::MessageServerPeer::FaultKind::Drop, .msgType = 1325, .times = -1});
  // The same button is pressed again on the same page: a failed save must leave continue usable.
  Continue(m);
  ASSERT_TRUE(WaitForBox());
  EXPECT_TRUE(BoxText().starts_with(Text("DNS_FAILURE"))) << BoxText();
  PressOk();
  EXPECT_EQ(ProfileManager::Instance()->CurrentProfile()->englishLevel_packet(), 0);
  EXPECT_TRUE(nav->modes.empty());
  EXPECT_TRUE(m->result->activeSelf());

  // Accepted: saved, reloaded, then the mode choice.
  peer.ClearFaults();
  Continue(m);
  // The mode choice is entered only after the save has been answered, so the test steps until it
  // is recorded and then compares the values.
  ASSERT_TRUE(StepUntil([this] { return !nav->modes.empty(); }));
  EXPECT_EQ(ServerLevel(), 30);
  EXPECT_EQ(ProfileManager::Instance()->CurrentProfile()->englishLevel_packet(), 30);
  EXPECT_EQ(nav->modes, std::vector<PlayMode>{PlayMode::None});
}

TEST_F(PlacementTestTest, NoLogLineNamesTheChild) {
  // Capturing starts before the profile is made, so its creation, the questions, the result and
  // the save are all covered.
  Engine::LogCapture log;
  DeviceChild("Zelinda");
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  for (char answer : std::string("ynyny")) Answer(m, answer);
  ASSERT_TRUE(ActivityTest::StepUntil([m] { return !m->analyze->activeSelf(); }));
  Continue(m);
  EXPECT_FALSE(nav->modes.empty());
  EXPECT_FALSE(log.Contains("Zelinda"));
}

}  // namespace

}  // namespace ProfilesUi
