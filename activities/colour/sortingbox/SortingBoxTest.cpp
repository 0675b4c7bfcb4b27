/*
 * Plays the whole activity in a simulated world and checks what a child would see, hear and have
 * recorded. The first test calls the rule functions alone; the others load a content row, open
 * page "p28" and step time until the manager is ready for a tap. Prepare has to come first, then
 * LoadRow, then the page, because the manager judges its row when the page opens. Taps go through
 * the input system, and their results are read back from the manager's fields and from the
 * recorded events.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "activities/colour/sortingbox/SortingBoxGame.h"
#include "activities/colour/sortingbox/SortingBoxScene.h"
#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "lessons/LessonTablesTest.h"
#include "lessons/state/LessonRoot.h"
#include "platform/input/Input.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

using Lessons::LessonRoot;

namespace SortingBox {
namespace {

using ActivityTest::StepUntil;
using Manager = ZentriSortManager;
// Ties the lesson page made in Prepare to the row stored by LoadRow; with different numbers the
// page would open without its content.
constexpr int kKey = 10001;
// Ends in a slash because the clip names are appended to it directly.
constexpr const char* kFolder = "Sounds_zentri_sorting_box/";
using Row = std::map<std::string, std::string>;

// A valid row that tests copy and then spoil or shorten. Semicolons separate list entries, and the
// first three columns match by position: red goes with w_red and box_red. Three colours and two
// object patterns give six objects, a number the counting test relies on.
Row SampleRow() {
  return {{"color_ball_dc", "red;blue;yellow"},
          {"correct_keyword", "w_red;w_blue;w_yellow"},
          {"box_name", "box_red;box_blue;box_yellow"},
          {"object_name", "ball_{0};star_{0}"},
          {"sound_BG", "bgm"},
          {"sound_effect", "get;right;wrong"},
          {"guidance_sentence", "Tap the box!;Which box?"},
          {"guidance_sentence_audio", "guide;prompt"},
          {"intro_sentence", "Sort the colours!"},
          {"intro_sentence_audio", "intro"},
          {"outro_sentence", "Well sorted!"},
          {"outro_sentence_audio", "outro"}};
}

// Pins the pure rules at their edges: the second star comes at 3 right answers and the third at 6,
// so 2 still gives one star and 5 gives two.
TEST(SortingBoxRulesTest, StarsHoldersContainmentAndObjects) {
  for (auto [score, stars] :
       std::vector<std::pair<int, int>>{{0, 1}, {2, 1}, {3, 2}, {5, 2}, {6, 3}, {20, 3}})
    EXPECT_EQ(StarsFor(score), stars) << score;
  // Two boxes take holders 3 and 4, while three boxes take 0 to 2, so the two layouts share no
  // holder.
  EXPECT_EQ((std::vector<int>{HolderFor(0, 2), HolderFor(1, 2)}), (std::vector<int>{3, 4}));
  EXPECT_EQ((std::vector<int>{HolderFor(0, 3), HolderFor(1, 3), HolderFor(2, 3)}),
            (std::vector<int>{0, 1, 2}));
  // The match is containment and depends on the order of arguments: a "light_blue" box accepts a
  // "blue" object, but a "blue" box does not accept a "light_blue" one.
  EXPECT_TRUE(IsCorrect("light_blue", "blue"));
  EXPECT_FALSE(IsCorrect("blue", "light_blue"));
  // Each colour is combined with each pattern, colour by colour, with {0} replaced by the colour
  // name.
  auto items = MakeObjectItems({"red", "blue"}, {"ball_{0}", "star_{0}"});
  std::vector<std::string> names;
  for (auto& item : items) names.push_back(item.colorName + ":" + item.spriteName);
  EXPECT_EQ(names,
            (std::vector<std::string>{"red:ball_red", "red:star_red", "blue:ball_blue", "blue:star_blue"}));
}

class SortingBoxTest : public Engine::TestWorld {
 protected:
  SortingBoxTest() { Prepare(); }

  // Kept apart from the constructor so that a test looping over several rows can start afresh for
  // each of them.
  void Prepare() {
    ActivityTest::PrepareScenes(RegisterScene);
    for (const char* name :
         {"w_red", "w_blue", "w_yellow", "bgm", "get", "right", "wrong", "guide", "prompt", "intro"})
      ActivityTest::Voice(kFolder + std::string(name), 0.3f);
    ActivityTest::RecordInto(events);
    calls.clear();
    LessonTables::Load(LessonTables::Lesson("vaz_colour_b") +
                       LessonTables::Page("p28", "vaz_colour_b", 1, "zentri_sorting_box", 28, kKey));
    ActivityTest::LoadLaunchedScenes();
    LessonRoot::Current().beforeSceneChange = [this](LessonRoot::Action) { calls.push_back("back"); };
  }
  // Separate from Prepare so that a test can pass a changed row; call it before the page opens. A
  // failed ASSERT leaves just this helper, not the test that called it.
  void LoadRow(const Row& row = SampleRow()) {
    ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableZentriSortingBox>(
        install.Folder().Path() + "/master.db", "zentri_sorting_box", {kKey}, row, 1));
  }
  // For rows that must be accepted. The first failed check is read only when the assertion fails,
  // so an empty list does no harm here.
  void Open() {
    ActivityTest::OpenPage("p28");
    ASSERT_NE(M(), nullptr);
    ASSERT_FALSE(M()->refused()) << M()->failedChecks()[0];
  }
  static Manager* M() { return Manager::Instance(); }
  // Ready means both unlocked and with the timer running; the lock alone does not show that the
  // round has begun.
  static bool WaitForTap() {
    return StepUntil([] { return !M()->isLock && M()->isPlayTimer; }, 30);
  }
  // Gives the first box whose match with the current object equals the wanted result. With three
  // colours two boxes are wrong, and the earlier one in the list is returned each time. TapBox
  // uses the result unchecked, so an object must be current.
  static ZentriSortBoxItem* Box(bool right) {
    for (auto& box : M()->boxes)
      if (IsCorrect(box->colorName, M()->currentObjectItem.colorName) == right) return box.Get();
    return nullptr;
  }
  static void TapBox(bool right) { ActivityTest::Tap(ActivityTest::At(Box(right)->gameObject())); }

  Peers::TestInstall install;
  ActivityTest::Events events;
  std::vector<std::string> calls;
};

TEST_F(SortingBoxTest, RightTapsCountUntilTimeIsUpAndGiveTheStars) {
  LoadRow();
  Open();
  std::set<std::string> parents;
  for (auto& box : M()->boxes) parents.insert(box->transform()->parent()->gameObject()->name());
  EXPECT_EQ(parents, (std::set<std::string>{"BoxPoint0", "BoxPoint1", "BoxPoint2"}));
  std::set<std::string> shown;
  for (int n = 0; n < 6; ++n) {
    ASSERT_TRUE(WaitForTap()) << n;
    // Copied before the tap, since the current object is replaced as the game moves on.
    auto colour = M()->currentObjectItem.colorName;
    shown.insert(M()->currentObjectItem.spriteName);
    TapBox(true);
    // The record is expected straight after the tap, with no time stepped, while the count below
    // may take a while to follow.
    ASSERT_EQ(events.records.size(), static_cast<size_t>(n + 1)) << n;
    EXPECT_EQ(events.records.back(),
              "{\"answer\":[\"" + colour + "\",\"" + colour + "\"],\"isCorrect\":true}");
    ASSERT_TRUE(StepUntil([n] { return M()->countUI->GetCurrCount() == n + 1; }, 10)) << n;
    EXPECT_TRUE(ActivityTest::Has(events.texts, colour));
  }
  // Every object once before any repeats.
  EXPECT_EQ(shown.size(), 6u);
  EXPECT_EQ(events.audio[0], "Sort the colours!");
  // Six rounds were played, yet the guidance is heard once.
  EXPECT_EQ(std::count(events.audio.begin(), events.audio.end(), "Tap the box!"), 1);
  // Waits for the timer to end the game; six right answers then reach the three-star limit.
  ASSERT_TRUE(StepUntil([] { return !M()->isPlay; }, 70));
  EXPECT_EQ(M()->stars, 3);
  EXPECT_FALSE(M()->backButton->gameObject()->activeSelf());
}

// From the throw to the next object Rusk's hand holds nothing: the object image is hidden, not
// left as an empty image (drawn as a square of its colour).
TEST_F(SortingBoxTest, AfterTheThrowRusksHandHoldsNothingUntilTheNextObject) {
  LoadRow();
  Open();
  ASSERT_TRUE(WaitForTap());
  auto* box = Box(true);
  TapBox(true);
  // The box's own image appearing marks the moment the thrown object has arrived.
  ASSERT_TRUE(StepUntil([&] { return box->objectImage->gameObject()->activeSelf(); }, 10));
  EXPECT_FALSE(M()->objectImange->gameObject()->activeSelf());
  ASSERT_TRUE(StepUntil([] { return M()->countUI->GetCurrCount() == 1; }, 10));
  EXPECT_FALSE(M()->objectImange->gameObject()->activeSelf());
  ASSERT_TRUE(WaitForTap());
  EXPECT_TRUE(M()->objectImange->gameObject()->activeSelf());
  EXPECT_NE(M()->objectImange->sprite(), nullptr);
}

TEST_F(SortingBoxTest, AWrongTapIsRecordedAndNotCounted) {
  LoadRow();
  Open();
  ASSERT_TRUE(WaitForTap());
  auto colour = M()->currentObjectItem.colorName;
  // Box(false) picks the same box as TapBox(false) does, so its colour can be compared with the
  // record. The answer lists the object's colour first and the tapped box's second.
  auto* wrong = Box(false);
  TapBox(false);
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_EQ(events.records[0],
            "{\"answer\":[\"" + colour + "\",\"" + wrong->colorName + "\"],\"isCorrect\":false}");
  ASSERT_TRUE(WaitForTap());
  EXPECT_EQ(M()->countUI->GetCurrCount(), 0);
  // A tap while locked is ignored.
  M()->isLock = true;
  TapBox(true);
  EXPECT_EQ(events.records.size(), 1u);
}

TEST_F(SortingBoxTest, TheHandPointsAtTheRightBoxUntilAPressThenPromptsComeThreeTimes) {
  LoadRow();
  Open();
  ASSERT_TRUE(WaitForTap());
  ASSERT_TRUE(StepUntil([] { return M()->handObject->gameObject()->activeSelf(); }, 12));
  EXPECT_EQ(M()->handObject->transform()->parent(), Box(true)->transform());
  // The hint repeats; a press anywhere while the tutorial waits ends it, and the hand never returns.
  ASSERT_TRUE(StepUntil([] { return !M()->handObject->gameObject()->activeSelf(); }, 5));
  ActivityTest::Tap({500, 450});
  EXPECT_FALSE(M()->isTutorial);
  StepSeconds(2);
  EXPECT_FALSE(M()->handObject->gameObject()->activeSelf());
  ASSERT_TRUE(StepUntil([] { return !M()->isPlay; }, 70));
  // Nothing was sorted, so the run ends with a score of 0, which still earns one star.
  EXPECT_EQ(std::count(events.audio.begin(), events.audio.end(), "Which box?"), 3);
  EXPECT_EQ(M()->stars, 1);
}

TEST_F(SortingBoxTest, TwoBoxesStandInTheMiddleHolders) {
  Row row = SampleRow();
  row["box_name"] = "box_red;box_blue";
  LoadRow(row);
  Open();
  std::vector<std::string> parents;
  for (auto& box : M()->boxes) parents.push_back(box->transform()->parent()->gameObject()->name());
  // Compared as a list, not a set, so the first box must stand in BoxPoint3 and the second in
  // BoxPoint4.
  EXPECT_EQ(parents, (std::vector<std::string>{"BoxPoint3", "BoxPoint4"}));
}

TEST_F(SortingBoxTest, RefusedRowsPlayNothingAndLeaveOnlyTheBackButton) {
  struct Case {
    const char* column;
    const char* value;
    const char* check;
  };
  // Each case spoils one column of a good row, so the named check must be the one that fails: for
  // instance four boxes, or two colour words for three boxes.
  for (auto& c : std::vector<Case>{
           {"sound_effect", "get;right", "three effect sounds"},
           {"guidance_sentence", "Tap the box!", "guidance and idle prompt"},
           {"box_name", "a;b;c;d", "two or three boxes"},
           {"correct_keyword", "w_red;w_blue", "a colour and a colour word per box"},
           {"object_name", "", "object names"},
       }) {
    // The fixture is built once for the whole test, so every case sets the world up again and
    // clears the recorded calls; otherwise the counts below would add up across cases.
    SetUp();
    Prepare();
    Row row = SampleRow();
    row[c.column] = c.value;
    LoadRow(row);
    // Opens the page directly because Open() asserts that the row was accepted.
    ActivityTest::OpenPage("p28");
    ASSERT_TRUE(M()->refused()) << c.column;
    EXPECT_TRUE(ActivityTest::Has(M()->failedChecks(), c.check)) << c.column;
    // Gives an intro or guidance enough time to start, so that the empty audio list means
    // something.
    StepSeconds(8);
    EXPECT_TRUE(events.audio.empty()) << c.column;
    ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
    EXPECT_EQ(events.closes, std::vector<std::string>{"back"}) << c.column;
    EXPECT_EQ(calls.size(), 1u) << c.column;
  }
}

}  // namespace
}  // namespace SortingBox
